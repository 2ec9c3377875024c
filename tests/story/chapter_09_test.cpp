// Chapter 9 end to end: the music of the party night, Sophia's dress (both
// answers lead on alike), and Chandra's lines chosen by chandra_love.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/store.h"
#include "tests/story/chapter_walk.h"

namespace bw::test {
namespace {

// Plays chapter 9 with a given answer and starting chandra_love, then tests by comparing the
// recorded walks. Each run has its own driver and must save chapter 10 as the next one, and the
// walk returned outlives that driver. Comparing two runs that differ in one input shows which
// frames depend on it: the dress answer must change nothing from frame 19 on, and chandra_love
// must change frames 30 and 31 alone within the party and after.
Walk play(const std::string& answer, double chandra_love) {
    GameDriver g;
    g.open_screen("myroom_chapter_09");
    bw::store(g.engine()).chandra_love = chandra_love;
    Walk w = walk_chapter(g, answer);
    expect_saved(g, 10);
    return w;
}

TEST(Chapter09, MusicChangesWithTheNight) {
    const Walk w = play("a", 0);
    expect_card(w, "Chapter 09", "The Weekend", "bgm_calm_night");
    struct Scene {
        int first, last;
        const char* music;
    };
    // The ranges cover frames 0 to 45 without a gap, so the party track must start exactly at 20
    // and end after 41.
    for (const Scene& s : {Scene{0, 19, "bgm_possible"}, Scene{20, 41, "bgm_party"},
                           Scene{42, 45, "bgm_beautiful_mystery"}})
        for (int f = s.first; f <= s.last; ++f) EXPECT_EQ(w.music(f), s.music) << "frame " << f;
    const std::vector<std::pair<int, int>> backdrops = {{0, 5}, {1, 8}, {4, 7}, {20, 3}, {45, 24}};
    for (auto [frame, number] : backdrops)
        EXPECT_EQ(w.backdrop(frame), number) << "frame " << frame;
    EXPECT_EQ(w.sounds_at(5), std::vector<std::string>{"sfx_thud"});
    EXPECT_EQ(w.left["screen"], "myroom_chapter_10");
}

TEST(Chapter09, BothAnswersLeadToTheSameNight) {
    struct Answer {
        const char* answer;
        const char* field;
        const char* notice;
    };
    const Walk stunning = play("a", 0);
    const Walk lets_go = play("b", 0);
    // Pairs each walk with what its answer should do. The field name selects the stat to read,
    // which must be 1 after the press.
    for (auto [w, a] : {std::pair{&stunning, Answer{"a", "sophia_love", "Sophia Love +1"}},
                        std::pair{&lets_go, Answer{"b", "sophia_friend", "Sophia Friend +1"}}}) {
        SCOPED_TRACE(a.answer);
        const nlohmann::json& pressed = w->presses[0];
        EXPECT_EQ(pressed["store"][a.field], 1);
        EXPECT_EQ(pressed["store"]["notification_message"], a.notice);
        EXPECT_EQ(pressed["store"]["temp_choice"], 0);  // the answers set no code
        EXPECT_EQ(w->speaker(19), "Sophia");
    }
    for (int f = 19; f <= 45; ++f) {
        EXPECT_EQ(stunning.line(f), lets_go.line(f)) << "frame " << f;
        EXPECT_EQ(stunning.speaker(f), lets_go.speaker(f)) << "frame " << f;
    }
}

// Frames 30 and 31 both take one side: chandra_love above 0 or not.
TEST(Chapter09, ChandraFlirtsOnlyAboveZero) {
    const Walk ordinary = play("b", 0);
    const Walk flirty = play("b", 1);
    for (int f = 20; f <= 44; ++f) {
        // Equality with this flag checks both directions: frames 30 and 31 must differ between the
        // runs, and the other frames must not.
        const bool tested = f == 30 || f == 31;
        EXPECT_EQ(ordinary.line(f) != flirty.line(f), tested) << "frame " << f;
    }
    // Only the words depend on chandra_love; the speakers are the same in both runs.
    for (const Walk* w : {&ordinary, &flirty}) {
        EXPECT_EQ(w->speaker(30), "Chandra");
        EXPECT_EQ(w->speaker(31), "player");
    }
    struct Case {
        double love;
        const Walk* like;
    };
    // Values further from zero must give the same lines as the nearest run: -2 reads like 0, and 3
    // reads like 1. A threshold set at 2, for example, would already fail in the loop above.
    for (const Case& c : {Case{-2, &ordinary}, Case{3, &flirty}}) {
        const Walk w = play("b", c.love);
        EXPECT_EQ(w.line(30), c.like->line(30)) << "chandra_love " << c.love;
        EXPECT_EQ(w.line(31), c.like->line(31)) << "chandra_love " << c.love;
    }
}

}  // namespace
}  // namespace bw::test
