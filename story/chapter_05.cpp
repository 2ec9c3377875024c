// Chapter 5, The Hangover: the end of the club night, the morning after, and a
// walk across campus full of gossip and strange encounters.
#include "story/story.h"

namespace bw {

// Builds the script of chapter 5, which asks the player nothing: there is no choice and no timer
// list, and the tap list runs from 0 to 35 without a gap. What the player did earlier shows up in
// one place, step 7, where a stored score decides which memory Sophia brings up. The chapter picks
// up in the club with the same backdrop and track that chapter 4 ended on, then moves through the
// night, the morning and the campus walk by changing backdrop and music on the first step of a
// scene. It ends by opening myroom_chapter_06.
const Chapter& chapter_05() {
    // has_timer is switched off here because no step waits for a delayed line; the neighbouring
    // chapters leave the field out and rely on its default. Adding a choice with a timed reply
    // means adding a timer list and revisiting this flag. In step 7 the conditional line comes
    // first and the plain one after it is the fallback. The test is strictly above zero: with
    // chandra_love at 1 Sophia mentions making out with Chandra, with 0 or a negative score she
    // mentions dancing on the stage. Step 8 has to work as an answer to both.
    static const Chapter chapter{
        .number = 5,
        .title = "The Hangover",
        .music = "bgm_party",
        .has_timer = false,
        .tap =
            {
                at(0).backdrop(19).say("story",
                                       "The night goes on in lights, music and bubbles, out on the "
                                       "dance floor with your dorm mates."),
                at(1).say("story", "At last call, Sophia books a ride back to the dorm."),
                // A quiet track that plays out once; the walk later brings the music back.
                at(2)
                    .backdrop(4)
                    .music("bgm_calm_night", false)
                    .say("story",
                         "Home at last, you collapse into bed and open the VoriRovo app to write "
                         "about your day."),
                at(3).gain_followers().say(
                    "story", "You post the update and fall asleep before the first like arrives."),
                at(4).backdrop(8).say("story",
                                      "The next morning, you wake up feeling very, very ill."),
                at(5).backdrop(7).say("Sophia", "Ugh. My head. How are you feeling?"),
                at(6).say("player", "Like I drank the entire Bubble Club. Which I think I did."),
                at(7)
                    .say_if(above(&Store::chandra_love, 0), "Sophia",
                            "Do you remember anything? Like, say, making out with Chandra in the "
                            "middle of the club?")
                    .say("Sophia",
                         "Do you remember dancing on the stage in front of everyone? Because "
                         "everyone else does."),
                at(8).say("player", "No. No, no, no. Tell me you're joking."),
                at(9).say("story",
                          "You try hard to piece the night together. Nothing comes back but "
                          "flashing lights and bubbles."),
                at(10).say("player", "Forget me for a second. Lily is totally into you."),
                at(11).say("Sophia",
                           "Yeah, I noticed. I'll let her down gently. We moved in the day before "
                           "yesterday; I'm not getting tied down yet."),
                at(12).say("Sophia",
                           "Now, brunch. Greasy food, lots of coffee, then a long walk. It's "
                           "basically science."),
                at(13)
                    .backdrop(9)
                    .music("bgm_possible")
                    .say("story",
                         "After brunch, the two of you explore the campus. The fresh air does more "
                         "for your head than the coffee did."),
                at(14).say("player",
                           "I love it here already. Look at that clock tower, and the ivy climbing "
                           "up every wall."),
                at(15).say("Sophia", "Isn't that William from our floor?"),
                at(16).say("story",
                           "William walks straight toward you, nose in his phone, without noticing "
                           "you at all."),
                at(17).say("Sophia", "Hello? Earth to William."),
                at(18).say("William",
                           "Oh. Hi. Sorry, can't stop. I'm late for a meeting. Very busy."),
                at(19).say("player", "What's the hurry? Classes haven't even started yet."),
                at(20).say("Sophia", "Let him run. Want to hear some gossip?"),
                at(21).say("story", "You both live for gossip. Sophia leans in close."),
                at(22).say("Sophia",
                           "So Anna told me that she and Adam are back together. High-school "
                           "sweethearts, take two."),
                at(23).say("player", "That's not exactly shocking."),
                at(24).say("Sophia",
                           "Here's the good part. After Adam went home, she flirted with some "
                           "other guy and left the club with him! Lily came back with us."),
                at(25).say("player", "Ouch. Poor Adam."),
                at(26).say("story",
                           "Someone else from your floor is coming down the path: Jacob, "
                           "headphones around his neck."),
                at(27).say("player", "Jacob, hi. How's it going?"),
                at(28).say("Jacob", "..."),
                at(29).say("story", "Jacob gives you the smallest nod and keeps walking."),
                at(30).say("player", "Is it just me, or is everyone rude today?"),
                at(31).say("Sophia", "Everybody's just nervous. Classes start tomorrow."),
                at(32).say("player",
                           "Don't remind me. What if college is way harder than high school?"),
                at(33).say("story",
                           "Back at the dorm, you spend the rest of the day recovering and getting "
                           "ready for your first classes."),
                at(34).end_chapter(),
                at(35).open("myroom_chapter_06"),
            },
    };
    // C++ guards the first construction of a local static, so two threads making the first call at
    // once still end up with one finished table. The second argument at step 2 makes the quiet
    // track play once, which is why step 13 names a track again: without it, the walk and the rest
    // of the chapter would have no music of their own.
    return chapter;
}

}  // namespace bw
