// Chapter 25, Boiling Point, played end to end on the real engine.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "runtime/store.h"
#include "story/story.h"
#include "tests/story/chapter_walk.h"

namespace bw::test {
namespace {

const std::string kTitle = "Boiling Point";
const std::string kMusic = "bgm_calm_night";
// The end frame, one past frame 78, the last one the table below checks.
constexpr int kEnd = 79;

// Pins the length of the wait to the step: after nine steps the question still stands, and the
// tenth brings the response. Taps in between must neither shorten nor restart the wait.
TEST(Chapter25, ResponseShowsTenStepsAfterThePressWhateverIsTapped) {
    GameDriver g;
    open_chapter(g, chapter_25(), kTitle, kMusic);
    // A fatal check, since the presses below mean nothing at another frame.
    ASSERT_TRUE(g.tap_until_frame(15));
    g.run("tap");
    // Kept so that the check after nine steps can prove the text has not moved on.
    const std::string question = g.state()["chapter"]["dialogue"];

    g.run("press button_choice_b");
    auto st = g.state();
    EXPECT_EQ(current_frame(st), 16);
    // The answer counts at the press, before its response is shown, and the second button raises
    // love while friend stays at 0.
    EXPECT_EQ(st["store"]["sophia_love"], 1);
    EXPECT_EQ(st["store"]["sophia_friend"], 0);
    EXPECT_EQ(st["store"]["notification_message"], "Sophia Love +1");
    EXPECT_EQ(st["notifications"], 1);

    g.run("tap\nstep 3\ntap\nstep 4");  // nine steps after the press, two of them taps
    st = g.state();
    EXPECT_EQ(current_frame(st), 16);
    EXPECT_EQ(st["chapter"]["dialogue"], question);
    // The tenth step after the press, where the timer runs out.
    g.run("step 1");
    st = g.state();
    EXPECT_EQ(current_frame(st), 17);
    EXPECT_EQ(st["chapter"]["character"], "player");
    // The text is frame 16's response to the second button, although current_frame already reads
    // 17: the counter has moved past the frame on screen.
    EXPECT_EQ(st["chapter"]["dialogue"], table_text(chapter_25(), 16, 1, true));
}

struct Path {
    std::string answers;  // frame 15, then frame 40
    double lily_love;     // set before the chapter opens
    int lily_case;        // the line of frame 23
    double sophia_friend, sophia_love;
    const char* notice;
};

class Chapter25Paths : public ::testing::TestWithParam<Path> {};

// Plays each Path from the title card to the end frame. The looks answer must change Sophia's
// values, while the drink may change only the line and the code.
TEST_P(Chapter25Paths, PlaysFromTheCardToChapter26) {
    const Path& p = GetParam();
    // Turns the letter into the zero-based answer code, so 'a' is 0 and 'c' is 2.
    const int looks = p.answers[0] - 'a';
    const int drink = p.answers[1] - 'a';
    GameDriver g;
    // Stands in for the result of earlier chapters and must be set before the walk, since frame 23
    // chooses its line by it.
    store(g.engine()).lily_love = p.lily_love;
    open_chapter(g, chapter_25(), kTitle, kMusic);
    const Walk w = walk_chapter(g, p.answers);
    const Store& s = store(g.engine());

    for (const Shows& shows : {
             Shows{.frame = 0, .speaker = "story", .backdrop = 11, .music = kMusic},
             Shows{.frame = 2, .speaker = "Vicky"},
             Shows{.frame = 6, .speaker = "player_peter"},
             Shows{.frame = 11, .speaker = "player_peter"},
             Shows{.frame = 13, .speaker = "story", .backdrop = 7, .music = "bgm_possible"},
             Shows{.frame = 15, .speaker = "story"},
             Shows{.frame = 16, .speaker = "player", .line_case = looks, .timer = true},
             Shows{.frame = 17, .speaker = "Sophia", .line_case = looks},
             Shows{.frame = 18, .speaker = "player", .line_case = 0},
             Shows{.frame = 19, .speaker = "story", .backdrop = 12},
             Shows{.frame = 21, .speaker = "Adam"},
             Shows{.frame = 23, .speaker = "story", .line_case = p.lily_case},
             Shows{.frame = 34, .speaker = "story", .backdrop = 20},
             Shows{.frame = 41, .speaker = "Cory", .line_case = drink, .timer = true},
             Shows{.frame = 42, .speaker = "Sophia", .line_case = 0},
             Shows{.frame = 43, .speaker = "story", .music = "bgm_rapbeat"},
             Shows{.frame = 52, .speaker = "Jacob", .music = kMusic},
             Shows{.frame = 66, .speaker = "story", .music = "bgm_drama"},
             Shows{.frame = 78, .speaker = "story", .backdrop = 20, .music = "bgm_drama"},
         })
        expect_shows(w, chapter_25(), shows, s);

    // The looks answer, and the drink that changes nothing but the code.
    EXPECT_EQ(w.at(16)["store"]["notification_message"], p.notice);
    // These are the final values too: after frame 16 nothing in the chapter may change them, as
    // the save check at the end confirms.
    EXPECT_EQ(w.at(16)["store"]["sophia_friend"], p.sophia_friend);
    EXPECT_EQ(w.at(16)["store"]["sophia_love"], p.sophia_love);
    // Compares the store fields across the drink answer, so a stray point or follower gain fails
    // here.
    EXPECT_EQ(fields(w.at(41)), fields(w.at(40)));
    // An older notice may vanish during the wait, so fewer are allowed, but a new one is not.
    EXPECT_LE(w.at(41)["notifications"], w.at(40)["notifications"]);
    EXPECT_EQ(w.at(41)["store"]["temp_choice"], drink);
    // Indexed by the answer code, so the order must match the buttons: "ac" has drink 2 and looks
    // for "Hot Cocoa".
    const char* drinks[] = {"Iced Tea", "Mocha Latte", "Hot Cocoa"};
    EXPECT_NE(w.at(41)["chapter"]["dialogue"].get<std::string>().find(drinks[drink]),
              std::string::npos);
    EXPECT_EQ(s.lily_love, p.lily_love) << "nothing here changes lily_love";

    expect_end_frame(w, g, kEnd, 26);
    EXPECT_EQ(saved(g, "sophia_friend"), p.sophia_friend);
    EXPECT_EQ(saved(g, "sophia_love"), p.sophia_love);
}

// The lily_love values 0 and 1 sit on either side of the switch at frame 23, with -1 and 4 further
// out. The second letters cover all three drinks.
INSTANTIATE_TEST_SUITE_P(Answers, Chapter25Paths,
                         ::testing::Values(Path{"aa", 0, 0, 1, 0, "Sophia Friend +1"},
                                           Path{"bb", 1, 1, 0, 1, "Sophia Love +1"},
                                           Path{"ac", -1, 0, 1, 0, "Sophia Friend +1"},
                                           Path{"ba", 4, 1, 0, 1, "Sophia Love +1"}),
                         [](const auto& info) { return info.param.answers; });

}  // namespace
}  // namespace bw::test
