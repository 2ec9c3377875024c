// Chapter 39, Persistence, played end to end on the real engine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/store.h"
#include "story/story.h"
#include "tests/story/chapter_walk.h"

namespace bw::test {
namespace {

const std::string kTitle = "  Persistence";
const std::string kMusic = "bgm_drama";
// One past 80, the last frame whose line is checked.
constexpr int kEnd = 81;

// The speakers of frames 24 to 28: the hug, or the kiss.
const std::vector<std::string> kVersionSpeakers[] = {
    {"story", "Sophia", "player", "player", "story"},
    {"story", "story", "story", "Sophia", "story"},
};

struct Path {
    std::string answers;  // Sophia at 22, the post at 46
    // Totals at the end. Popularity starts from 1 on a fresh game, so a notice of +3 goes with 4,
    // +2 with 3 and +1 with 2.
    double sophia_friend, sophia_love, popularity;
    const char* sophia_notice;
    const char* post_notice;
};

class Chapter39Paths : public ::testing::TestWithParam<Path> {};

// Sophia's answer and the post are checked in one walk, since the followers gained at 48 depend on
// the popularity the post leaves at 47.
TEST_P(Chapter39Paths, PlaysFromTheCardToChapter40) {
    const Path& p = GetParam();
    GameDriver g;
    store(g.engine()).player_name = "Robin";
    open_chapter(g, chapter_39(), kTitle, kMusic);
    const Walk w = walk_chapter(g, p.answers);
    const Store& s = store(g.engine());
    // "ac" gives sophia 0 and post 2. The first code also selects the row of kVersionSpeakers.
    const int sophia = p.answers[0] - 'a', post = p.answers[1] - 'a';

    for (const Shows& shows : {
             Shows{.frame = 0, .speaker = "story", .backdrop = 22, .music = kMusic},
             Shows{.frame = 1, .speaker = "story"},
             Shows{.frame = 10, .speaker = "story", .backdrop = 18, .music = kMusic},
             Shows{.frame = 19, .speaker = "story", .backdrop = 6, .music = "bgm_calm_night"},
             Shows{.frame = 22, .speaker = "story"},
             Shows{.frame = 23, .speaker = "story", .line_case = sophia, .timer = true},
             Shows{.frame = 29, .speaker = "story", .backdrop = 12},
             Shows{.frame = 45, .speaker = "story", .backdrop = 4},
             Shows{.frame = 46, .speaker = "story"},
             Shows{.frame = 47, .speaker = "story", .line_case = post, .timer = true},
             Shows{.frame = 48, .speaker = "story"},
             Shows{.frame = 49, .speaker = "story", .backdrop = 8, .music = "bgm_possible"},
             Shows{.frame = 51, .speaker = "story", .backdrop = 9},
             Shows{.frame = 52, .speaker = "Adam"},
             Shows{.frame = 72, .speaker = "story", .backdrop = 10},
             Shows{.frame = 80, .speaker = "langley", .music = "bgm_possible"},
         })
        expect_shows(w, chapter_39(), shows, s);
    // Looping is checked by itself because the track's name does not settle it: chapter 43 plays
    // the same bgm_calm_night once.
    EXPECT_TRUE(w.at(19)["music_loops"].get<bool>());
    EXPECT_NE(line_at(w, 52).find("Robin"), std::string::npos) << line_at(w, 52);

    for (int frame = 24; frame <= 28; ++frame)
        EXPECT_EQ(w.at(frame)["chapter"]["character"], kVersionSpeakers[sophia][frame - 24])
            << "frame " << frame;
    // Works in both directions: the kiss must have the player's name at 27 and the hug must not.
    EXPECT_EQ(line_at(w, 27).find("Robin") != std::string::npos, sophia == 1) << line_at(w, 27);

    // Both answers are read one frame after they are given, 22 at 23 and 46 at 47.
    EXPECT_EQ(w.at(23)["store"]["notification_message"], p.sophia_notice);
    EXPECT_EQ(w.at(47)["store"]["notification_message"], p.post_notice);
    EXPECT_EQ(w.at(47)["store"]["popularity"], p.popularity);

    // The gain at 48 counts the popularity the post just raised.
    const double gain =
        w.at(48)["store"]["followers"].get<double>() - w.at(47)["store"]["followers"].get<double>();
    // The gain is drawn by chance, so a range is checked: with popularity 4 it may be 5 to 9, with
    // 2 it may be 3 to 7. Using the popularity from before the post would shift both bounds.
    EXPECT_GE(gain, p.popularity + 1);
    EXPECT_LE(gain, p.popularity + 5);
    // The cast matters: std::to_string on a double would write six decimals, as in "7.000000", and
    // the notice has a whole number.
    EXPECT_EQ(w.at(48)["store"]["notification_message"],
              "Gained Followers +" + std::to_string(static_cast<int>(gain)));
    // One more notice; the ones still rising show the newer text too.
    EXPECT_EQ(w.at(48)["notifications"].get<int>(), w.at(47)["notifications"].get<int>() + 1);

    EXPECT_EQ(s.sophia_friend, p.sophia_friend);
    EXPECT_EQ(s.sophia_love, p.sophia_love);
    expect_end_frame(w, g, kEnd, 40);
    EXPECT_EQ(saved(g, "sophia_friend"), p.sophia_friend);
    EXPECT_EQ(saved(g, "sophia_love"), p.sophia_love);
    EXPECT_EQ(saved(g, "popularity"), p.popularity);
    // 37 is the count before frame 48 adds its gain, so the saved total also shows that nothing
    // else in the chapter changed the followers.
    EXPECT_EQ(saved(g, "followers"), 37 + gain);
}

// The rows take each of the three posts once, worth 3, 2 and 1 popularity, and both answers to
// Sophia. An answer raises friend or love and leaves the other at 0.
INSTANTIATE_TEST_SUITE_P(Answers, Chapter39Paths,
                         ::testing::Values(Path{"aa", 1, 0, 4, "Sophia Friend +1", "Popularity +3"},
                                           Path{"bb", 0, 1, 3, "Sophia love +1", "Popularity +2"},
                                           Path{"ac", 1, 0, 2, "Sophia Friend +1",
                                                "Popularity +1"}),
                         [](const auto& info) { return info.param.answers; });

TEST(Chapter39, TheAnswerToSophiaPicksSixLinesAndTheRestIsShared) {
    GameDriver hug, kiss;
    open_chapter(hug, chapter_39(), kTitle, kMusic);
    open_chapter(kiss, chapter_39(), kTitle, kMusic);
    // Both walks make the same post, so the first letter is the only difference in play and a
    // differing line must come from it.
    const Walk a = walk_chapter(hug, "aa");
    const Walk b = walk_chapter(kiss, "ba");
    for (int frame = 0; frame <= 80; ++frame)
        EXPECT_EQ(line_at(a, frame) != line_at(b, frame), frame >= 23 && frame <= 28)
            << "frame " << frame;
}

}  // namespace
}  // namespace bw::test
