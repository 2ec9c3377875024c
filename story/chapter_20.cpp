// Chapter 20, Perspective: the first Monday of the semester, lived first as
// Peter, who meets Beth in class, and then again as the player.
#include "story/story.h"

namespace bw {

// Plays one morning twice in a single straight run of frames, 0 to 44, with no choices, codes or
// Store conditions, so the script is the same whatever was picked before. Up to frame 26 "you" in
// the narration means Peter and his lines use the speaker player_peter; from 27 on "you" is the
// usual player and the speaker is player. The second half retells events of the first from
// outside, so the two must agree in their details. After the last line the chapter is ended first,
// and only then is the room for chapter 21 opened.
const Chapter& chapter_20() {
    // With no choice to answer, no frame is held back for a timer list: has_timer is false and
    // .timer is left out, and the two belong together. Adding a choice with a delayed reply, as
    // the neighbouring chapters do, means revisiting both. The tap list therefore carries each
    // number from 0 to 44 once, without gaps. Designated initializers must also follow the order
    // in which Chapter declares its members, so has_timer has to stay between music and tap;
    // moving it below tap would not compile in standard C++.
    static const Chapter chapter{
        .number = 20,
        .title = "  Perspective",
        .music = "bgm_possible",
        .has_timer = false,
        .tap =
            {
                // Peter's morning: the narration speaks to the player as Peter.
                at(0).backdrop(12).say("story",
                                       "You are Peter. It's the first Monday of the spring "
                                       "semester, and you can't wait for your first class."),
                at(1).say("story",
                          "You stroll down the dorm hallway with your books stacked high, humming "
                          "to yourself."),
                at(2).say("Adam", "Out of the way, four-eyes! Watch where you're going!"),
                at(3).say("player_peter",
                          "You ran into me, Adam. Walking in a straight line too hard for you?"),
                at(4).say("Adam",
                          "Careful, nerd. Pick up your little books before someone steps on them."),
                at(5).say(
                    "Anna",
                    "Maybe get thicker glasses, Peter. Then you might see where you're going."),
                at(6).say("story",
                          "You gather your books, seething. They must still be angry about your "
                          "counter-prank at Halloween."),

                at(7).backdrop(10).say("story",
                                       "You get to the lecture hall early, as always. One other "
                                       "student is already there."),
                at(8).say("Isaac", "Hey, Peter. Looks like we're in the same class this semester."),
                at(9).say("player_peter", "Isaac. I didn't know you cared about science."),
                at(10).say(
                    "Isaac",
                    "I don't. I need the science credits, and I heard this class is an easy A."),
                at(11).say("story",
                           "You mutter something about tourists in your field under your breath. "
                           "Isaac doesn't hear."),
                at(12).say(
                    "story",
                    "Then the door opens and a beautiful girl walks in. Your brain drops the whole "
                    "Krebs cycle at once."),
                at(13).say("Beth", "Excuse me... is this seat next to you free?"),
                at(14).say("player_peter", "I... yes. It's, um, free. The seat. Please. Sit."),
                at(15).say("story", "She smiles and sits down. Your heart is pounding."),
                at(16).say("Beth", "Thanks! I'm Beth. I just moved up to your floor."),
                at(17).say("player_peter", "I'm Peter. Peter. That's my name."),
                at(18).say("story",
                           "Say something smart, you tell yourself. Say something normal."),
                at(19).say("player_peter", "Do you... like bees?"),
                at(20).say("story",
                           "The words are out before you can stop them. You want to crawl under "
                           "the desk."),
                at(21).say("Beth",
                           "Bees? I love bees! Did you know they can recognize human faces?"),
                at(22).say("story",
                           "You can't believe it. You ramble on about hives and pollen and waggle "
                           "dances, and she actually listens."),
                at(23).say("player_peter",
                           "...and that's why a colony can survive the winter. Sorry. I talk a lot "
                           "about bees."),
                at(24).say("story", "Beth laughs, but not at you. She looks delighted."),
                at(25).say("Beth",
                           "You're strange, Peter. In a good way. Save my seat? I need a coffee "
                           "before this starts."),
                at(26).say("story",
                           "Strange in a good way. Is she flirting with you? No one ever flirts "
                           "with you."),

                // The same morning, from the player's side.
                at(27)
                    .backdrop(8)
                    .music("bgm_calm_night")
                    .say("story",
                         "Now you are yourself again. That same Monday morning, you wake up and "
                         "check the clock: you're already running late for your first class!"),
                at(28).backdrop(7).say("story",
                                       "You rush into the living room. Sophia is standing there "
                                       "holding a dozen red roses."),
                at(29).say("player", "That's a lot of roses. Do you have a secret admirer?"),
                at(30).say("Sophia", "I don't know. They were just sitting outside our door."),
                at(31).say("player", "Look, a card fell out. Let me see..."),
                at(32).say("story", "You pick up the little card and clear your throat."),
                at(33).say("player",
                           "To Sophia, with eyes like the sky. I will see you soon. Love, Sid."),
                at(34).say("Sophia",
                           "Sid? Ew! Ew, ew, ew. Get them away from me. I barely even know him!"),
                at(35).say("player",
                           "Congratulations: you have your very own stalker. That's a big college "
                           "milestone."),
                at(36).say("Sophia", "That's not funny! This is seriously creepy."),
                at(37).say("player",
                           "Sorry, sorry. I'm horribly late. We'll deal with Sid tonight."),

                at(38).backdrop(12).say(
                    "story",
                    "Out in the hallway, coat half on, you nearly step on a page "
                    "of notes with a bee in the margin: Peter's. By the stairs, "
                    "Adam is still bragging about sending his books flying."),
                at(39).say(
                    "story",
                    "Anna laughs along, but Adam sounds sore about the rest: Peter fired right "
                    "back at him, all by himself, then picked up his books and walked off with "
                    "his chin up."),

                at(40).backdrop(10).say("story",
                                        "You tuck the page into your bag for Peter and slip into a "
                                        "seat at the back, late. Luckily, the professor is even "
                                        "later."),
                at(41).say("story", "Down at the front, Isaac and Peter are sitting together."),
                at(42).say("story",
                           "Then Beth hurries back in with a coffee, sits down beside Peter, and "
                           "seems to be flirting with him. Peter? Really? You doubt it."),
                at(43).end_chapter(),
                at(44).open("myroom_chapter_21"),
            },
    };
    // Several facts are set up early and used late, so edit them in pairs. The books knocked about
    // at frames 2 to 6 return as the lost page and Adam's bragging at 38 and 39. Beth leaves for
    // coffee at 25 and comes back with it at 42, which works only because the professor is still
    // later than the player at 40. Frame 27 carries the change of viewpoint: backdrop, music and
    // narration switch there together, so a new line for Peter has to go before it. The dozen
    // roses and Sid's card are mentioned again in chapter 21.
    return chapter;
}

}  // namespace bw
