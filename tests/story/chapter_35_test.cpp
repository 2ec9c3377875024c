// Chapter 35, Daydreams, played end to end on the real engine.
#include <gtest/gtest.h>

#include <string>

#include "runtime/store.h"
#include "story/story.h"
#include "tests/story/chapter_walk.h"

namespace bw::test {
namespace {

// Checks a chapter that must leave the player's stats as it found them, whichever answer is given.
// One test per answer walks to the end, compares the recorded frames, and then compares the store
// with a copy taken at the start, using kept_fields to drop what normal play changes. Two more
// tests compare pairs of walks: one varies the answer to find where the lines part and rejoin, the
// other varies the name and stats to show that the text ignores them.
const std::string kTitle = " Daydreams";
const std::string kMusic = "bgm_calm_night";
constexpr int kEnd = 51;

// The store without the story frame, the answer code, the captions and the notice.
nlohmann::json kept_fields(nlohmann::json store) {
    // The store is passed by value, so erasing leaves the caller's copy whole. Any key not listed
    // here counts as something the chapter must not touch.
    for (const char* k : {"current_frame", "temp_choice", "choice_a", "choice_b", "choice_c",
                          "notification_message", "current_chapter"})
        store.erase(k);
    return store;
}

// One answer and the notices expected from it: a raises none, b raises one.
struct Path {
    char answer;
    int notices;         // shown by the press
    const char* notice;  // notification_message after it
};

class Chapter35Paths : public ::testing::TestWithParam<Path> {};

TEST_P(Chapter35Paths, PlaysFromTheCardToChapter36) {
    const Path& p = GetParam();
    GameDriver g;
    // Values set apart from the usual start, so that a reset to defaults during the chapter would
    // not pass as no change.
    store(g.engine()).sophia_friend = 3;
    store(g.engine()).followers = 120;
    open_chapter(g, chapter_35(), kTitle, kMusic);
    // Copied after open_chapter, so whatever opening the chapter sets is part of the baseline.
    const nlohmann::json before = kept_fields(g.state()["store"]);
    const Walk w = walk_chapter(g, std::string(1, p.answer));
    const Store& s = store(g.engine());
    const int code = p.answer - 'a';

    for (const Shows& shows : {
             Shows{.frame = 0, .speaker = "story", .backdrop = 8, .music = kMusic},
             Shows{.frame = 3, .speaker = "story", .backdrop = 9, .music = "bgm_possible"},
             Shows{.frame = 6, .speaker = "William"},
             Shows{.frame = 10, .speaker = "story"},
             Shows{.frame = 11, .speaker = "player", .line_case = code, .timer = true},
             Shows{.frame = 12, .speaker = "William"},
             Shows{.frame = 13, .speaker = "player"},
             Shows{.frame = 14, .speaker = "William"},
             Shows{.frame = 15, .speaker = "story"},
             Shows{.frame = 16, .speaker = "story", .backdrop = 10},
             Shows{.frame = 20, .speaker = "langley"},
             Shows{
                 .frame = 24, .speaker = "story", .backdrop = 12, .music = "bgm_beautiful_mystery"},
             Shows{.frame = 28, .speaker = "Lily"},
             Shows{.frame = 34, .speaker = "Peter"},
             Shows{.frame = 39, .speaker = "player", .backdrop = 0},
             Shows{.frame = 41, .speaker = "Sophia"},
             Shows{.frame = 47, .speaker = "langley", .backdrop = 10, .music = "bgm_possible"},
             Shows{.frame = 50, .speaker = "player"},
         })
        expect_shows(w, chapter_35(), shows, s);
    EXPECT_TRUE(w.at(24)["music_loops"].get<bool>());

    EXPECT_EQ(w.at(11)["store"]["temp_choice"], code);
    // The count is taken at 11, where the answer's line shows, and belongs to a new game, so a
    // notice raised earlier in the chapter would also break it.
    EXPECT_EQ(w.at(11)["notifications"], p.notices);
    EXPECT_EQ(w.at(11)["store"]["notification_message"], p.notice);

    expect_end_frame(w, g, kEnd, 36);
    // Nothing but the chapter changed: not even the notice about Cory.
    EXPECT_EQ(kept_fields(g.state()["store"]), before);
    // The seeded 3 and 120 must come back from the save as well, not just from the live store.
    EXPECT_EQ(saved(g, "sophia_friend"), 3);
    EXPECT_EQ(saved(g, "followers"), 120);
}

INSTANTIATE_TEST_SUITE_P(Answers, Chapter35Paths,
                         ::testing::Values(Path{'a', 0, ""}, Path{'b', 1, "Cory Friend -1"}),
                         [](const auto& info) { return std::string(1, info.param.answer); });

TEST(Chapter35, EachAnswerHasItsOwnTalkWithWilliamAndTheSameDream) {
    GameDriver keep_quiet, tell;
    open_chapter(keep_quiet, chapter_35(), kTitle, kMusic);
    open_chapter(tell, chapter_35(), kTitle, kMusic);
    const Walk a = walk_chapter(keep_quiet, "a");
    const Walk b = walk_chapter(tell, "b");
    // The answers part at 11 and rejoin at 15: frames 11 to 14 must differ and 15 to 50 must
    // match, and a mismatch either way fails.
    for (int frame = 11; frame <= 50; ++frame)
        EXPECT_EQ(line_at(a, frame) != line_at(b, frame), frame <= 14) << "frame " << frame;
}

TEST(Chapter35, NoLineDependsOnTheNameOrTheStats) {
    GameDriver plain, other;
    // A reference into the engine's own store; the values have to be in place before open_chapter
    // for the walk to run on them.
    Store& s = store(other.engine());
    s.player_name = "Zed";
    s.sophia_love = 9;
    s.chris_friend = -4;
    s.brains = 20;
    s.followers = 5000;
    open_chapter(plain, chapter_35(), kTitle, kMusic);
    open_chapter(other, chapter_35(), kTitle, kMusic);
    // Both walks give answer b, which leaves the seeded store as the one difference between them.
    const Walk a = walk_chapter(plain, "b");
    const Walk b = walk_chapter(other, "b");
    // Includes the end frame, unlike the loop in the test above, which stops at 50.
    for (int frame = 0; frame <= kEnd; ++frame)
        EXPECT_EQ(line_at(a, frame), line_at(b, frame)) << "frame " << frame;
}

}  // namespace
}  // namespace bw::test
