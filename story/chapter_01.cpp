// Chapter 1, A New Start: the look and the name, moving day, the road quiz and
// the first sight of the dorms.
#include "story/story.h"

namespace bw {

// Frames 0 to 42 each appear exactly once, split between .tap and .timer, so a new frame needs a
// number that neither table uses. Each timer frame follows a choice by one: the choice at 11 leads
// to 12, and the quiz runs from the choice at 19 through those at 20, 21 and 22 to the results at
// 23. The tap table picks up again at 13 and at 24. Frame 1 opens the look chooser, whose Confirm
// button adds 1 to store.current_frame, taking 1 to 2. The chapter's end at 41 comes before 42
// opens myroom_chapter_02.
const Chapter& chapter_01() {
    // Built once, on the first call. The designated initialisers have to keep the order in which
    // Chapter declares its members. Speaker keys match with letter case included, so "Sophia" and
    // "sophia" are different keys. {name} appears only from frame 3 on, the frame that prompts for
    // the name; in an earlier line it would come before the player has entered one. Adjacent
    // literals join with nothing between them, so a piece broken mid-sentence keeps its trailing
    // space, as in "University is " before "about to begin." Frame 0 names backdrop 0, which is a
    // real backdrop number and not the same as naming none.
    static const Chapter chapter{
        .number = 1,
        .title = "A New Start",
        .music = "bgm_possible",
        .tap =
            {
                at(0).backdrop(0).say("story",
                                      "Welcome to Brindlewood! #Tap Anywhere to Continue."),
                at(1).look_chooser("Choose your look. Tap the character to change the current "
                                   "look. Tap Confirm when done."),
                at(2).say("player", "Before we get started... what should everyone call me?"),
                at(3)
                    .prompt_name("Enter your name.")
                    .say("story",
                         "Nice to meet you, {name}. Your first year at Vellmora University is "
                         "about to begin."),
                at(4).say("story",
                          "You wake before the alarm on moving day. Your whole life is packed into "
                          "boxes by the door."),
                at(5).say("story",
                          "Excitement and nerves fight it out in your stomach. Tonight you sleep "
                          "in a college dorm, far from your parents' house."),
                // Two knocks on the door.
                at(6)
                    .sound("sfx_thud")
                    .sound("sfx_thud")
                    .say("story",
                         "Two loud thumps on your bedroom door. Only one person you know knocks "
                         "like that."),
                at(7).say("story",
                          "The door swings open before you can answer. Of course it's Sophia."),
                at(8).say("Sophia",
                          "Morning, {name}. Today's the day. I've been up since five, so you'd "
                          "better be ready."),
                at(9).say("player",
                          "Packed and double-checked. Whether I'm ready is another question."),
                at(10).say("Sophia",
                           "Good, because it's a long drive. I found a personality quiz online to "
                           "keep us busy on the road."),
                at(11).choice("player", "A personality quiz, for the whole drive? That sounds...",
                              {"So Awesome!", "So Lame!"}),
                at(13).say("story",
                           "You hug your parents goodbye on the driveway. Your mom cries, your dad "
                           "pretends he isn't."),
                at(14).backdrop(1).say("story",
                                       "Then you're on the road, you at the wheel and Sophia "
                                       "riding shotgun, heading for the city of Hartridge."),
                at(15).say("Sophia",
                           "Can you believe it? You and me, sharing a dorm at Vellmora University. "
                           "Somebody pinch me."),
                at(16).say("player",
                           "I can't wait. New city, new people... I hope we make some friends."),
                at(17).say("Sophia", "We will, trust me. Enough sappy stuff. Ready for the quiz?"),
                at(18).say(
                    "player",
                    "Ask away. But if it says I'm secretly a potato, it goes out the window."),
                at(19).choice("Sophia", "Question one: what's your favorite food?",
                              {"Pizza!", "Ice Cream!", "Salad!"}),
                at(24).say(
                    "player",
                    "Can I admit something? Now that we're really going, I'm kind of terrified."),
                at(25).say("Sophia",
                           "Relax. Whatever happens, it can't be worse than high school."),
                at(26)
                    .sound("sfx_girl_laugh")
                    .say("story", "You both burst out laughing. She has a point."),
                at(27).backdrop(16).say(
                    "story", "Hours later, the skyline of Hartridge rises ahead of you."),
                at(28).say("player", "It's so much bigger than it looked online."),
                at(29).say("Sophia",
                           "Bigger city, bigger malls. I've already mapped out three of them."),
                at(30).say("player", "We're supposed to be there to study, remember?"),
                at(31).say("Sophia", "Study, sure. In between the parties."),
                at(32).say("Sophia",
                           "And have you seen the boys on campus? I have. Online. Extensively."),
                at(33).say("player",
                           "What if you make a hundred friends in the first week and I'm the one "
                           "standing in the corner?"),
                at(34).say("Sophia",
                           "Look at me, {name}. You're going to be great, and I'll be right there "
                           "with you the whole time."),
                at(35).say("player", "Thanks, Sophia. I needed that."),
                at(36).say("Sophia",
                           "There's the campus. And those must be the dorms, right up ahead."),
                at(37).backdrop(5).say(
                    "story", "You pull up in front of the dorm buildings of Vellmora University."),
                at(38).say("Sophia", "Four years. This is where we live now."),
                at(39).say("player", "It doesn't feel real yet."),
                at(40).say("Sophia",
                           "It will once we've hauled all your boxes up to the room. You get the "
                           "heavy ones."),
                at(41).end_chapter(),
                at(42).open("myroom_chapter_02"),
            },
        // The quiz runs here: each answer's wait ends in the next question.
        .timer =
            {
                at(12).say("Sophia",
                           "Love it or hate it, it's happening. I printed it and everything. Now "
                           "grab that last box. We're leaving in five minutes."),
                at(20).choice("Sophia", "Question two: what kind of guy or girl are you into?",
                              {"Clean Cut", "Rough & Tough", "Emo & Dark"}),
                at(21).choice("Sophia",
                              "Question three: what's your idea of a perfect Friday night?",
                              {"Partying!", "Studying!", "Sleeping!"}),
                at(22).choice(
                    "Sophia",
                    "Last question, and it's a big one: what's your greatest goal in life?",
                    {"Find Love", "Become Rich", "Become Famous"}),
                at(23).say("Sophia",
                           "And the results are in... You're a perfect fit for college life. Told "
                           "you this quiz was a good idea."),
            },
    };
    // The object is static, so the reference stays valid after the return and repeated calls give
    // the same chapter; a caller can hold it without copying the tables. It is const as well: what
    // changes during play, such as the current frame, the chosen look and the player's name, is
    // kept in the store. Putting a frame in the middle means renumbering the later ones in both
    // tables: one added straight after 22 moves 23 in .timer to 24, and 24 to 42 in .tap to 25 to
    // 43.
    return chapter;
}

}  // namespace bw
