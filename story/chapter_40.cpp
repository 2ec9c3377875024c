// Chapter 40, Why so serious: a post from bed, Sophia's plan set for tonight,
// a study evening at the library with Beth, and Sid walking in from the storm.
#include "story/story.h"

namespace bw {

// Builds the script of one evening as a constant table on the first call and hands the same table
// back on each later call. The script is split over two lists that share one numbering: the timer
// list fills 3 and 31, the places the tap list skips, so together they cover 0 to 43 without a gap
// or a repeat. Both of those steps follow a question, and they hold one line per answer, in the
// order the answers were offered. The last two steps end the chapter and open "myroom_chapter_41",
// one number above this chapter.
const Chapter& chapter_40() {
    // Answers and replies are matched by position: in step 2 School is the second option, and the
    // second text of step 3 is the textbook post. Reordering one list without the other pairs an
    // answer with the wrong reply. The commas matter, since the compiler joins adjacent string
    // literals: step 3 spells three texts with six literals, and losing the comma between two
    // texts would still compile but leave only two entries. A literal that breaks off between
    // words also needs its trailing space, or the words run together on screen.
    static const Chapter chapter{
        .number = 40,
        .title = "Why so serious",
        .music = "bgm_possible",
        .tap =
            {
                at(0).backdrop(4).say("story",
                                      "The next evening you're stretched out on your bed, phone in "
                                      "hand, after a long day of classes."),
                at(1).say("story", "Your VoriRovo has been quiet for days. Time to change that."),
                at(2).choice("story", "What do you post about?", {"Summer", "School", "Stalkers"}),
                at(4).say("Sophia",
                          "Permission to come in? I brought cookies, so you know it's serious."),
                at(5).say("player", "Always. Come in."),
                at(6).say("Sophia",
                          "Is that {followers} followers on VoriRovo? What's your secret?"),
                at(7).say("player", "No secret. I just post whatever's on my mind."),
                at(8).say("Sophia",
                          "Well, I have something on my mind. I've been messaging Sid. He thinks I "
                          "want to see him."),
                at(9).say(
                    "story",
                    "Sophia sits down on the edge of your bed. The cookies stay in their box."),
                at(10).say("player", "You've been talking to him? Sophia, that's dangerous."),
                at(11).say("player", "What did he say?"),
                at(12).say("Sophia",
                           "He wants to meet. He might show up tonight. I need your help."),
                at(13).say("player",
                           "Of course I'll help. But I was going to study at the library tonight."),
                at(14).say("player", "Finals are coming, and I'm way behind."),
                at(15).say("Sophia",
                           "The library. That's perfect, actually. Public, lots of exits. I'll "
                           "tell him to meet me there."),
                at(16)
                    .backdrop(14)
                    .music("bgm_calm_night")
                    .say("story",
                         "That night you claim a table on the library's second floor and build a "
                         "wall of notes around yourself."),
                at(17).say("story",
                           "Your phone lights up with a text from Sophia: The plan is on. Stay "
                           "where you are."),
                at(18).say("story",
                           "You highlight a whole page without taking in a word. Then someone "
                           "pulls out the chair across from you."),
                at(19).say("Beth", "Oh! Night shift at the library, you too?"),
                at(20).say("player", "Only when I'm desperate. Which is now."),
                at(21).say("Beth",
                           "Look over there. Adam is studying with Peter. Three nights in a row!"),
                at(22).say("player",
                           "No way. I told him to ask Peter for help. It actually worked."),
                at(23).say("Beth",
                           "Peter says he's not bad, once he stops talking about football."),
                at(24).say(
                    "story",
                    "Across the room, Peter is pointing at a textbook while Adam nods seriously."),
                at(25).say("player", "Good for him. I hope he passes."),
                at(26).say("Beth", "Me too. Well, I'll let you study. Don't let the notes win!"),
                at(27).say("player", "I'll fight them to the last highlighter."),
                at(28).say("Beth", "And don't stay up too late."),
                at(29).say("story",
                           "Beth heads back to Peter's table. You look down at your notes. Now, "
                           "where was I?"),
                at(30).choice("player", "Wait, what was I studying again?",
                              {"Anatomy", "Biology", "Thermodynamics"}),
                at(32).say("story", "You turn back to your books and get to work."),
                at(33)
                    .music("bgm_drama")
                    .say("Sophia",
                         "Good, you're still here. He's coming. I told him to meet me outside at "
                         "nine."),
                at(34).say("player", "Tonight? Right now? Did you call the police?"),
                at(35).say(
                    "Sophia",
                    "I did. Two officers are on their way. We wait inside until they get here."),
                at(36).say("player", "Then stay close to me."),
                at(37).say("Sophia", "I'm not going anywhere."),
                at(38).say("story",
                           "Thunder rolls over campus. Rain begins to hammer against the tall "
                           "library windows."),
                at(39).say("player", "Great. A storm. That's not creepy at all."),
                at(40)
                    .sound("sfx_thud")
                    .say("story",
                         "A heavy knock echoes from the front door. It swings open, and a soaked "
                         "figure steps in out of the rain."),
                at(41).say("Sid", "Sophia? I know you are here. I came for you."),
                at(42).end_chapter(),
                at(43).open("myroom_chapter_41"),
            },
        .timer =
            {
                at(3).by_code("story", {"You snap your wall calendar and post it: Summer is almost "
                                        "here. Who's ready for vacation?",
                                        "You snap the textbook pile on your desk and post it: "
                                        "School stress is real. Send coffee.",
                                        "You post a warning to your followers: Stalkers like Sid "
                                        "are real. Look out for your friends."}),
                at(31).by_code(
                    "player",
                    {"Anatomy? No. Langley's final gets its own nights. This was something else.",
                     "Biology. Of course. Cells, genes, all of it. Let's do this.",
                     "Thermodynamics? I'm not even taking that class."}),
            },
    };
    // The reference stays valid after the return because the table is static and lives until
    // program exit; a plain local would be destroyed here. If two threads make the first call
    // together, one builds the table and the other waits. Callers share this one const object, so
    // whatever changes during play is kept elsewhere, such as the number behind {followers} in
    // step 6, which the text holds only as a placeholder. Steps 40 and 41 have the same words as
    // steps 0 and 1 of chapter 41, but as separate copies, so an edit here needs the same edit
    // there.
    return chapter;
}

}  // namespace bw
