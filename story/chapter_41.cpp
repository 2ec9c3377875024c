// Chapter 41, Finals: Sid in the library, Adam's chair, the final exam of the
// first year and a last night at the Bubble Club.
#include "story/story.h"

namespace bw {

// Lays out the knife attack, the final exam and the closing party as one constant table, built on
// the first call and returned by reference. The answer given at step 2 matters for steps 3, 4 and
// 6, which hold two texts apiece, while step 5 and the steps from 7 on have the same wording for
// both answers. Later the script turns to numbers: step 41 works out a score, step 42 sets it
// against a row of limits and shows it, and step 43 shows the grade point average. The exam step
// therefore has to stay ahead of the grade step.
const Chapter& chapter_41() {
    // Brains raise both the fixed part and the spread of the score in step 41. With brains at 20
    // the fixed part is 73 + 0.25 * 20 = 78, and the random part adds less than 20, so the score
    // stays below 98. With brains at 40 the fixed part is 83, and a random part of 30 would make
    // 113, which is held to 100. With brains at 0 neither term adds anything, and the 73 that
    // remains is under 79, the lowest limit in step 42. Changing base moves the result for every
    // player, while the other two fields reward high brains.
    static const Chapter chapter{
        .number = 41,
        .title = "    Finals",
        .music = "bgm_drama",
        .has_exam = true,
        .tap =
            {
                // The same two lines that closed the chapter before, without the knock.
                at(0).backdrop(14).say("story",
                                       "A heavy knock echoes from the front door. It swings open, "
                                       "and a soaked figure steps in out of the rain."),
                at(1).say("Sid", "Sophia? I know you are here. I came for you."),
                at(2).choice("story", "Sid is here. What do you do?", {"Talk", "Hide"}),
                at(4).by_code(
                    "player",
                    {"Sid, stop right there. She doesn't want to see you. Turn around and go.",
                     "Sophia, stay quiet. Don't move. The police will be here any minute."}),
                at(5).say("story",
                          "Sid steps forward between the desks. In his hand, something silver "
                          "catches the light. A knife."),
                at(6).by_code("Sid",
                              {"You are not important. Move. Where is Sophia?",
                               "Sophia. I know you are hiding. Come out. Come out and see me."}),
                at(7).say(
                    "story",
                    "Slowly, Sophia stands up. Her hands are shaking, but her voice is steady."),
                at(8).say(
                    "Sophia",
                    "I don't love you, Sid. I never did. Leave me alone, and never come back."),
                at(9).say("story", "Sid's face twists. He raises the knife and rushes at her."),
                at(10).say("player", "No! Get away from her!"),
                at(11).say("story",
                           "You jump in front of Sophia. The blade slices the air, an inch from "
                           "your arm, as you twist away."),
                at(12).say("Sophia", "Get back! Somebody, help us!"),
                at(13).say("story",
                           "Sid grabs Sophia from behind and holds the knife to her throat."),
                at(14).say("player", "Sid, please. Let her go. You don't have to do this."),
                at(15)
                    .sound("sfx_sirens")
                    .say("story", "Sirens wail in the distance, growing louder by the second."),
                at(16).say("story",
                           "Sid drags Sophia backward toward the emergency exit, his eyes darting "
                           "around the room."),
                at(17)
                    .sound("sfx_thud")
                    .say("story",
                         "Out of nowhere, Adam swings a library chair. It crashes into Sid, and he "
                         "drops to the floor."),
                at(18).say("story",
                           "The knife skids across the floor. Sophia stumbles into your arms."),
                at(19).say("Adam", "Nobody messes with my friends. Nobody."),
                at(20).say("Peter",
                           "Adam! Best tackle I've ever seen. And it wasn't even football."),
                at(21).say("player", "Sophia, are you hurt? Talk to me."),
                at(22).say("Adam", "Stay down, creep. The cops are almost here."),
                at(23).say("story",
                           "Police officers rush through the doors. Moments later, Sid is led away "
                           "in handcuffs."),
                at(24)
                    .backdrop(31)
                    .music("bgm_calm_night")
                    .say("story",
                         "Later that night, the rain has stopped. You walk Sophia back to the dorm "
                         "through the dark."),
                at(25).say("player",
                           "Can I ask how you're feeling, or is that the worst question ever?"),
                at(26).say("Sophia",
                           "Better than I have in months. It's over. He's gone. Thanks to you, and "
                           "to Adam's chair."),
                at(27).backdrop(4).say(
                    "story", "By midnight, the attack at the library is all over social media."),
                at(28).backdrop(8).say(
                    "story",
                    "The next few days pass in a haze. You try to put the whole thing behind you."),
                at(29).backdrop(4).say(
                    "story", "Night after night, you study until your eyes close on their own."),
                at(30).backdrop(8).say(
                    "story", "Classes come to an end, one by one. Only the final exam is left."),
                at(31).backdrop(4).say("story",
                                       "On the eve of the final, you go over your notes one last "
                                       "time and turn off the light."),
                at(32)
                    .backdrop(8)
                    .music("bgm_possible")
                    .say("story",
                         "The morning of the final exam. You're dressed before your alarm even "
                         "goes off."),
                at(33).say("story",
                           "You text your parents that you're heading to the exam, grab your bag "
                           "and set off."),
                at(34).backdrop(12).say("Beth", "Good morning, {name}! Big day. Are you ready?"),
                at(35).say("player",
                           "Two coffees, one granola bar and four hundred flash cards. So, yes?"),
                at(36).say("Beth",
                           "You'll do great. Breathe, and read every question twice. That's the "
                           "whole secret."),
                at(37).say("player", "Thanks, Beth. Good luck to you too, not that you need it."),
                at(38).backdrop(9).say(
                    "story",
                    "You walk across campus toward the exam room, a knot in your stomach."),
                at(39).backdrop(10).say(
                    "player",
                    "I studied for this. Every bone, every muscle, every nerve. I can do this."),
                at(40).say(
                    "langley",
                    "Bags at the front, please. Two hours, starting now. Eyes on your own paper."),
                // 73, a random part below brains, and a quarter of brains; at most 100.
                at(41)
                    .exam({.base = 73, .random_per_brain = 1, .brains_weight = 0.25})
                    .say("story",
                         "The first question asks you to name the bones of the hand, and you "
                         "almost laugh with relief. Two hours later, you put down your pencil."),
                at(42)
                    .grade({over(92, 0.15), over(90, 0.13), over(88, 0.11), over(86, 0.05),
                            over(84, 0.05), under(83, -0.1), under(81, -0.13), under(79, -0.15)})
                    .say("story",
                         "That afternoon the results go up online. You scroll to your name, and "
                         "there it is in bold: {score}%"),
                at(43).say("story",
                           "Your grade point average at the end of your first year is {gpa}."),
                at(44)
                    .backdrop(19)
                    .music("bgm_rapbeat")
                    .say("story",
                         "That night, everyone meets at the Bubble Club to celebrate the end of "
                         "the year."),
                at(45).say("Lily", "No more exams! Alyssa, come dance with me!"),
                at(46).say("story",
                           "Lily grabs Alyssa's hand and tugs her toward the dance floor. Alyssa "
                           "looks back over her shoulder."),
                at(47).say("Alyssa", "Save our seats! We'll be back. Maybe."),
                at(48).say("Sophia", "Those two are so cute it hurts."),
                at(49).say("story",
                           "Isaac squeezes past your table with a guitar case on his back."),
                at(50).say(
                    "Isaac",
                    "Jacob and I are on in twenty minutes. Don't you dare leave before then."),
                at(51).say("player", "We'll be right here, yelling your names."),
                at(52).say("Chandra", "Nobody leaves before the encore! That's an order."),
                at(53).say(
                    "story",
                    "Someone hangs back at the edge of the table, hands deep in his pockets."),
                at(54).say("Sophia", "Cory! You came. We've missed you so much."),
                at(55).say("Cory",
                           "I needed some time. But I'm back. It's good to see you, {name}."),
                at(56).say(
                    "player",
                    "It's good to see you too, Cory. Sit with us. Your chair's been waiting."),
                at(57).say("story",
                           "Cory sits down beside you. Nobody knows quite what to say, and for "
                           "once that's okay."),
                at(58).say("story", "Anna makes her way over, drink in hand."),
                at(59).say("Anna",
                           "{name}! I saw you hit {followers} followers. Not bad. You might even "
                           "catch up with me someday."),
                at(60).say("player",
                           "Thanks, Anna. I think. Now, if you'll excuse me, there's someone I "
                           "want to dance with."),
                at(61).say("story",
                           "You find the one person who has been on your mind all night, and hold "
                           "out your hand."),
                at(62).say("story",
                           "The music swells, and the two of you dance until closing time."),
                at(63).say(
                    "story",
                    "It's the perfect end to the strangest, hardest, best year of your life."),
                at(64)
                    .backdrop(5)
                    .music("bgm_possible")
                    .say("story",
                         "The next day, cars line up outside the dorms as students pack up and "
                         "head home for the summer."),
                at(65).say("story",
                           "You look back at the building where your first year began. So much "
                           "happened here."),
                at(66).say("story",
                           "Friendships, heartbreak, loss, love. You grew up more in one year than "
                           "in all the years before."),
                at(67).say("story",
                           "And there are three more years still to come. The best chapters of "
                           "your Brindlewood story, you suspect, haven't been written yet."),
                at(68).end_chapter(),
                at(69).open("myroom_chapter_42"),
            },
        .timer =
            {
                at(3).by_code(
                    "story",
                    {"You stand up and walk toward Sid, putting yourself between him and Sophia.",
                     "You grab Sophia's hand and the two of you duck under the desk, holding your "
                     "breath."}),
            },
    };
    return chapter;
}

}  // namespace bw
