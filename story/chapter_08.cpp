// Chapter 8, Lab Rats: the first lab of the semester, a daydream of Sophia at
// sixteen, and the lab partners for the term.
#include "story/story.h"

namespace bw {

// Builds the script of one chapter as a constant table and hands out a reference to it. Story
// steps share one running number across two lists: tap holds steps 0 to 10 and 12 to 38, and timer
// holds step 11, which tap leaves out. The question at step 10 offers two seats, step 11 has a
// text for either seat, and step 12 joins both paths again. Steps 23 to 34 are a daydream with a
// backdrop and track of its own, and step 35 switches both back. Steps 37 and 38 close the chapter
// and open the next one, in that order.
const Chapter& chapter_08() {
    // The two texts at step 11 stand in the same order as the labels at step 10: "Sit in Front."
    // goes with the seat next to Sophia, "Sit in Back." with the one a few rows behind. Reordering
    // just one of the lists makes the story contradict the player's answer. A step inserted before
    // the question shifts the later numbers in both lists: a new step 5 moves the question to 11
    // and its timer text to 12. Step 35 has to name backdrop 11 and bgm_calm_night itself, because
    // step 23 replaced the classroom picture and the music for the daydream.
    static const Chapter chapter{
        .number = 8,
        .title = "   Lab Rats",
        .music = "bgm_calm_night",
        .tap =
            {
                at(0)
                    .music("bgm_possible")
                    .backdrop(8)
                    .say("story",
                         "Your alarm goes off early. Too early. You have an 8:00 a.m. class, and "
                         "after yesterday you swore you'd never cut it that close again."),
                at(1).backdrop(7).say("story",
                                      "The suite is quiet. Sophia has already left, her coffee mug "
                                      "still warm on the counter."),
                at(2).backdrop(10).say("story",
                                       "You're up early enough to walk down to the Cafe for a "
                                       "latte first, and you still reach your seat on time."),
                at(3).backdrop(11).say("story",
                                       "That evening brings your first lab of the semester, in a "
                                       "room at the end of a long corridor that smells of bleach."),
                at(4).say("story",
                          "Sophia is already waiting by the door, typing away on her phone."),
                at(5).say("player",
                          "You left without me this morning. Your coffee was still warm."),
                at(6).say("story",
                          "Sophia glances up, and there is something in the way she looks at you "
                          "that was never there before."),
                at(7).say("Sophia",
                          "{name}... hi. Sorry I ran off this morning. I needed some time to "
                          "think. About us, mostly."),
                at(8).say("Adam",
                          "Coming through! Lovebirds can chat later. Some of us need a seat."),
                at(9).say("story",
                          "Adam pushes right between the two of you on his way into the lab."),
                at(10).choice("story",
                              "Sophia rolls her eyes at him and takes a seat near the front. Where "
                              "do you sit?",
                              {"Sit in Front.", "Sit in Back."}),
                at(12).say("Vicky",
                           "Good evening, everyone. I'm Professor Vicky, and this is Nutrition. By "
                           "the end of the term you'll never look at a sandwich the same way."),
                at(13).say("Adam", "Nutrition? Seriously? I already know how to eat."),
                at(14).say("Vicky",
                           "We start with the basics: what your body needs, and why. Expect a "
                           "short quiz every other week."),
                at(15).say(
                    "Peter",
                    "A quiz every other week? Yes! Finally, a class that takes itself seriously."),
                at(16).say("Vicky",
                           "I like the enthusiasm. Now open your lab manuals to page one."),
                at(17).say("Peter",
                           "Page one. I've already read ahead to page forty, but sure, page one."),
                at(18).say("Adam", "Dude. Nobody is this excited about food groups."),
                at(19).say("story",
                           "Peter fills two pages of notes before the first slide is done and "
                           "doesn't notice Sophia at all."),
                at(20).say("story",
                           "But you do. She keeps glancing your way, then quickly looking back "
                           "down at her notes."),
                at(21).say("story",
                           "Something between you and Sophia is different now. You can feel it, "
                           "even if you don't know what to call it yet."),
                at(22).say(
                    "story",
                    "Professor Vicky's voice fades into a hum as your mind starts to wander."),
                at(23)
                    .backdrop(0)
                    .music("bgm_beautiful_mystery")
                    .say("story",
                         "EVERY CHOICE YOU MAKE TAKES YOU SOMEWHERE. SOME OF THEM TAKE YOU BACK TO "
                         "WHERE IT ALL BEGAN."),
                at(24).say("story",
                           "You're sixteen again, sitting on the floor of your old bedroom with "
                           "Sophia, a pile of makeup spread out between you."),
                at(25).say("story",
                           "She's showing you how she did her makeup for the very first time, "
                           "laughing every time she smudges the eyeliner."),
                at(26).say("Sophia",
                           "Hold still. If you keep moving, you're going to end up looking like a "
                           "raccoon."),
                at(27).say("Sophia", "There. See? You look gorgeous. I knew you would."),
                at(28).say("story",
                           "Her hand rests on your thigh as she admires her work. It should feel "
                           "strange, but it doesn't."),
                at(29).say(
                    "story",
                    "Being this close to her feels like the most natural thing in the world."),
                at(30).say("Sophia", "{name}"),
                at(31).say("player", "Hmm? What is it?"),
                at(32).say("Sophia", "{name}..."),
                at(33).say("story", "{name}"),
                at(34).say(
                    "story",
                    "You blink and snap out of the daydream. Half the lab is staring at you."),
                at(35)
                    .backdrop(11)
                    .music("bgm_calm_night")
                    .say("Vicky",
                         "{name}, welcome back. Sophia, Adam and Peter will be your lab partners "
                         "this semester. Do try to stay awake for them."),
                at(36).say("Peter",
                           "Lab partners! I'll draw up a study schedule tonight. With tabs."),
                at(37).end_chapter(),
                at(38).open("myroom_chapter_09"),
            },
        .timer =
            {
                at(11).by_code("story",
                               {"You slide into the seat up front next to Sophia. She "
                                "gives you a small smile.",
                                "You head for a seat near the back, a few rows behind Sophia. She "
                                "turns to watch you go, then faces the front."}),
            },
    };
    // The table is built during the first call and later calls return the same object, so the
    // reference stays good until static objects are destroyed at program exit. If several threads
    // make the first call together, the language lets one build the table while the others wait.
    // Since one const object serves the whole run, nothing about the current player can be stored
    // in it: {name} in steps 7, 30, 32, 33 and 35 is kept as literal placeholder text, and putting
    // a real name there has to happen outside this table.
    return chapter;
}

}  // namespace bw
