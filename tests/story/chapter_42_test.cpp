// Chapter 42, Timeless, played end to end on the real engine.
#include <gtest/gtest.h>

#include <string>

#include "runtime/store.h"
#include "story/story.h"
#include "tests/story/chapter_walk.h"

namespace bw::test {
namespace {

const std::string kTitle = "   Timeless";
const std::string kMusic = "bgm_calm_night";
// The last line checked is at 42, one frame earlier.
constexpr int kEnd = 43;

class Chapter42Paths : public ::testing::TestWithParam<char> {};

TEST_P(Chapter42Paths, PlaysFromTheCardToChapter43) {
    const int code = GetParam() - 'a';
    GameDriver g;
    // Chosen to make the sum at frame 31 plain: 500 + 10 * 30 = 800. Both must be in place before
    // the chapter is played.
    store(g.engine()).followers = 500;
    store(g.engine()).popularity = 30;
    open_chapter(g, chapter_42(), kTitle, kMusic);
    const Walk w = walk_chapter(g, std::string(1, GetParam()));
    const Store& s = store(g.engine());

    // The order at 17 is the one row that depends on the answer; the other rows hold for all three
    // drinks.
    for (const Shows& shows : {
             Shows{.frame = 0, .speaker = "story", .backdrop = 9, .music = kMusic},
             Shows{.frame = 1, .speaker = "Vicky", .backdrop = 11},
             Shows{.frame = 2, .speaker = "Vicky"},
             Shows{.frame = 3, .speaker = "story", .backdrop = 9, .music = "bgm_possible"},
             Shows{.frame = 5, .speaker = "Lily"},
             Shows{.frame = 12, .speaker = "story", .backdrop = 20},
             Shows{.frame = 15, .speaker = "Cory"},
             Shows{.frame = 16, .speaker = "player"},
             Shows{.frame = 17, .speaker = "Cory", .line_case = code, .timer = true},
             Shows{.frame = 31, .speaker = "Sophia"},
             Shows{.frame = 42, .speaker = "story", .backdrop = 20, .music = "bgm_possible"},
         })
        expect_shows(w, chapter_42(), shows, s);

    // The drink changes nothing but the code and shows no notice.
    EXPECT_EQ(w.at(17)["store"]["temp_choice"], code);
    EXPECT_EQ(w.at(17)["notifications"], 0);
    EXPECT_EQ(w.at(17)["store"]["followers"], 500);
    // The drink's name is read from the store, not written out here, so the test checks that the
    // line repeats the text of the chosen button. Code 2 falls through to choice_c.
    const std::string drink = w.at(17)["store"][code == 0   ? "choice_a"
                                                : code == 1 ? "choice_b"
                                                            : "choice_c"];
    EXPECT_NE(line_at(w, 17).find(drink), std::string::npos) << line_at(w, 17);

    // Frame 31 adds ten times popularity, once, without a notice, and shows the new count.
    EXPECT_EQ(w.at(30)["store"]["followers"], 500);
    // Read right after the 500 at frame 30, which pins the gain to this frame. The 800 left at the
    // end shows that it was not added again.
    EXPECT_EQ(w.at(31)["store"]["followers"], 800);
    EXPECT_EQ(w.at(31)["notifications"], 0);
    EXPECT_NE(line_at(w, 31).find("800"), std::string::npos) << line_at(w, 31);
    EXPECT_EQ(s.followers, 800);
    // Popularity is the factor, not something spent.
    EXPECT_EQ(s.popularity, 30);

    expect_end_frame(w, g, kEnd, 43);
    EXPECT_EQ(saved(g, "followers"), 800);
}

INSTANTIATE_TEST_SUITE_P(Drinks, Chapter42Paths, ::testing::Values('a', 'b', 'c'),
                         [](const auto& info) { return std::string(1, info.param); });

TEST(Chapter42, TapsDuringTheWaitChangeNothing) {
    GameDriver g;
    open_chapter(g, chapter_42(), kTitle, kMusic);
    // If frame 16 is not reached, the press below would have no question to answer, so the test
    // stops here.
    ASSERT_TRUE(g.tap_until_frame(16));
    g.run("tap");
    const std::string order = g.state()["chapter"]["dialogue"];
    // Four taps and five steps are not enough to end the wait: the order must still be on screen
    // with 17 current.
    g.run("press button_choice_b\ntap\ntap\ntap\ntap\nstep 5");
    auto st = g.state();
    EXPECT_EQ(current_frame(st), 17);
    EXPECT_EQ(st["chapter"]["dialogue"], order);
    // The step that ends the wait brings the answer and moves the current frame to 18, though the
    // text is still frame 17's, looked up with code 1 for button b.
    g.run("step 1");
    st = g.state();
    EXPECT_EQ(current_frame(st), 18);
    EXPECT_EQ(st["chapter"]["dialogue"], table_text(chapter_42(), 17, 1, true));
}

}  // namespace
}  // namespace bw::test
