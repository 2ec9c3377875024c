// Chapter 5, The Hangover, played end to end on the real engine.
#include <gtest/gtest.h>

#include <string>

#include "runtime/store.h"
#include "story/story.h"
#include "tests/story/chapter_walk.h"

namespace bw::test {
namespace {

// Plays chapter 5, which asks nothing, from several starting stats. The chandra_love set
// beforehand decides the line at frame 7, and popularity sets the range of the follower gain seen
// at frame 3. The gain is not a fixed number, so the test measures it from the recorded state and
// then holds the notice, the final store and the save to that same amount.
const std::string kTitle = "The Hangover";
const std::string kMusic = "bgm_party";
constexpr int kEnd = 34;

// Case 0 needs chandra_love above zero: -1 and 0 expect case 1, while 1 and 2 expect case 0.
struct Case {
    const char* name;
    double chandra_love;
    double popularity;
    int line_case;  // frame 7: 0 the Chandra line, 1 the dancing line
};

class Chapter05Plays : public ::testing::TestWithParam<Case> {};

TEST_P(Chapter05Plays, PlaysFromTheCardToChapter6) {
    const Case& c = GetParam();
    GameDriver g;
    store(g.engine()).chandra_love = c.chandra_love;
    store(g.engine()).popularity = c.popularity;
    // Copied before the chapter opens, since the store's own count changes during the walk.
    const double followers = store(g.engine()).followers;
    open_chapter(g, chapter_05(), kTitle, kMusic);
    const Walk w = walk_chapter(g, "");
    const Store& s = store(g.engine());

    for (const Shows& shows : {
             Shows{.frame = 0, .speaker = "story", .backdrop = 19, .music = kMusic},
             Shows{.frame = 2, .speaker = "story", .backdrop = 4, .music = "bgm_calm_night"},
             Shows{.frame = 4, .speaker = "story", .backdrop = 8},
             Shows{.frame = 5, .speaker = "Sophia", .backdrop = 7},
             Shows{.frame = 7, .speaker = "Sophia", .line_case = c.line_case},
             Shows{.frame = 13, .speaker = "story", .backdrop = 9, .music = "bgm_possible"},
             Shows{.frame = 18, .speaker = "William"},
             Shows{.frame = 28, .speaker = "Jacob"},
         })
        expect_shows(w, chapter_05(), shows, s);
    EXPECT_FALSE(w.at(2)["music_loops"].get<bool>()) << "the night track plays once";
    EXPECT_TRUE(w.at(13)["music_loops"].get<bool>());

    // No choice and no wait: every tap shows the next line at once.
    for (int frame = 0; frame <= kEnd; ++frame)
        EXPECT_EQ(current_frame(w.at(frame)), frame + 1) << "frame " << frame;

    // The gain is popularity plus 1 to 5, so a popularity of 26 allows 27 to 31. As an int it
    // prints without decimals, which the exact match with the notice text needs.
    const int gain = static_cast<int>(w.at(3)["store"]["followers"].get<double>() - followers);
    EXPECT_GE(gain, c.popularity + 1);
    EXPECT_LE(gain, c.popularity + 5);
    EXPECT_EQ(w.at(3)["store"]["notification_message"],
              "Gained Followers +" + std::to_string(gain));
    // The end total equals the total at frame 3, so no later frame may change followers.
    EXPECT_EQ(s.followers, followers + gain);

    expect_end_frame(w, g, kEnd, 6);
    EXPECT_EQ(saved(g, "followers"), followers + gain);
    // The chapter reads chandra_love but must save it unchanged.
    EXPECT_EQ(saved(g, "chandra_love"), c.chandra_love);
}

INSTANTIATE_TEST_SUITE_P(ChandraLove, Chapter05Plays,
                         ::testing::Values(Case{"below_zero", -1, 1, 1}, Case{"zero", 0, 1, 1},
                                           Case{"one", 1, 26, 0}, Case{"two", 2, 3, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bw::test
