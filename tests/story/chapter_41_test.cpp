// Chapter 41, Finals, played end to end on the real engine.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/number_text.h"
#include "runtime/chapter_object.h"
#include "runtime/store.h"
#include "story/story.h"
#include "tests/story/chapter_walk.h"

namespace bw::test {
namespace {

const std::string kTitle = "    Finals";
const std::string kMusic = "bgm_drama";
constexpr int kEnd = 68;

// The size test must come first: the sizes are unsigned, so a tail longer than the text would wrap
// the subtraction round to a huge position and compare would throw. An empty tail matches any
// text.
bool ends_with(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

class Chapter41Paths : public ::testing::TestWithParam<char> {};

TEST_P(Chapter41Paths, PlaysFromTheCardToChapter42) {
    const int code = GetParam() - 'a';
    GameDriver g;
    // Name and count are set before the opening so that the lines at 34, 55 and 59 can be searched
    // for them.
    store(g.engine()).player_name = "Robin";
    store(g.engine()).followers = 777;
    open_chapter(g, chapter_41(), kTitle, kMusic);
    // No score exists before the exam; the one read at 41 further down was therefore drawn during
    // the walk.
    EXPECT_EQ(g.state()["chapter"]["exam_score"], 0);
    const Walk w = walk_chapter(g, std::string(1, GetParam()));
    const Store& s = store(g.engine());

    // Frames 27 to 32 switch between backdrops 4 and 8 on each tap, so each has its own row;
    // checking the first alone would miss a skipped switch.
    for (const Shows& shows : {
             Shows{.frame = 0, .speaker = "story", .backdrop = 14, .music = kMusic},
             Shows{.frame = 1, .speaker = "Sid"},
             Shows{.frame = 2, .speaker = "story"},
             Shows{.frame = 3, .speaker = "story", .line_case = code, .timer = true},
             Shows{.frame = 4, .speaker = "player", .line_case = code},
             Shows{.frame = 6, .speaker = "Sid", .line_case = code},
             Shows{.frame = 19, .speaker = "Adam"},
             Shows{.frame = 20, .speaker = "Peter"},
             Shows{.frame = 24, .speaker = "story", .backdrop = 31, .music = "bgm_calm_night"},
             Shows{.frame = 27, .speaker = "story", .backdrop = 4},
             Shows{.frame = 28, .speaker = "story", .backdrop = 8},
             Shows{.frame = 29, .speaker = "story", .backdrop = 4},
             Shows{.frame = 30, .speaker = "story", .backdrop = 8},
             Shows{.frame = 31, .speaker = "story", .backdrop = 4},
             Shows{.frame = 32, .speaker = "story", .backdrop = 8, .music = "bgm_possible"},
             Shows{.frame = 34, .speaker = "Beth", .backdrop = 12},
             Shows{.frame = 38, .speaker = "story", .backdrop = 9},
             Shows{.frame = 39, .speaker = "player", .backdrop = 10},
             Shows{.frame = 40, .speaker = "langley"},
             Shows{.frame = 44, .speaker = "story", .backdrop = 19, .music = "bgm_rapbeat"},
             Shows{.frame = 55, .speaker = "Cory"},
             Shows{.frame = 59, .speaker = "Anna"},
             Shows{.frame = 64, .speaker = "story", .backdrop = 5, .music = "bgm_possible"},
             Shows{.frame = 67, .speaker = "story", .backdrop = 5},
         })
        expect_shows(w, chapter_41(), shows, s);

    // The chapter opens on the two lines that closed the one before, without its knock.
    EXPECT_EQ(line_at(w, 0), table_text(chapter_40(), 40, 0, false));
    EXPECT_EQ(line_at(w, 1), table_text(chapter_40(), 41, 0, false));
    // The list starts empty, so a frame other than 15 and 17 must be silent. That includes frame
    // 0, although the same line plays sfx_thud at frame 40 of chapter 40.
    for (int frame = 0; frame <= 67; ++frame) {
        std::vector<std::string> expected;
        if (frame == 15) expected = {"sfx_sirens"};
        if (frame == 17) expected = {"sfx_thud"};
        EXPECT_EQ(w.sounds_at(frame), expected) << "frame " << frame;
    }
    for (int frame : {34, 55, 59})
        EXPECT_NE(line_at(w, frame).find("Robin"), std::string::npos) << line_at(w, frame);
    EXPECT_NE(line_at(w, 59).find("777"), std::string::npos) << line_at(w, 59);
    EXPECT_NE(line_at(w, 67).find("Brindlewood"), std::string::npos) << line_at(w, 67);

    // Brains 1: the score lies from 73.25 up to 74.25 and the gpa falls by 0.38.
    const double score = w.at(41)["chapter"]["exam_score"];
    // Only a range can be checked, since chance adds up to one point here. All of it lies below
    // 79, so the fall in gpa is the same whatever is drawn.
    EXPECT_GE(score, 73.25);
    EXPECT_LT(score, 74.25);
    // Frame 41 draws the score and leaves the gpa at 3.5; frame 42 applies it, 3.5 - 0.38 = 3.12.
    // The order matters to sit(), which steps in between the two.
    EXPECT_DOUBLE_EQ(w.at(41)["store"]["gpa"].get<double>(), 3.5);
    EXPECT_NEAR(w.at(42)["store"]["gpa"].get<double>(), 3.12, 1e-9);
    EXPECT_EQ(w.at(42)["notifications"], 0);

    expect_end_frame(w, g, kEnd, 42);
    EXPECT_NEAR(saved(g, "gpa"), 3.12, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Answers, Chapter41Paths, ::testing::Values('a', 'b'),
                         [](const auto& info) { return std::string(1, info.param); });

TEST(Chapter41, TalkOrHidePicksThreeLinesOnly) {
    GameDriver talk, hide;
    open_chapter(talk, chapter_41(), kTitle, kMusic);
    open_chapter(hide, chapter_41(), kTitle, kMusic);
    const Walk a = walk_chapter(talk, "a");
    const Walk b = walk_chapter(hide, "b");
    // The answer leaves its code in the store, which shows that the two walks really took
    // different branches before their lines are compared.
    EXPECT_EQ(a.at(3)["store"]["temp_choice"], 0);
    EXPECT_EQ(b.at(3)["store"]["temp_choice"], 1);
    for (int frame = 0; frame <= 67; ++frame) {
        // These two lines end in the score and the gpa, which the exam decides and not the answer.
        if (frame == 42 || frame == 43) continue;  // the exam's own chance
        EXPECT_EQ(line_at(a, frame) != line_at(b, frame), frame == 3 || frame == 4 || frame == 6)
            << "frame " << frame;
    }
}

// Sits the exam on a fresh game: brains and gpa set just before frame 41, and
// where given the score put in place of the one frame 41 drew.
struct Sitting {
    // The score that counted, drawn or put in, and the gpa after it was applied.
    double score, gpa;
    std::string result_line, gpa_line;
};
// Leaving out the score keeps the one drawn, which then depends on brains and seed; giving one
// makes the grade steps testable without chance.
Sitting sit(double brains, double gpa, std::optional<double> score = std::nullopt,
            std::uint64_t seed = 0) {
    GameDriver g({.seed = seed});
    g.open_screen("myroom_chapter_41");
    // The "a" answers the chapter's one question on the way. Frame 41 has yet to run, so brains
    // set now still count for the draw.
    reach(g, 41, "a");
    store(g.engine()).brains = brains;
    store(g.engine()).gpa = gpa;
    g.run("tap");
    // Must sit between the two taps: any earlier and the draw at 41 would replace it, any later
    // and frame 42 would have graded the drawn score.
    if (score) running_chapter(g.engine())->exam_score = *score;
    // Read after the replacement, so this holds the given score whenever there is one.
    const double drawn = g.state()["chapter"]["exam_score"];
    EXPECT_DOUBLE_EQ(store(g.engine()).gpa, gpa) << "the score alone moves nothing";
    // Runs frame 42, which changes the gpa and shows the score.
    g.run("tap");
    // The gpa line is left empty because it appears with the next tap.
    Sitting out{drawn, store(g.engine()).gpa, g.state()["chapter"]["dialogue"], ""};
    g.run("tap");
    out.gpa_line = g.state()["chapter"]["dialogue"];
    return out;
}

struct Draw {
    double brains;
    // The upper bound is excluded, so a score with a single possible value needs a sliver above
    // it: exactly 73 is written as 73 to 73.000001.
    double low, high;  // the score lies in [low, high)
    int seeds;
};

TEST(Chapter41, TheScoreComesFromBrainsAndChanceUpToOneHundred) {
    // The bounds fit 73 plus a quarter of brains, plus chance of up to brains, cut at 100. Brains
    // 12 gives 76 up to 88; 22 gives 78.5 up to 100.5, cut to 100; 200 starts at 123 and is thus
    // always 100.
    for (const Draw& d : {Draw{0, 73, 73.000001, 2}, Draw{1, 73.25, 74.25, 6}, Draw{12, 76, 88, 12},
                          Draw{22, 78.5, 100.000001, 6}, Draw{200, 100, 100.000001, 3}}) {
        std::set<double> scores;
        for (int seed = 1; seed <= d.seeds; ++seed) {
            SCOPED_TRACE("brains " + std::to_string(d.brains) + ", seed " + std::to_string(seed));
            // Each pass plays a new game under its own seed, 7919, 15838 and so on, so the scores
            // in a row can differ.
            const Sitting s = sit(d.brains, 3.5, std::nullopt, 7919u * seed);
            scores.insert(s.score);
            EXPECT_GE(s.score, d.low);
            EXPECT_LT(s.score, d.high);
            EXPECT_TRUE(ends_with(s.result_line, number_text(s.score) + "%")) << s.result_line;
            EXPECT_TRUE(ends_with(s.gpa_line, number_text(s.gpa) + ".")) << s.gpa_line;
        }
        // Holds for the row with brains 12 alone. Its twelve seeds must give at least seven
        // different scores; rows with a fixed score could not pass this.
        if (d.seeds >= 12) {
            EXPECT_GT(scores.size(), 6u) << "chance varies the score";
        }
    }
}

struct Grade {
    double score, gpa_before, gpa_after;
};

// Every row that holds is applied; then the gpa is capped at 4, with no floor.
TEST(Chapter41, GradeStepsAtTheirEdgesAndTheCap) {
    // The steps add up. Below 83 costs 0.10, below 81 a further 0.13 and below 79 a further 0.15,
    // so 78.99 loses 0.38. At the top, 92 gains 0.34 and 92.01 gains 0.49, so that edge itself is
    // left out. The last two rows show the cap, 3.8 + 0.49 cut to 4, and a gpa allowed below zero,
    // 0.2 - 0.38 = -0.18.
    for (const Grade& c : {
             Grade{100, 3.5, 3.99},
             Grade{92.01, 3.0, 3.49},
             Grade{92, 3.0, 3.34},
             Grade{90, 3.0, 3.21},
             Grade{88, 3.0, 3.10},
             Grade{86, 3.0, 3.05},
             Grade{84, 3.0, 3.0},
             Grade{83, 3.0, 3.0},
             Grade{82.99, 3.0, 2.90},
             Grade{81, 3.0, 2.90},
             Grade{80.99, 3.0, 2.77},
             Grade{79, 3.0, 2.77},
             Grade{78.99, 3.0, 2.62},
             Grade{95, 3.8, 4.0},
             Grade{70, 0.2, -0.18},
         }) {
        SCOPED_TRACE("score " + std::to_string(c.score) + ", gpa " + std::to_string(c.gpa_before));
        // Brains are of no account here, since the given score replaces the drawn one.
        const Sitting s = sit(1, c.gpa_before, c.score);
        EXPECT_NEAR(s.gpa, c.gpa_after, 1e-9);
        EXPECT_TRUE(ends_with(s.result_line, number_text(c.score) + "%")) << s.result_line;
        EXPECT_TRUE(ends_with(s.gpa_line, number_text(s.gpa) + ".")) << s.gpa_line;
    }
}

}  // namespace
}  // namespace bw::test
