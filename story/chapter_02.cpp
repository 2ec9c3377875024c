// Chapter 2, Moving In: Chris returns Sophia's bracelet in the dark garage, the
// new suite, and the first night's post.
#include "story/story.h"

namespace bw {

// Builds the script of chapter 2 as a table of numbered steps and hands out a reference to it. The
// tap list runs from step 0 to step 36 but leaves out 12 and 26, which sit in the timer list. Each
// of those two numbers comes right after a choice, so the question is asked in the tap list, the
// timer list supplies the reaction, and the tap list picks up again one number later. Backdrops,
// sounds and the follower gain hang on the step whose line they go with. The last two steps end
// the chapter and then open myroom_chapter_03.
const Chapter& chapter_02() {
    static const Chapter chapter{
        .number = 2,
        .title = "  Moving In",
        .music = "bgm_beautiful_mystery",
        .tap =
            {
                at(0).backdrop(6).say("Sophia", "Need a hand with the extra bags?"),
                at(1).say("player", "No, I've got them. You go on up and start on your boxes."),
                at(2).say("Sophia", "Suit yourself. I'm taking the elevator. See you upstairs."),
                at(3).say("story", "The elevator doors slide shut and Sophia is gone."),
                at(4).say("story",
                          "The parking garage has grown dark and very quiet. A single light "
                          "flickers overhead."),
                at(5)
                    .sound("sfx_footstep")
                    .say("story", "Footsteps echo behind you, slow and getting closer."),
                at(6)
                    .music("bgm_calm_night")
                    .say("Chris",
                         "Sorry, sorry! I didn't mean to sneak up on you. I think your friend "
                         "dropped this."),
                at(7).say("story",
                          "He holds out a slim band. It's Sophia's smart bracelet; she never takes "
                          "it off."),
                at(8).say(
                    "player",
                    "Oh, thank you. She'd have torn the whole building apart looking for that."),
                at(9).say("player", "I'm {name}, by the way."),
                at(10).say("Chris", "Chris. I just moved in upstairs."),
                at(11).choice("story", "How do you answer him?", {"Friendly", "Rude", "Flirt"}),
                at(13).by_code(
                    "Chris",
                    {"No problem. Looks like we're neighbors now. Welcome to the building.",
                     "Hey, I said I was sorry. I was only trying to help.",
                     "Ha. You're not so bad yourself."}),
                at(14).say("story",
                           "A short silence. Your eyes meet, and it takes a second longer than it "
                           "should for either of you to look away."),
                at(15).say("Chris", "Well, I should get upstairs and unpack. See you around."),
                at(16).say("player", "Yeah... see you around."),
                at(17).say("player", "I'd better check in with Sophia and give her this back."),
                at(18).backdrop(7).say(
                    "Sophia", "So? Our very own living room, couch and all. Isn't it perfect?"),
                at(19).say("player", "It's great. Oh, and I've got something of yours."),
                at(20).say("player", "Your bracelet. You dropped it in the garage."),
                at(21).say("story",
                           "You hand it over. Sophia gasps and clips it back onto her wrist."),
                at(22).say("Sophia", "My bracelet! Where did you find it?"),
                at(23).say("player", "I didn't. A guy named Chris found it and brought it to me."),
                at(24).say("Sophia", "A guy, huh? So... was he hot?"),
                at(25).choice("player", "Was he hot? Well...", {"Totally!", "What?"}),
                at(27).say("Sophia",
                           "Oh, before I forget: the resident advisor called a floor meeting first "
                           "thing tomorrow morning."),
                at(28).say("player", "Ugh, early. I'm heading to bed, then. Good night, Sophia."),
                at(29).say("Sophia", "Night. Try not to dream about Chris."),
                at(30).backdrop(4).say(
                    "story", "You lie awake in your new room, staring at an unfamiliar ceiling."),
                at(31).say("story",
                           "One day in, and already a lost bracelet and a stranger in the garage. "
                           "You grab your phone and open the VoriRovo app."),
                // Still the start count: the first gain comes with the next post.
                at(32).say("story",
                           "You have 37 followers on VoriRovo. Not exactly famous yet, but "
                           "everyone starts somewhere."),
                at(33).gain_followers().say(
                    "story",
                    "You snap the ceiling and post it with the caption \"Home now, apparently.\" "
                    "Two hearts pop up, then a third."),
                at(34).say("story", "Somewhere between one scroll and the next, you fall asleep."),
                at(35).end_chapter(),
                at(36).open("myroom_chapter_03"),
            },
        .timer =
            {
                at(12).by_code("player",
                               {"Nice to meet you, Chris. And thanks again, that was kind of you.",
                                "Next time, maybe don't creep up on people in a dark garage?",
                                "Chris, huh? Cute name. It suits you."}),
                at(26).say("Sophia",
                           "Uh-huh. You're grinning like an idiot, so I'm taking that as a yes."),
            },
    };
    // The static is built on the first call and lives until the program shuts down, so a caller
    // may hold on to this reference. Later calls skip the construction and give back the same
    // object. It is const and shared, so the current step and the last answer have to be kept
    // elsewhere.
    return chapter;
}

}  // namespace bw
