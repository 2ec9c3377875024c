// Chapter 24, Shameless: a rainy morning at the Cafe, the first quiz of the
// semester, Sid's latest gift for Sophia, and Lily's side of the story.
#include "story/story.h"

namespace bw {

// Provides the quiz chapter as a constant script that is built on the first call and reused. It
// branches in two ways: on the answer to a choice, through by_code and if_code, and on values in
// Store, through group and say_if. Alternatives share the same step numbers, so whichever one
// applies, the story rejoins at the next common step. The quiz takes two consecutive steps, exam
// at 27 and grade at 28, before the text at 29 quotes the GPA. Step 71 opens the room screen for
// chapter 25 after step 70 has ended this one.
const Chapter& chapter_24() {
    // Paired conditions must cover each value exactly once. With isaac_love at 0 the first group
    // supplies steps 10 and 11; at 1 the second does, and both meet at step 12. Step 42 splits
    // sophia_love the same way between 1 and 2. Moving one bound without the other would leave a
    // value with no line or with two. The if_code blocks both number their steps 63 to 69, so they
    // should stay equally long for step 70 to follow. "Comfort" is code 0: the hug at 62, then
    // Lily's thanks at 63. Grading bands overlap: a score of 96 meets both over(94) and over(90),
    // and 80 meets both under rows.
    static const Chapter chapter{
        .number = 24,
        .title = "  Shameless",
        .music = "bgm_calm_night",
        .has_exam = true,
        .tap =
            {
                at(0).backdrop(20).say(
                    "story",
                    "Outside the Cafe the rain is coming down hard. You have a corner "
                    "table to yourself, your books and a hot latte."),
                at(1).say("story",
                          "Langley's quiz is this morning: the organ systems, every last one of "
                          "them. You cram as much as you can."),
                at(2).say("story",
                          "After an hour the kidneys and the liver have swapped places in your "
                          "head. You take a break and open VoriRovo."),
                at(3).say(
                    "story",
                    "Anna has posted another angry rant about Lily. Chandra has shared a long "
                    "article about global warming."),
                at(4).say("story",
                          "Isaac has posted a blurry photo of the Cafe stage and one word: soon. "
                          "You scroll on, looking for something of your own to say."),
                at(5).say(
                    "story",
                    "You open a new post and tap your pen against the cup, waiting for an idea."),
                at(6).choice("story", "What do you write about?", {"School", "Love", "Latte"}),
                at(8).gain_followers().say(
                    "player",
                    "Not bad. Now I'd better get to class before Langley shuts the door."),
                at(9).say("story",
                          "As you pack up your books, Isaac and Jacob come in out of the rain."),
                group(at_most(&Store::isaac_love, 0),
                      {
                          at(10).say("Isaac",
                                     "{name}! Awake and caffeinated before nine? I'm impressed."),
                          at(11).say("player",
                                     "Morning, Isaac. Morning, Jacob. I'm caffeinated. Awake is "
                                     "still loading."),
                      }),
                group(above(&Store::isaac_love, 0),
                      {
                          at(10).say("Isaac",
                                     "Look at this: the cutest study buddy in Hartridge, all "
                                     "alone. Saving that seat for me?"),
                          at(11).say("player", "Maybe. If you play your cards right."),
                      }),
                at(12).say("player",
                           "So what drags you two out in this rain? Don't tell me you're here to "
                           "study too."),
                at(13).say(
                    "Isaac",
                    "Ha, no. We're signing Jacob up for the open-mic night here this weekend."),
                at(14).say("player", "You're playing, Jacob? Something new?"),
                at(15).say("Jacob", "Yeah. A new song. I'm still kind of nervous about it."),
                at(16).say("Isaac", "He's going to crush it. You'll come, right?"),
                at(17).say(
                    "player",
                    "Front row, count on it. I'll spread the word and bring everyone I know."),
                at(18).say(
                    "story",
                    "On your way out the door, William rushes in, dripping, a single red rose "
                    "tucked inside his jacket."),
                at(19).say("William",
                           "Sorry, didn't see you there. Is Cory on? Don't let him see this yet."),
                at(20).say("story",
                           "Behind the counter, Cory looks up, and the milk he's steaming foams "
                           "right over the jug."),
                at(21).say("player",
                           "A rose? William, you know Valentine's Day is still weeks away."),
                at(22).say(
                    "William",
                    "It's two months today. I put it in my calendar between a lab report and a "
                    "project deadline. Is that romantic or sad?"),
                at(23).say(
                    "player",
                    "Romantic. A little sad. Go give it to him before he floods the counter."),

                at(24)
                    .backdrop(10)
                    .music("bgm_possible")
                    .say("story",
                         "In the lecture hall, Peter and Beth are sitting together at the front, "
                         "joking quietly."),
                at(25).say(
                    "langley",
                    "Books away, please. Forty minutes, starting now. Write clearly: I don't "
                    "grade guesses I can't read."),
                at(26).say("story",
                           "The quiz lands on your desk. Question one is about the liver. Of "
                           "course it's the liver."),
                at(27)
                    .exam({.base = 75, .random_below = 10})
                    .say("story",
                         "You work down the page. Some answers you know, some you guess, and one "
                         "you draw as a diagram."),
                at(28)
                    .grade({over(94, 0.03), over(90, 0.03), under(89, -0.03), under(88, -0.03)})
                    .say("story",
                         "Langley collects the papers at the bell, and by the time you reach the "
                         "stairs your score has pinged onto your phone: {score}%."),
                at(29).say("story",
                           "Your GPA is now {gpa}. The semester is young, and there's still time "
                           "to improve it."),
                at(30).say(
                    "Peter",
                    "That was easier than I expected. Did you get the bonus question, Beth?"),
                at(31).say("Beth",
                           "Of course. But I liked your answer better. It was very creative."),
                at(32).say("story",
                           "Peter beams at his desk as if the quiz had been written just for him."),

                at(33)
                    .backdrop(7)
                    .music("bgm_calm_night")
                    .say("story",
                         "Back in the suite, Sophia is lying on the couch with a blanket pulled "
                         "over her head."),
                at(34).say("player", "Uh, Sophia? Why are you hiding under a blanket?"),
                at(35).say("Sophia",
                           "I'm hiding from Sid. He left another gift at our door. Look in the "
                           "box. Actually, don't."),
                at(36).say("player", "Well, now I have to look."),
                at(37).say("Sophia", "Don't say I didn't warn you."),
                at(38).say("story", "Inside the box is a set of lacy lingerie and a folded note."),
                at(39).say("Sophia", "Read the note. Out loud, so I know I'm not crazy."),
                at(40).say("player",
                           "For Sophia. Wear this and think of me. I think of you all the time. "
                           "Love, Sid."),
                at(41).say("Sophia", "That is so gross. I want to take a shower in bleach."),
                at(42)
                    .say_if(at_most(&Store::sophia_love, 1), "player",
                            "This has to stop, Sophia. You need to tell Sid to leave you alone, "
                            "and tell him clearly.")
                    .say_if(above(&Store::sophia_love, 1), "player",
                            "If that creep comes near you again, he'll have to deal with me. I "
                            "mean it."),
                at(43).say("story",
                           "Sophia grabs her backpack, says she needs some air, and heads out."),
                at(44).say("story",
                           "You sink into the couch and push the box under it with your foot. Out "
                           "of sight, not quite out of mind, but slowly you start to relax."),
                at(45).sound("sfx_thud").say("story", "There's a light knock at the door."),
                at(46).say("player", "It's open."),
                at(47).say("story", "The door creaks open. Lily peeks in, looking nervous."),
                at(48).say("Lily", "Hi, {name}. Is it okay if I come in?"),
                at(49).say("player", "Lily. Come in. I haven't seen you since the hospital."),
                at(50).say("Lily",
                           "I know. I've been hiding. Everyone hates me now, so I wanted to tell "
                           "you my side."),
                at(51).say("player", "Sit. I'm not going anywhere."),
                at(52).say("Lily",
                           "Senior year, Anna was never around for Adam. Always busy, always "
                           "somewhere else. He was lonely."),
                at(53).say("player", "So you two started spending time together?"),
                at(54).say("Lily",
                           "We got close. And then at the lake house... I'd had so much to drink. "
                           "We slept together. Once."),
                at(55).say("player",
                           "You were so drunk that night, Lily. That's a lot to carry alone, for "
                           "this long."),
                at(56).say("Lily", "The worst part? I think I have feelings for him. Real ones."),
                at(57).say("player", "Oh, Lily..."),
                at(58).say("Lily",
                           "And now Anna hates me. My oldest friend. I don't know what to do."),
                at(59).say("player",
                           "You're not a bad person, Lily. Whatever happened that night, it isn't "
                           "all on you."),
                at(60).say("Lily", "Then why do I feel like the worst person in the world?"),
                at(61).choice("story",
                              "Lily looks up at you with tears in her eyes. How do you respond?",
                              {"Comfort", "Flirt"}),

                // The rest of the visit follows the answer to Lily.
                if_code(
                    0,
                    {
                        at(63).say("Lily", "Thank you. I needed that more than I can say."),
                        at(64).say("player",
                                   "Whatever happens with Anna, I'm still your friend. Okay?"),
                        at(65).say("story", "Lily wipes her eyes and manages a small smile."),
                        at(66).say("Lily",
                                   "I should go. But I feel a lot better. Thanks for listening."),
                        at(67).say("story", "You walk her to the door and hug her once more."),
                        at(68).say("player", "Take care of yourself, Lily. Text me anytime."),
                        at(69).say(
                            "story",
                            "Lily leaves a little lighter than she came. You hope she'll be okay."),
                    }),
                if_code(
                    1,
                    {
                        at(63).say("Lily", "{name}... what are you doing?"),
                        at(64).say("player",
                                   "Something I've been thinking about. Tell me to stop, and I'll "
                                   "stop."),
                        at(65).say("story",
                                   "Lily looks at you for a long moment, her eyes clear now. Then "
                                   "she kisses you back."),
                        at(66).say("Lily",
                                   "I'm not drunk, and I'm not confused. I know what I'm doing. I "
                                   "want this."),
                        at(67).say("story", "She stands, takes your hand and waits."),
                        at(68).say("player", "Then lead the way."),
                        at(69).say("story",
                                   "Lily leads you across the living room to your bedroom and "
                                   "closes the door behind you."),
                    }),
                at(70).end_chapter(),
                at(71).open("myroom_chapter_25"),
            },
        .timer =
            {
                at(7).by_code("story", {"You write about the stress of studying, week after week, "
                                        "with no end in sight.",
                                        "You write a short post about love, and how it always "
                                        "finds you when you least expect it.",
                                        "A picture of your latte goes up, foam heart and all, with "
                                        "one line: the cure for a gray January morning."}),
                at(62).by_code(
                    "story",
                    {"You pull Lily into a long, warm hug and let her cry on your shoulder.",
                     "You brush a tear from Lily's cheek, lean in slowly, and kiss her."}),
            },
    };
    // The conditions in this table are built once, yet the values they test can change during
    // play. That works because at_most and above are given a pointer to a Store member, such as
    // &Store::sophia_love, which names the field without reading it. Passing the field's current
    // value instead would fix the branch at the moment of the first call. The {score} and {gpa}
    // placeholders in steps 28 and 29 likewise stay as text in the table, so the returned
    // reference can be shared without holding any one player's result.
    return chapter;
}

}  // namespace bw
