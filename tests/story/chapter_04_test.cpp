// Chapter 4, First Night Out, played end to end on the real engine.
#include <gtest/gtest.h>

#include <string>

#include "runtime/store.h"
#include "story/story.h"
#include "tests/story/chapter_walk.h"

namespace bw::test {
namespace {

// Plays chapter 4 through four pairs of answers, with a fresh driver for each. The first answer
// sets the code that picks the lines of frames 19, 22 and 23, and decides whether popularity or
// brains ends higher. The second decides which of the two chandra stats ends at 1. Checks go from
// the recorded frames to the live store at the end, and last to the saved values.
const std::string kTitle = "First Night Out";
const std::string kMusic = "bgm_possible";
constexpr int kEnd = 44;

// The numbers are end totals, not gains. In "ba" the b gives code 1, popularity 1 and brains 2,
// and the a gives chandra_love 1 and chandra_friend 0.
struct Path {
    std::string answers;  // frame 18, then frame 41
    int code;             // set at frame 18; frame 41 sets none
    double popularity, brains, chandra_love, chandra_friend;
    const char* last_notice;
};

class Chapter04Paths : public ::testing::TestWithParam<Path> {};

TEST_P(Chapter04Paths, PlaysFromTheCardToChapter5) {
    const Path& p = GetParam();
    GameDriver g;
    store(g.engine()).player_name = "Robin";
    open_chapter(g, chapter_04(), kTitle, kMusic);
    const Walk w = walk_chapter(g, p.answers);
    const Store& s = store(g.engine());

    // Frame 42 expects case 0 on every path, even where the stored code is 1, so its line must not
    // be tied to temp_choice. Frames 23 and 24 both name their music because the party track takes
    // over between them.
    for (const Shows& shows : {
             Shows{.frame = 0, .speaker = "story", .backdrop = 7, .music = kMusic},
             Shows{.frame = 18, .speaker = "player"},
             Shows{.frame = 19, .speaker = "player", .line_case = p.code, .timer = true},
             Shows{.frame = 22, .speaker = "Sophia", .line_case = p.code},
             Shows{.frame = 23, .speaker = "story", .music = kMusic, .line_case = p.code},
             Shows{.frame = 24, .speaker = "story", .backdrop = 19, .music = "bgm_party"},
             Shows{.frame = 30, .speaker = "Sophia", .line_case = 0},
             Shows{.frame = 41, .speaker = "player"},
             Shows{.frame = 42,
             .speaker = "story",
             .music = "bgm_party",
             .line_case = 0,
             .timer = true},
         })
        expect_shows(w, chapter_04(), shows, s);
    EXPECT_EQ(w.sounds_at(1), std::vector<std::string>{"sfx_thud"});
    EXPECT_TRUE(w.at(24)["music_loops"].get<bool>());
    EXPECT_NE(w.at(30)["chapter"]["dialogue"].get<std::string>().find("Robin"), std::string::npos);

    // The frame-41 answers set no code: the frame-18 code stays.
    EXPECT_EQ(w.at(42)["store"]["temp_choice"], p.code);
    // By frame 42 the message belongs to the second answer, so it depends on the second letter
    // alone: "aa" and "ba" expect the same text.
    EXPECT_EQ(w.at(42)["store"]["notification_message"], p.last_notice);
    EXPECT_EQ(s.popularity, p.popularity);
    EXPECT_EQ(s.brains, p.brains);
    EXPECT_EQ(s.chandra_love, p.chandra_love);
    EXPECT_EQ(s.chandra_friend, p.chandra_friend);

    expect_end_frame(w, g, kEnd, 5);
    EXPECT_EQ(saved(g, "popularity"), p.popularity);
    EXPECT_EQ(saved(g, "brains"), p.brains);
    EXPECT_EQ(saved(g, "chandra_love"), p.chandra_love);
    EXPECT_EQ(saved(g, "chandra_friend"), p.chandra_friend);
}

INSTANTIATE_TEST_SUITE_P(Answers, Chapter04Paths,
                         ::testing::Values(Path{"aa", 0, 2, 1, 1, 0, "Chandra Love +1"},
                                           Path{"ab", 0, 2, 1, 0, 1, "Chandra Friend +1"},
                                           Path{"ba", 1, 1, 2, 1, 0, "Chandra Love +1"},
                                           Path{"bb", 1, 1, 2, 0, 1, "Chandra Friend +1"}),
                         [](const auto& info) { return info.param.answers; });

}  // namespace
}  // namespace bw::test
