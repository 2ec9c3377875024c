// Chapter 30, Deliverance, played end to end on the real engine.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "runtime/store.h"
#include "story/story.h"
#include "tests/story/chapter_walk.h"

namespace bw::test {
namespace {

// Plays chapter 30, whose one choice at frame 40 is answered after a timed wait. The first test
// steps through that wait and checks that nothing on screen moves early. The second walks the
// whole chapter for both answers, checks who speaks, where and with which sounds, and then that
// the stats at the end equal those on the title card.
const std::string kTitle = "  Deliverance";
const std::string kMusic = "bgm_calm_night";
constexpr int kEnd = 80;

TEST(Chapter30, AnswerShowsNothingNewUntilTheTimerRunsOut) {
    GameDriver g;
    open_chapter(g, chapter_30(), kTitle, kMusic);
    // The chapter now stands before frame 40, so the next tap shows the question and moves the
    // current frame to 41, where it stays during the wait.
    ASSERT_TRUE(g.tap_until_frame(40));
    g.run("tap");
    const nlohmann::json question = g.state();
    // The two taps inside the wait must have no effect. After them and seven steps the question's
    // text is still there, and one further step lets the timer show frame 41.
    g.run("press button_choice_b\ntap\nstep 4\ntap\nstep 3");
    nlohmann::json st = g.state();
    EXPECT_EQ(current_frame(st), 41);
    EXPECT_EQ(st["chapter"]["character"], question["chapter"]["character"]);
    EXPECT_EQ(st["chapter"]["dialogue"], question["chapter"]["dialogue"]);
    // The buttons go as soon as an answer is pressed, although the text stays, so a second answer
    // cannot be given during the wait.
    EXPECT_FALSE(has_instance(st, "button_choice_a"));
    g.run("step 1");
    st = g.state();
    EXPECT_EQ(current_frame(st), 42);
    EXPECT_EQ(st["chapter"]["character"], "player_sophia");
    g.run("tap");
    // The reply at 42 is looked up with case 1, the code of answer b.
    EXPECT_EQ(g.state()["chapter"]["dialogue"], table_text(chapter_30(), 42, 1, false));
}

class Chapter30Paths : public ::testing::TestWithParam<char> {};

TEST_P(Chapter30Paths, PlaysFromTheCardToChapter31) {
    const int code = GetParam() - 'a';
    GameDriver g;
    store(g.engine()).chris_love = 3;
    // Starting from 900 followers instead of the usual 37 makes a reset to the default visible at
    // the end.
    store(g.engine()).followers = 900;
    open_chapter(g, chapter_30(), kTitle, kMusic);
    const nlohmann::json card = g.state();
    const Walk w = walk_chapter(g, std::string(1, GetParam()));
    const Store& s = store(g.engine());

    for (const Shows& shows : {
             Shows{.frame = 0, .speaker = "story", .backdrop = 7, .music = kMusic},
             Shows{.frame = 8, .speaker = "story", .backdrop = 12},
             Shows{.frame = 11, .speaker = "Alyssa"},
             Shows{.frame = 23, .speaker = "Anna"},
             Shows{.frame = 24, .speaker = "story", .backdrop = 31, .music = "bgm_drama"},
             Shows{.frame = 30, .speaker = "Anna", .backdrop = 12, .music = "bgm_drama"},
             Shows{.frame = 38, .speaker = "story", .backdrop = 31, .music = "bgm_drama"},
             Shows{.frame = 39, .speaker = "Sid"},
             Shows{.frame = 40, .speaker = "story"},
             Shows{.frame = 41, .speaker = "player_sophia", .line_case = code, .timer = true},
             Shows{.frame = 42, .speaker = "Sid", .line_case = code},
             Shows{.frame = 43, .speaker = "Sid", .line_case = 0},
             Shows{.frame = 47, .speaker = "story", .backdrop = 12},
             Shows{.frame = 49, .speaker = "story", .backdrop = 6},
             Shows{.frame = 51, .speaker = "story", .backdrop = 18},
             Shows{.frame = 53, .speaker = "story", .backdrop = 31},
             Shows{.frame = 64, .speaker = "Anna"},
             Shows{.frame = 78, .speaker = "Anna", .backdrop = 31, .music = "bgm_drama"},
         })
        expect_shows(w, chapter_30(), shows, s);
    // Sophia is spoken by the player in the cabin, and by herself after the rescue.
    for (int frame : {27, 41, 56, 58, 61})
        EXPECT_EQ(w.at(frame)["chapter"]["character"], "player_sophia") << frame;
    for (int frame : {75, 77, 79})
        EXPECT_EQ(w.at(frame)["chapter"]["character"], "Sophia") << frame;

    // Frames missing from this map are expected to be silent, so the loop below also catches a
    // sound played at the wrong place.
    const std::map<int, std::vector<std::string>> effects = {
        {10, {"sfx_thud"}},   {47, {"sfx_sirens"}}, {50, {"sfx_sirens"}}, {53, {"sfx_sirens"}},
        {64, {"sfx_sirens"}}, {68, {"sfx_sirens"}}, {71, {"sfx_sirens"}},
    };
    for (const auto& [frame, st] : w.shown) {
        auto it = effects.find(frame);
        EXPECT_EQ(w.sounds_at(frame), it == effects.end() ? std::vector<std::string>{} : it->second)
            << frame;
    }

    // Showing the answer's line stores its code but changes no stat and raises no notice.
    EXPECT_EQ(fields(w.at(41)), fields(w.at(40)));
    EXPECT_EQ(w.at(41)["notifications"], 0);
    EXPECT_EQ(w.at(41)["store"]["temp_choice"], code);

    expect_end_frame(w, g, kEnd, 31);
    nlohmann::json start = fields(card), end = fields(w.at(kEnd));
    start.erase("current_chapter");
    end.erase("current_chapter");
    EXPECT_EQ(end, start) << "the chapter changes no stat";
    EXPECT_EQ(saved(g, "chris_love"), 3);
    EXPECT_EQ(saved(g, "followers"), 900);
}

INSTANTIATE_TEST_SUITE_P(Answers, Chapter30Paths, ::testing::Values('a', 'b'),
                         [](const auto& info) { return std::string(1, info.param); });

}  // namespace
}  // namespace bw::test
