// Chapter 29, Taken, played end to end on the real engine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/store.h"
#include "story/story.h"
#include "tests/story/chapter_walk.h"

namespace bw::test {
namespace {

// Plays chapter 29 with its two choices, at frames 38 and 47, and checks speakers, backdrops,
// music and the replies that follow each answer. Both answers go through the same `temp_choice`
// field, so a reply depends on which choice was made last. The chapter is meant to leave the stats
// alone: the state on the title card is kept and compared with the state at the end frame.
const std::string kTitle = "    Taken";
const std::string kMusic = "bgm_calm_night";
constexpr int kEnd = 85;

bool has(const nlohmann::json& st, const std::string& part) {
    return st["chapter"]["dialogue"].get<std::string>().find(part) != std::string::npos;
}

class Chapter29Paths : public ::testing::TestWithParam<std::string> {};

TEST_P(Chapter29Paths, PlaysFromTheCardToChapter30) {
    const std::string answers = GetParam();  // frame 38, then frame 47
    const int ask = answers[0] - 'a';
    const int reply = answers[1] - 'a';
    GameDriver g;
    store(g.engine()).player_name = "Robin";
    // This value is checked again in the save at the end, to show that the chapter leaves it as it
    // was.
    store(g.engine()).sophia_love = 2;
    open_chapter(g, chapter_29(), kTitle, kMusic);
    // A copy taken before the walk; the end state is compared with it once the chapter has played.
    const nlohmann::json card = g.state();
    const Walk w = walk_chapter(g, answers);
    const Store& s = store(g.engine());

    for (const Shows& shows : {
             Shows{.frame = 0, .speaker = "story", .backdrop = 20, .music = kMusic},
             Shows{.frame = 1, .speaker = "Cory"},
             Shows{.frame = 8, .speaker = "story", .backdrop = 31, .music = "bgm_drama"},
             Shows{.frame = 14, .speaker = "player_sophia"},
             Shows{.frame = 18, .speaker = "story", .backdrop = 20, .music = "bgm_rapbeat"},
             Shows{.frame = 31, .speaker = "Anna"},
             Shows{.frame = 38, .speaker = "story"},
             Shows{.frame = 39, .speaker = "player", .line_case = ask, .timer = true},
             Shows{.frame = 40, .speaker = "Anna", .line_case = ask},
             Shows{.frame = 41, .speaker = "player", .line_case = 0},
             Shows{.frame = 42, .speaker = "Anna", .line_case = ask},
             Shows{.frame = 43, .speaker = "story", .backdrop = 31, .music = "bgm_drama"},
             Shows{.frame = 47, .speaker = "story"},
             Shows{.frame = 48, .speaker = "Sophia", .line_case = reply, .timer = true},
             Shows{.frame = 49, .speaker = "Sid", .line_case = reply},
             Shows{.frame = 50, .speaker = "story", .line_case = reply},
             Shows{.frame = 51, .speaker = "Sid", .line_case = 0},
             Shows{.frame = 55, .speaker = "Sid"},
             Shows{.frame = 68, .speaker = "story", .backdrop = 20, .music = "bgm_rapbeat"},
             Shows{.frame = 70, .speaker = "story", .backdrop = 21, .music = kMusic},
             Shows{.frame = 75, .speaker = "story", .backdrop = 31, .music = "bgm_drama"},
             Shows{.frame = 84, .speaker = "Sid"},
         })
        expect_shows(w, chapter_29(), shows, s);
    EXPECT_TRUE(has(w.at(31), "Robin"));
    EXPECT_TRUE(has(w.at(55), "Robin"));
    // The second answer replaces the first answer's code.
    EXPECT_EQ(w.at(42)["store"]["temp_choice"], ask);
    // In the run "ca" the field holds 2 at frame 42 and 0 at frame 50, so a reply that still used
    // the first answer would show here.
    EXPECT_EQ(w.at(50)["store"]["temp_choice"], reply);

    // Neither answer may touch a stat or raise a notice, so the frame after each choice has the
    // same fields as the choice itself.
    for (int k : {38, 47}) {
        EXPECT_EQ(fields(w.at(k + 1)), fields(w.at(k))) << "choice at " << k;
        EXPECT_EQ(w.at(k + 1)["notifications"], 0) << "choice at " << k;
    }

    // Six changes of music after the start track, each from its own frame.
    std::vector<std::string> tracks;
    // A track is added when it differs from the one before, so a run of frames with the same music
    // counts once. The end frame is left out.
    for (const auto& [frame, st] : w.shown)
        if (frame < kEnd && (tracks.empty() || tracks.back() != st["music"]))
            tracks.push_back(st["music"]);
    EXPECT_EQ(tracks, (std::vector<std::string>{kMusic, "bgm_drama", "bgm_rapbeat", "bgm_drama",
                                                "bgm_rapbeat", kMusic, "bgm_drama"}));

    expect_end_frame(w, g, kEnd, 30);
    // The chapter itself changes no stat: the save differs from the start only in the chapter.
    nlohmann::json start = fields(card), end = fields(w.at(kEnd));
    // The chapter number is expected to move on to 30, so it is dropped from both sides before the
    // rest is compared as a whole.
    start.erase("current_chapter");
    end.erase("current_chapter");
    EXPECT_EQ(end, start);
    EXPECT_EQ(saved(g, "sophia_love"), 2);
}

// The pairs cover the three answers at 38 and both at 47; "cb" and "ca" differ in the second
// answer alone.
INSTANTIATE_TEST_SUITE_P(Answers, Chapter29Paths, ::testing::Values("aa", "bb", "cb", "ca"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace bw::test
