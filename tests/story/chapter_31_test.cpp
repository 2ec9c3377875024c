// Chapter 31, Rainy Days, played end to end on the real engine.
#include <gtest/gtest.h>

#include <string>

#include "runtime/store.h"
#include "story/story.h"
#include "tests/story/chapter_walk.h"

namespace bw::test {
namespace {

// Plays chapter 31, whose choice at frame 26 works without a timer: pressing a button shows the
// reply in the same step. One test pins that press and the quiet steps after it; the other walks
// the chapter to 32 and checks its scenes, the single track and the follower gain at 59. Both run
// for the three answers, which all get the same reply.
const std::string kTitle = " Rainy Days";
const std::string kMusic = "bgm_calm_night";
constexpr int kEnd = 62;

class Chapter31Answers : public ::testing::TestWithParam<char> {};

// No timer handler here: the press's own tap shows the reply at once.
TEST_P(Chapter31Answers, CoryRepliesInTheStepOfThePress) {
    GameDriver g;
    open_chapter(g, chapter_31(), kTitle, kMusic);
    ASSERT_TRUE(g.tap_until_frame(26));
    g.run("tap");
    // The question is on screen here and the current frame is 27; the stats are kept to show that
    // the press changes none.
    const nlohmann::json before = g.state();
    ASSERT_TRUE(has_instance(before, "button_choice_c"));

    g.run(std::string("press button_choice_") + GetParam());
    nlohmann::json st = g.state();
    EXPECT_EQ(current_frame(st), 28);
    EXPECT_EQ(st["chapter"]["character"], "Cory");
    // Case 0 is expected whichever button was pressed, while the code stored below still differs.
    EXPECT_EQ(st["chapter"]["dialogue"], table_text(chapter_31(), 27, 0, false));
    EXPECT_EQ(st["store"]["temp_choice"], GetParam() - 'a');
    EXPECT_EQ(fields(st), fields(before));
    EXPECT_EQ(st["notifications"], 0);
    for (const char* button : {"button_choice_a", "button_choice_b", "button_choice_c"})
        EXPECT_FALSE(has_instance(st, button)) << button;

    // Nothing waits for a timer; the next tap shows frame 28.
    g.run("step 12");
    EXPECT_EQ(current_frame(g.state()), 28);
    EXPECT_EQ(g.state()["chapter"]["dialogue"], st["chapter"]["dialogue"]);
    g.run("tap");
    st = g.state();
    EXPECT_EQ(current_frame(st), 29);
    EXPECT_EQ(st["chapter"]["dialogue"], table_text(chapter_31(), 28, 0, false));
}

TEST_P(Chapter31Answers, PlaysFromTheCardToChapter32) {
    GameDriver g;
    store(g.engine()).player_name = "Robin";
    // With popularity 6 the gain at 59 must lie between 7 and 11.
    store(g.engine()).popularity = 6;
    open_chapter(g, chapter_31(), kTitle, kMusic);
    const Walk w = walk_chapter(g, std::string(1, GetParam()));
    const Store& s = store(g.engine());

    for (const Shows& shows : {
             Shows{.frame = 0, .speaker = "story", .backdrop = 10, .music = kMusic},
             Shows{.frame = 1, .speaker = "langley"},
             Shows{.frame = 7, .speaker = "story", .backdrop = 20},
             Shows{.frame = 22, .speaker = "Cory"},
             Shows{.frame = 26, .speaker = "story"},
             Shows{.frame = 27, .speaker = "Cory", .line_case = 0},
             Shows{.frame = 28, .speaker = "story", .line_case = 0},
             Shows{.frame = 32, .speaker = "Cory"},
             Shows{.frame = 40, .speaker = "story", .backdrop = 12},
             Shows{.frame = 41, .speaker = "Isaac"},
             Shows{.frame = 55, .speaker = "story", .backdrop = 4},
             Shows{.frame = 61, .speaker = "story", .backdrop = 4},
         })
        expect_shows(w, chapter_31(), shows, s);
    EXPECT_NE(w.at(32)["chapter"]["dialogue"].get<std::string>().find("Robin"), std::string::npos);
    // The start track plays throughout, with no sound effect.
    for (const auto& [frame, st] : w.shown) {
        if (frame >= kEnd) continue;
        EXPECT_EQ(st["music"], kMusic) << frame;
        EXPECT_TRUE(w.sounds_at(frame).empty()) << frame;
    }

    // One follower gain at 59.
    const int gain = static_cast<int>(w.at(59)["store"]["followers"].get<double>() - 37);
    EXPECT_GE(gain, 1 + 6);
    EXPECT_LE(gain, 5 + 6);
    EXPECT_EQ(w.at(59)["store"]["notification_message"],
              "Gained Followers +" + std::to_string(gain));
    // The count is still 37 one frame earlier, which ties the gain to frame 59 and rules out an
    // earlier one.
    EXPECT_EQ(w.at(58)["store"]["followers"], 37);

    expect_end_frame(w, g, kEnd, 32);
    EXPECT_EQ(saved(g, "followers"), 37 + gain);
    // Here `left` holds the state after the chapter was left. Answers b and c stored 1 and 2, so
    // for them the zero proves a reset.
    EXPECT_EQ(w.left["store"]["temp_choice"], 0) << "chapter 32 starts with a fresh code";
}

INSTANTIATE_TEST_SUITE_P(Drinks, Chapter31Answers, ::testing::Values('a', 'b', 'c'),
                         [](const auto& info) { return std::string(1, info.param); });

}  // namespace
}  // namespace bw::test
