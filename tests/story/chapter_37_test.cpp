// Chapter 37, The Wreck, played end to end on the real engine.
#include <gtest/gtest.h>

#include <string>

#include "runtime/store.h"
#include "story/story.h"
#include "tests/story/chapter_walk.h"

namespace bw::test {
namespace {

// Plays the chapter once for each of its two answers and follows how the choice at 15 affects the
// stats, the notices and the followers. The walk test seeds known stats, then checks the recorded
// frames, the answer's effect at 16, the follower gain that just one answer brings at 17, and the
// saved values. A second test compares the two walks to find which lines differ. The last test
// taps all through the wait after the press, to show that the timer decides when the response
// appears.
const std::string kTitle = "  The Wreck";
const std::string kMusic = "bgm_calm_night";
constexpr int kEnd = 63;

// One answer with the stats it must leave. Each answer raises one stat and must leave the other as
// seeded: a moves brains from 4 to 5, b moves popularity from 3 to 5.
struct Path {
    char answer;
    double brains, popularity;  // after the answer, from 4 and 3
    const char* notice;
    bool gains;  // the follower gain at 17
};

class Chapter37Paths : public ::testing::TestWithParam<Path> {};

TEST_P(Chapter37Paths, PlaysFromTheCardToChapter38) {
    const Path& p = GetParam();
    GameDriver g;
    // Bound by reference, so these assignments reach the engine's store; a copy would leave the
    // chapter on its default stats.
    Store& start = store(g.engine());
    start.player_name = "Robin";
    start.brains = 4;
    start.popularity = 3;
    start.followers = 200;
    open_chapter(g, chapter_37(), kTitle, kMusic);
    const Walk w = walk_chapter(g, std::string(1, p.answer));
    const Store& s = store(g.engine());
    const int code = p.answer - 'a';

    for (const Shows& shows : {
             Shows{.frame = 0, .speaker = "story", .backdrop = 14, .music = kMusic},
             Shows{.frame = 3, .speaker = "Beth"},
             Shows{.frame = 10, .speaker = "Beth"},
             Shows{.frame = 15, .speaker = "story"},
             Shows{.frame = 16, .speaker = "story", .line_case = code, .timer = true},
             Shows{.frame = 17, .speaker = "player"},
             Shows{.frame = 18, .speaker = "story"},
             Shows{.frame = 19, .speaker = "story", .backdrop = 3, .music = kMusic},
             Shows{.frame = 21, .speaker = "story", .backdrop = 12, .music = "bgm_drama"},
             Shows{.frame = 26, .speaker = "Alyssa"},
             Shows{.frame = 30, .speaker = "story", .backdrop = 6},
             Shows{.frame = 33, .speaker = "story", .backdrop = 16},
             Shows{.frame = 38, .speaker = "story", .backdrop = 23},
             Shows{.frame = 53, .speaker = "story", .backdrop = 20},
             Shows{.frame = 54, .speaker = "William", .backdrop = 20},
             Shows{.frame = 55, .speaker = "player", .backdrop = 23},
             Shows{.frame = 62, .speaker = "Alyssa", .backdrop = 23, .music = "bgm_drama"},
         })
        expect_shows(w, chapter_37(), shows, s);
    // The name is seeded so that these two lines can be searched for it.
    EXPECT_NE(line_at(w, 10).find("Robin"), std::string::npos) << line_at(w, 10);
    EXPECT_NE(line_at(w, 54).find("Robin"), std::string::npos) << line_at(w, 54);

    EXPECT_EQ(w.at(16)["store"]["notification_message"], p.notice);
    EXPECT_EQ(w.at(16)["store"]["brains"], p.brains);
    // Read at 16, one frame before the followers, so the raised popularity is in place when the
    // gain is worked out.
    EXPECT_EQ(w.at(16)["store"]["popularity"], p.popularity);

    // Only the VoriRovo break gains followers, with the raised popularity; the
    // answer's notice, still rising, shows the newer text too.
    const double gain = w.at(17)["store"]["followers"].get<double>() - 200;
    if (p.gains) {
        // For answer b the popularity is already 5, so the gain must lie between 6 and 10. Working
        // from the old 3 would give 4 to 8.
        EXPECT_GE(gain, p.popularity + 1);
        EXPECT_LE(gain, p.popularity + 5);
        EXPECT_EQ(w.at(17)["store"]["notification_message"],
                  "Gained Followers +" + std::to_string(static_cast<int>(gain)));
        // Two notices by now: one for the answer at 16 and one for the gain at 17.
        EXPECT_EQ(w.at(17)["notifications"], 2);
    } else {
        // Answer a brings no followers, so its own notice is still the latest text and the only
        // one counted.
        EXPECT_EQ(gain, 0);
        EXPECT_EQ(w.at(17)["store"]["notification_message"], p.notice);
        EXPECT_EQ(w.at(17)["notifications"], 1);
    }
    // No other frame may change the total: it ends at 200 plus the gain seen at 17, which is plain
    // 200 for answer a.
    EXPECT_EQ(s.followers, 200 + gain);

    expect_end_frame(w, g, kEnd, 38);
    EXPECT_EQ(saved(g, "brains"), p.brains);
    EXPECT_EQ(saved(g, "popularity"), p.popularity);
    EXPECT_EQ(saved(g, "followers"), 200 + gain);
}

INSTANTIATE_TEST_SUITE_P(Answers, Chapter37Paths,
                         ::testing::Values(Path{'a', 5, 3, "Brains +1", false},
                                           Path{'b', 4, 5, "Popularity +2", true}),
                         [](const auto& info) { return std::string(1, info.param.answer); });

TEST(Chapter37, TheBreakPicksTwoLinesAndTheEveningIsTheSame) {
    GameDriver paper, phone;
    open_chapter(paper, chapter_37(), kTitle, kMusic);
    open_chapter(phone, chapter_37(), kTitle, kMusic);
    const Walk a = walk_chapter(paper, "a");
    const Walk b = walk_chapter(phone, "b");
    // Starts at 16, the first line after the choice. Only 16 and 17 may differ, and they must;
    // from 18 on the two walks have to match.
    for (int frame = 16; frame <= 62; ++frame)
        EXPECT_EQ(line_at(a, frame) != line_at(b, frame), frame == 16 || frame == 17)
            << "frame " << frame;
}

TEST(Chapter37, TapsDuringTheWaitLeaveTheResponseToTheTimer) {
    GameDriver g;
    open_chapter(g, chapter_37(), kTitle, kMusic);
    // Stops the test if the frame is never reached, since the press below needs the question that
    // the next tap brings up.
    ASSERT_TRUE(g.tap_until_frame(15));
    g.run("tap");
    const std::string question = g.state()["chapter"]["dialogue"];
    g.run("press button_choice_b");
    // Each tap takes one step of the wait, so nine taps use up all but the last. Checking after
    // each one shows the tap at which a response came too early.
    for (int i = 0; i < 9; ++i) {
        g.run("tap");
        auto st = g.state();
        ASSERT_EQ(current_frame(st), 16) << "tap " << i;
        EXPECT_EQ(st["chapter"]["dialogue"], question) << "tap " << i;
    }
    g.run("step 1");
    auto st = g.state();
    EXPECT_EQ(current_frame(st), 17);
    // The counter has moved on to 17, but the line on screen is row 16's timer line for case 1,
    // button b.
    EXPECT_EQ(st["chapter"]["dialogue"], table_text(chapter_37(), 16, 1, true));
    // This test seeds nothing, so 37 is the starting count.
    EXPECT_EQ(st["store"]["followers"], 37) << "the gain waits for the tap at 17";
}

}  // namespace
}  // namespace bw::test
