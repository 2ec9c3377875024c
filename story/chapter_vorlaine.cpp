// Bonus chapter, Peters quest: Peter finds the player studying late and offers
// the studio's new game. It never saves: "Sure" opens the game's store page and
// the stay-tuned screen, "No thanks" goes on to chapter 35.
#include "runtime/links.h"
#include "story/story.h"

namespace bw {

// Plays a short scene that ends in a two-way choice, where each answer leaves for a different
// screen. The choice in frame 13 sets the code, the timer table gives the player's reply in frame
// 14, and Peter's answer in frame 15 and the exit in frame 16 follow from the same code. Unlike
// the numbered chapters 43 and 44, no frame here calls end_chapter(), so both exits only open a
// screen.
const Chapter& chapter_vorlaine() {
    // With "Sure" the code is 0: frame 14 takes the first reply, frame 15 Peter's first line, and
    // frame 16 opens the link and then the stay-tuned screen. With "No thanks" it is 1 throughout,
    // so the three lists must keep the order of the options. The link call sits in a lambda
    // because this table is built on the first call of the function; a direct call would open the
    // link at that moment and not in frame 16.
    static const Chapter chapter{
        .number = 300,
        .title = "  Peters quest",
        .music = "bgm_calm_night",
        .tap =
            {
                at(0).backdrop(14).say(
                    "story",
                    "It's late, and the library is almost empty. You've read the same paragraph "
                    "five times, and it still hasn't told you anything."),
                at(1).say("player", "Focus. One more page. Then another. Then sleep, maybe."),
                at(2).say("Peter",
                          "Studying at this hour? Your eyes are doing the thing my laptop does "
                          "right before it crashes."),
                at(3).say("story",
                          "Peter swings his backpack onto the table and takes the chair next to "
                          "you, grinning."),
                at(4).say(
                    "player",
                    "A break would be nice. The words stopped making sense about ten minutes ago."),
                at(5).say("Peter",
                          "A break! Then your timing is perfect. Vorlaine is out. As of tonight."),
                at(6).say("Peter",
                          "The Vellmora studio's big new game. I've had a countdown on my phone "
                          "since September, and it finally hit zero."),
                at(7).say("player",
                          "Does it have bones in it? Because I've had enough bones for one night."),
                at(8).say("Peter",
                          "No bones. Well, one skeleton boss, but he's very polite. It's the best "
                          "thing you can do with the next hour, scientifically."),
                at(9).say("player", "Fine, you've got my attention. Where do I get it?"),
                at(10).say("Peter",
                           "Right here. I keep the link on my home screen, next to my calendar, "
                           "where it belongs."),
                at(11).say("story",
                           "Peter slides his phone across the table, the link already open."),
                at(12).say("Peter",
                           "So? One quick look? I'll give you back to your textbook afterward. "
                           "Mostly intact."),
                at(13).choice("story", "Take a break from Brindlewood to try Vorlaine?",
                              {"Sure", "No thanks"}),
                at(15).by_code("Peter",
                               {"Excellent choice. If you love it, rate it. Developers "
                                "live on those stars, and I want a sequel.",
                                "Fair enough. I'll save you a spot in my guild and get back "
                                "to my own notes. Good luck with that paragraph."}),
                if_code(0,
                        {
                            at(16)
                                .act([](ChapterEnv& e) { open_link(e.engine, "vorlaine"); })
                                .open("myroom_staytuned"),
                        }),
                if_code(1, {at(16).open("myroom_chapter_35")}),
            },
        .timer =
            {
                at(14).by_code(
                    "player",
                    {"Sure, why not? One look can't hurt.",
                     "It sounds fun, but I'm buried right now. Ask me again after finals."}),
            },
        .object = "chapter_vorlaine",
        .screen = "myroom_chapter_vorlaine",
        .card = "Bonus Content",
    };
    // The number 300 lies outside the run of story chapters, and the screen is called by a word,
    // so object, screen and card are spelled out here where chapters 43 and 44 leave them at their
    // defaults.
    return chapter;
}

}  // namespace bw
