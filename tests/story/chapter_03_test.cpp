// Chapter 3, Friends & Foes, played end to end on the real engine.
#include <gtest/gtest.h>

#include <string>

#include "runtime/store.h"
#include "story/story.h"
#include "tests/story/chapter_walk.h"

namespace bw::test {
namespace {

// Plays chapter 3 once for each answer and checks what was shown, what the store holds and what
// was saved. A fresh driver gets a player name, opens the chapter and is walked with the answer.
// The walk records a state per frame, so early frames can still be checked after the chapter has
// ended. Frame checks read that record, while end totals come from the live store and then from
// the save.
const std::string kTitle = "Friends & Foes";
const std::string kMusic = "bgm_possible";
constexpr int kEnd = 40;

// One answer with its results. The code is both the temp_choice recorded at frame 5 and the line
// case shown there. The two sophia values are end totals, not gains, and they may be negative:
// answer b ends with sophia_love at -1.
struct Path {
    std::string answers;
    int code;
    double sophia_friend, sophia_love;
    const char* notice;
};

class Chapter03Paths : public ::testing::TestWithParam<Path> {};

TEST_P(Chapter03Paths, PlaysFromTheCardToChapter4) {
    const Path& p = GetParam();
    GameDriver g;
    store(g.engine()).player_name = "Robin";
    open_chapter(g, chapter_03(), kTitle, kMusic);
    const Walk w = walk_chapter(g, p.answers);
    // A reference to the live store, read after the walk, so it gives end values; w.at(5) gives
    // the values recorded at frame 5.
    const Store& s = store(g.engine());

    for (const Shows& shows : {
             Shows{.frame = 0, .speaker = "player", .backdrop = 7},
             Shows{.frame = 4, .speaker = "story"},
             Shows{.frame = 5, .speaker = "player", .line_case = p.code, .timer = true},
             Shows{.frame = 8, .speaker = "story", .backdrop = 3},
             Shows{.frame = 9, .speaker = "Alyssa", .line_case = 0},
             Shows{.frame = 14, .speaker = "Peter"},
             Shows{.frame = 28, .speaker = "Adam"},
             Shows{.frame = 38, .speaker = "Lily"},
         })
        expect_shows(w, chapter_03(), shows, s);
    EXPECT_NE(w.at(9)["chapter"]["dialogue"].get<std::string>().find("Robin"), std::string::npos);
    // One track through the whole chapter and not a single sound effect.
    for (const auto& [frame, st] : w.shown) {
        EXPECT_EQ(st["music"], kMusic) << "frame " << frame;
        EXPECT_TRUE(w.sounds_at(frame).empty()) << "frame " << frame;
    }

    EXPECT_EQ(w.at(5)["store"]["temp_choice"], p.code);
    EXPECT_EQ(w.at(5)["store"]["notification_message"], p.notice);
    EXPECT_EQ(s.sophia_friend, p.sophia_friend);
    EXPECT_EQ(s.sophia_love, p.sophia_love);

    expect_end_frame(w, g, kEnd, 4);
    EXPECT_EQ(saved(g, "sophia_friend"), p.sophia_friend);
    EXPECT_EQ(saved(g, "sophia_love"), p.sophia_love);
}

INSTANTIATE_TEST_SUITE_P(Answers, Chapter03Paths,
                         ::testing::Values(Path{"a", 0, 1, 0, "Sophia Friend +1"},
                                           Path{"b", 1, 0, -1, "Sophia Love -1"},
                                           Path{"c", 2, 0, 1, "Sophia Love +1"}),
                         [](const auto& info) { return info.param.answers; });

}  // namespace
}  // namespace bw::test
