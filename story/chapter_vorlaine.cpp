// Bonus chapter, Peters quest: Peter finds the player studying late and offers
// the studio's new game. It never saves: "Sure" opens the game's store page and
// the stay-tuned screen, "No thanks" goes on to chapter 35.
#include "runtime/links.h"
#include "story/story.h"

namespace bw {

const Chapter& chapter_vorlaine() {
    static const Chapter chapter{
        .number = 300,
        .title = "  Peters quest",
        .music = "bgm_calm_night",
        .tap =
            {
                at(0).backdrop(14).say("story",
                                       "It's late, and the library is almost empty. You've read "
                                       "the same paragraph five times."),
                at(1).say("player", "Focus. Just one more page. Come on, brain."),
                at(2).say("Peter", "Studying this late? You look like you need a break."),
                at(3).say("story", "Peter drops into the chair next to you with a grin."),
                at(4).say("player",
                          "A break sounds amazing right now. Everything is blurring together."),
                at(5).say("Peter", "A break! That reminds me. Vorlaine is out!"),
                at(6).say("Peter",
                          "The newest game from Vellmora. I've been waiting for it all year, "
                          "and it's finally here."),
                at(7).say("player", "I could really use something fun right about now."),
                at(8).say("Peter", "Then you're in luck. It's exactly what you need."),
                at(9).say("player", "Okay, you've got my attention. Where do I get it?"),
                at(10).say("Peter", "Here, I'll show you. I have the link right on my phone."),
                at(11).say("story", "Peter holds up his phone and slides it across the table."),
                at(12).say("Peter", "So what do you say? Want to give it a try?"),
                at(13).choice("story", "Take a break from Brindlewood to try Vorlaine?",
                              {"Sure", "No thanks"}),
                at(15).by_code("Peter",
                               {"Awesome! I hope you love it. Leave a rating if you do, it "
                                "really helps the developer.",
                                "No worries. Back to the books for me too, then. Good luck "
                                "studying!"}),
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
                at(14).by_code("player",
                               {"Sure, why not? I'll give it a try.",
                                "It sounds fun, but I'm way too busy right now. Maybe later."}),
            },
        .object = "chapter_vorlaine",
        .screen = "myroom_chapter_vorlaine",
        .card = "Bonus Content",
    };
    return chapter;
}

}  // namespace bw
