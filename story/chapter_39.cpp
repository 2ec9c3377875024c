// Chapter 39, Persistence: Sid's new message, a plan to have him caught, a
// hug or a kiss in the garage, the band packing for tour, and Adam's plea.
#include "story/story.h"

namespace bw {

// Builds the step table for chapter 39 on first use and returns the same read-only object from
// then on. Its numbers run from 0 to 82 over the two lists, with 23 and 47 in the timer list, each
// right after a choice in the tap list. The question at 22 leads to one of two garage scenes,
// while the one at 46 changes only the text of the post. The opening line leans on the end of
// chapter 38, since the report to the police concerns the picture and message shown there, so a
// change to that ending has to be carried over here.
const Chapter& chapter_39() {
    // The choice at 46 has three options, so its timer step at 47 needs three texts. "School" is
    // third and has code 2, which picks the post about finals. Neighbouring string literals are
    // joined into one, so the commas between the texts are what keep them apart. Drop the comma
    // after "job hunting with Sophia." and the summer and music posts merge, leaving two texts and
    // none for code 2. The same joining is why a sentence split over several literals needs its
    // space inside the quotes, and why {name} must keep its braces: it is ordinary text in this
    // table.
    static const Chapter chapter{
        .number = 39,
        .title = "  Persistence",
        .music = "bgm_drama",
        .tap =
            {
                at(0).backdrop(22).say(
                    "story",
                    "You reported Sid's post to the police a week ago, and nothing has come of it. "
                    "Another Saturday, another trip to the mall with job applications. Then "
                    "Sophia's phone buzzes."),
                at(1).say("story",
                          "The new message reads: You looked happy today. You always look happy "
                          "without me. I don't like that. Sid."),
                at(2).say("Sophia", "He's here. He has to be here somewhere, watching us."),
                at(3).say(
                    "story",
                    "You scan the crowd. Shoppers, strollers, teenagers. Anyone could be him."),
                at(4).say("Sophia", "I can feel him looking at me. I hate this so much."),
                at(5).say("player", "Let's get out of here. Right now."),
                at(6).say("Sophia", "And then what? He'll just find me again."),
                at(7).say("player",
                          "Then we go back to the police. Both messages this time, and we don't "
                          "leave until somebody listens."),
                at(8).say("Sophia", "Okay. Okay, let's go."),
                at(9).say(
                    "story",
                    "You take Sophia's hand and walk quickly toward the exit, not looking back."),
                at(10).backdrop(18).say("story",
                                        "Night has fallen by the time you reach the car. You both "
                                        "hurry inside and lock the doors."),
                at(11).say("player", "Sophia? You're shaking."),
                at(12).say("Sophia",
                           "I know. But I'm done being scared. I want this to end. For good."),
                at(13).say("story", "Sophia stares out at the dark street, her jaw set."),
                at(14).say("player", "What are you thinking?"),
                at(15).say(
                    "Sophia",
                    "He wants to see me, right? So let's give him what he wants. We lure him out."),
                at(16).say("Sophia", "And when he shows up, the police are waiting to catch him."),
                at(17).say(
                    "player",
                    "I don't know, Sophia. That sounds dangerous. What if something goes wrong?"),
                at(18).say("Sophia",
                           "Then you'll be right beside me. That's the only part of the plan I'm "
                           "sure of."),
                at(19)
                    .backdrop(6)
                    .music("bgm_calm_night")
                    .say("story",
                         "Back in the dorm parking garage, you switch off the engine, but nobody "
                         "moves to get out."),
                at(20).say(
                    "player",
                    "Remember the day we moved in? Everything has changed so much since then."),
                at(21).say("Sophia",
                           "Some things haven't. You're still here. You're always here for me."),
                at(22).choice("story", "How do you answer Sophia?", {"Friendly", "Kiss"}),
                if_code(
                    0,
                    {
                        at(24).say("story", "Sophia hugs you back, tight."),
                        at(25).say("Sophia",
                                   "I don't know what I'd do without you. You've been showing up "
                                   "for me since we were six."),
                        at(26).say("player",
                                   "Same. You're stuck with me. That was settled in the sandbox."),
                        at(27).say("player",
                                   "Your plan scares me, but I'll help you catch Sid. I promise."),
                        at(28).say("story",
                                   "You get out of the car and head upstairs side by side."),
                    }),
                if_code(1,
                        {
                            at(24).say("story",
                                       "Sophia closes the space between you and kisses you. Softly "
                                       "at first, then not softly at all."),
                            at(25).say("story",
                                       "The windows fog up. For a while, Sid and the rest of the "
                                       "world disappear."),
                            at(26).say("story",
                                       "She pulls back just far enough to look you in the eyes."),
                            at(27).say("Sophia", "I love you, {name}. I think I always have."),
                            at(28).say("story", "You pull her close, and the kissing goes on."),
                        }),
                at(29).backdrop(12).say(
                    "story",
                    "Upstairs, the hallway is blocked by amplifiers, cables and speaker boxes."),
                at(30).say("player", "What's all this? Are you guys moving out?"),
                at(31).say("Jacob",
                           "Packing for the tour. Our first show is two weeks after finals."),
                at(32).say("player", "Two weeks after finals? That's so soon. Are you ready?"),
                at(33).say(
                    "Isaac",
                    "Me? Absolutely. This speaker, though, has a loose wire and a bad attitude."),
                at(34).say("Chandra",
                           "And I'm the official band photographer. It says so on my badge. I made "
                           "the badge."),
                at(35).say("player", "Of course you are. Who else would keep them in line?"),
                at(36).say("Jacob", "You and Sophia should come see a show this summer."),
                at(37).say("Isaac", "We'll put you on the guest list. Front row."),
                at(38).say("story", "Isaac hands you a speaker box to carry while you talk."),
                at(39).say("Chandra", "And you? What does your summer look like?"),
                at(40).say("Jacob", "Yeah, any big plans?"),
                at(41).say(
                    "player",
                    "A few days at home first. Then Sophia and I want to find jobs at the mall."),
                at(42).say("player", "Nothing glamorous, but it pays."),
                at(43).say("Isaac", "Well, if the mall gets boring, you know where to find us."),
                at(44).say("player", "On the road in a spray-painted van. Got it."),
                at(45).backdrop(4).say(
                    "story",
                    "Later that night you lie in bed, scrolling through your friends' posts."),
                at(46).choice("story", "What do you post on VoriRovo?",
                              {"Summer", "Music", "School"}),
                at(48).gain_followers().say(
                    "story",
                    "Your mom replies within a minute, in all capital letters. Smiling, you put "
                    "the phone face down and let sleep take you."),
                at(49)
                    .backdrop(8)
                    .music("bgm_possible")
                    .say("story",
                         "The next morning you sleep in, and for the first time in weeks you wake "
                         "up rested."),
                at(50).say("story",
                           "Only two weeks of the semester left. Then finals, and then summer."),
                at(51).backdrop(9).say("story",
                                       "On your way across campus, someone hurries up behind you. "
                                       "It's Adam, looking nervous."),
                at(52).say("Adam", "Yo, {name}. Got a second? I need to talk to you."),
                at(53).say("player", "Adam? Sure. What's up?"),
                at(54).say("Adam",
                           "So, Anna and I are on a break. Again. But that's not the problem."),
                at(55).say("player", "Then what is?"),
                at(56).say("Adam", "I'm failing two of my classes. Like, really failing."),
                at(57).say("player", "Oh. That's not good."),
                at(58).say("story", "Adam runs a hand through his hair."),
                at(59).say("Adam",
                           "If my grades don't come up, I lose my spot on the football team. "
                           "Football is my whole life."),
                at(60).say("player", "Have you tried studying with someone?"),
                at(61).say("Adam", "That's why I'm here. You're smart. Can you help me? Please?"),
                at(62).say("player", "I wish I could, but I'm buried in work myself."),
                at(63).say("Adam", "Come on. I'm desperate here."),
                at(64).say("Adam", "I'll do anything. I'll carry your books for a month."),
                at(65).say("player",
                           "I know someone who's better at this than me. Peter studies at the "
                           "library every night."),
                at(66).say("Adam", "Peter? The game guy? Would he really help me?"),
                at(67).say("player",
                           "He's the smartest guy I know. Go to the library tonight and ask him."),
                at(68).say("Adam", "Thanks. Seriously. If I keep my spot, you get season tickets."),
                at(69).say("story", "Adam heads off, looking a little lighter."),
                at(70).say("Adam", "Tell Peter I'm bringing snacks!"),
                at(71).say("player", "I'm sure that'll win him over."),
                at(72).backdrop(10).say("story",
                                        "On Monday morning, Professor Langley waits in the lecture "
                                        "hall until everyone has found a seat."),
                at(73).say("langley",
                           "Listen up. The final exam is in two weeks. It covers everything from "
                           "the first day of the semester."),
                at(74).say("langley",
                           "It counts for a large part of your grade. Study accordingly."),
                at(75).say("story",
                           "A groan goes through the hall. You look around at your classmates."),
                at(76).say("story",
                           "In the front row, Adam now sits with Peter and Beth, copying down "
                           "every word Langley says, 'Listen up' included."),
                at(77).say("langley",
                           "Office hours are on the syllabus. I expect to see some of you there."),
                at(78).say(
                    "story",
                    "Your thoughts wander to Sophia's plan, and to Sid, who could be anywhere."),
                at(79).say("story",
                           "And then to summer, and to everything that might come after it."),
                at(80).say("langley",
                           "Chapter twelve for Wednesday. And yes, it will be on the exam."),
                at(81).end_chapter(),
                at(82).open("myroom_chapter_40"),
            },
        .timer =
            {
                at(23).by_code("story",
                               {"You lean over and give Sophia a long, warm hug.",
                                "You look at each other, and this time nobody looks away."}),
                at(47).by_code(
                    "story",
                    {"You post about your summer plans: a few days at home, then job hunting with "
                     "Sophia.",
                     "You post about the new music you've been listening to and the concerts you "
                     "want to see.",
                     "You post about the end of school and how nervous you are for finals."}),
            },
    };
    // Both garage scenes use steps 24 to 28 and set no backdrop or music, so step 29 can start the
    // hallway scene the same way after a hug or a kiss. Nothing later in the table looks at that
    // answer, and from 46 on a new code is in use, so a later line that depends on the kiss can't
    // simply test for code 1. Step 48 calls gain_followers outside any if_code, so each of the
    // three posts earns followers, unlike chapter 37, where one answer earns none. Its text names
    // no topic for the same reason: it has to fit every post.
    return chapter;
}

}  // namespace bw
