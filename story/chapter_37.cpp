// Chapter 37, The Wreck: an afternoon in the library, then the news of
// William's accident and the long wait at the hospital.
#include "story/story.h"

namespace bw {

// Builds the step table for chapter 37 on the first call and hands back that same object on later
// ones. The table is plain data: building it shows no line and waits for no tap. Steps carry their
// own numbers, which run without a gap from 0 to 64 across both lists taken together, with 16 in
// the timer list and the rest in the tap list. A single choice, at step 15, splits the script for
// steps 16 and 17. Both ways meet again at 18, so the paper is finished and the hospital scenes
// are the same whichever answer was given.
const Chapter& chapter_37() {
    // Answer codes count from zero in the order of the choice's options. Take "VoriRovo" at step
    // 15: it stands second, so its code is 1. Step 16 in the timer list then uses its second text,
    // about taking out the phone, and of the two steps numbered 17 the one under if_code(1)
    // applies, which also calls gain_followers. "Paper" gives code 0 and gains no followers. If
    // the options are reordered, the texts of step 16 and the if_code numbers must change with
    // them, or the player gets the story of the other answer.
    static const Chapter chapter{
        .number = 37,
        .title = "  The Wreck",
        .music = "bgm_calm_night",
        .tap =
            {
                at(0).backdrop(14).say("story",
                                       "The next afternoon you settle into a quiet corner of the "
                                       "campus library with your laptop."),
                at(1).say("story",
                          "Your research paper is due on Friday, and the blank page is staring "
                          "back at you."),
                at(2).say("player",
                          "Introduction. How hard can an introduction be? Very, apparently."),
                at(3).say("Beth", "Mind if we sit here? We have an hour before rehearsal."),
                at(4).say("player", "Rehearsal? For what?"),
                at(5).say("Peter",
                          "The community theater play! We both got cast. Beth is the lead, and I'm "
                          "the hot-headed cousin who dies in act three."),
                at(6).say("player", "Hot-headed and dramatic? That's typecasting."),
                at(7).say("Beth",
                          "It's nice to have some drama that isn't happening on our floor, for a "
                          "change."),
                at(8).say("player", "True. Our floor could be its own reality show."),
                at(9).say("Peter",
                          "Unrelated, but very important: I beat the first boss in Vorlaine. "
                          "Eleven tries, three in the morning. Worth it."),
                at(10).say("Beth",
                           "We should let {name} get some work done. Come on, you. Act three won't "
                           "die by itself."),
                at(11).say("player", "Good luck at rehearsal. Break a leg, both of you."),
                at(12).say("story", "Peter and Beth walk off between the shelves, hand in hand."),
                at(13).say("player",
                           "Huh. I haven't posted anything on VoriRovo all day. My followers must "
                           "think I've vanished."),
                at(14).say(
                    "story",
                    "Your phone sits face down next to the laptop, practically calling your name."),
                at(15).choice("story", "Keep working on the paper, or take a VoriRovo break?",
                              {"Paper", "VoriRovo"}),
                if_code(0,
                        {
                            at(17).say("player",
                                       "Done. The whole paper, start to finish, and only one snack "
                                       "break. I'm proud of myself."),
                        }),
                if_code(1,
                        {
                            at(17).gain_followers().say(
                                "player",
                                "Forty minutes of other people's lunches. Now I have to find the "
                                "will to finish this paper."),
                        }),
                at(18).say("story",
                           "With the paper finally done, you pack up your things and head home."),
                at(19).backdrop(3).say(
                    "story",
                    "The dorm common room is nearly empty. The TV is on, but nobody is watching."),
                at(20).say("player", "That's strange. Where is everyone?"),
                at(21)
                    .backdrop(12)
                    .music("bgm_drama")
                    .say("story",
                         "Upstairs, almost the whole floor is standing in the hallway, talking in "
                         "low voices."),
                at(22).say("player", "What's going on? Why is everybody out here?"),
                at(23).say("story", "Sophia sees you and hurries over. Her eyes are red."),
                at(24).say("Sophia", "Something happened to William."),
                at(25).say("player", "What? What happened?"),
                at(26).say("Alyssa",
                           "He was in a car accident a few hours ago. He's in critical condition."),
                at(27).say("player", "No. How bad is it?"),
                at(28).say("Alyssa",
                           "We don't know yet. Some of us are driving to the hospital right now."),
                at(29).say("player", "I'm coming with you."),
                at(30).backdrop(6).say("story",
                                       "In the garage you, Sophia and Lily get into Alyssa's car. "
                                       "Chandra, Jacob and Cory pile into Isaac's."),
                at(31).say("Lily", "He's going to be all right. He has to be. Right?"),
                at(32).say("player",
                           "I saw him last night outside the Cafe. He was so angry. And now this."),
                at(33).backdrop(16).say("story",
                                        "Both cars race downtown toward the community hospital, "
                                        "the city lights blurring past."),
                at(34).say("Sophia", "Do they know how it happened?"),
                at(35).say("Alyssa",
                           "The police called the dorm. They think he might have been drinking and "
                           "driving."),
                at(36).say("player",
                           "William? That doesn't sound like him at all. He's the most careful "
                           "person I know."),
                at(37).say("Sophia",
                           "He was heartbroken after Cory. People do things they never would when "
                           "they're hurting."),
                at(38).backdrop(23).say("story",
                                        "At the hospital, the waiting room smells of disinfectant. "
                                        "Isaac is already at the front desk."),
                at(39).say(
                    "Isaac",
                    "He's in room twelve, but they took him into surgery. We have to wait here."),
                at(40).say("Cory",
                           "This is my fault. If I hadn't cheated, he never would have been on "
                           "that road alone."),
                at(41).say("Chandra", "Cory, stop. You couldn't have known this would happen."),
                at(42).say("player", "She's right. Nobody could have known. It's nobody's fault."),
                at(43).say("Cory", "Then why does it feel like it is?"),
                at(44).say("Alyssa", "Because you care about him. That's all it means."),
                at(45).say("story",
                           "Forty-five minutes pass. Cory paces the room, unable to sit for more "
                           "than a minute."),
                at(46).say("story",
                           "At last a doctor steps into the waiting room and asks to speak with "
                           "Alyssa, alone."),
                at(47).say("Cory", "Why only her? What's going on?"),
                at(48).say("Isaac", "She's our RA. They have to talk to her first."),
                at(49).say("story", "Alyssa follows the doctor down the hallway."),
                at(50).say("Sophia", "Why would they need to talk to her alone?"),
                at(51).say(
                    "Chandra",
                    "I hope he's okay. Whatever happens, I hope he's still William after this."),
                at(52).say("story",
                           "You stare at the floor, and your thoughts drift back to William."),
                at(53).backdrop(20).say(
                    "story",
                    "Months ago at the Cafe, you talked a nervous William into walking up to "
                    "Cory's counter."),
                at(54).say("William",
                           "Thank you, {name}. I'd still be hiding behind my laptop if you hadn't "
                           "pushed me."),
                at(55).backdrop(23).say(
                    "player",
                    "He's such a good person. He always thanked everyone for everything."),
                at(56).say("story",
                           "The door opens. Alyssa walks back in, tears running down her face."),
                at(57).say("Cory", "Alyssa? What did they say?"),
                at(58).say("Alyssa", "He's gone. William is gone."),
                at(59).say("Isaac", "No. No, that can't be right."),
                at(60).say("Cory", "I still love him. I never stopped. I never told him."),
                at(61).say("story",
                           "You open your mouth, but no words come out. The room goes silent."),
                at(62).say("Alyssa",
                           "It happened during the surgery. They tried for over an hour. I asked "
                           "the doctor twice, because I didn't believe her the first time."),
                at(63).end_chapter(),
                at(64).open("myroom_chapter_38"),
            },
        .timer =
            {
                at(16).by_code(
                    "story",
                    {"You put the phone out of reach and keep typing. One paragraph at a time, the "
                     "paper takes shape.",
                     "You take out your phone and open VoriRovo to see what everyone is up to."}),
            },
    };
    // A backdrop is named only where the scene changes, so the lines after it rely on the last one
    // set. The memory of the Cafe at steps 53 and 54 uses backdrop 20, and step 55 has to set 23
    // again, or Alyssa's return would play over the Cafe picture. The chapter closes in two steps,
    // end_chapter at 63 and then the move to "myroom_chapter_38" at 64, and new lines belong
    // before both. The reference stays valid after the return because the table is a static local;
    // callers share it, can't change it through this reference and must not delete it.
    return chapter;
}

}  // namespace bw
