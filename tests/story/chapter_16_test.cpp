// Chapter 16, Finals Week, played end to end on the real engine.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "platform/number_text.h"
#include "runtime/store.h"
#include "story/story.h"
#include "tests/story/chapter_walk.h"

namespace bw::test {
namespace {

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The grade step of the final exam.
double graded(double score, double gpa) {
    if (score > 90) gpa += 0.05;
    if (score < 87) gpa -= 0.05;
    return std::min(gpa, 4.0);
}

// Four nights of study or play; the response scene of each night is the same
// whatever the answer.
struct Week {
    std::string answers;
    double brains, popularity;
};

const Week kWeeks[] = {
    {"aaaa", 5, 1},
    {"bbbb", 1, 9},
    {"abba", 3, 5},
};

TEST(Chapter16, StudyOrPlayMovesTheStatsAndEveryNightEndsTheSameWay) {
    for (const Week& wk : kWeeks) {
        SCOPED_TRACE("answers " + wk.answers);
        GameDriver g;
        g.open_screen("myroom_chapter_16");
        Walk w = walk_chapter(g, wk.answers);
        expect_card(w, "Chapter 16", "Finals Week", "bgm_possible");
        EXPECT_EQ(w.card["chapter"]["exam_score"], 0);

        ASSERT_EQ(w.presses.size(), 4u);
        EXPECT_EQ(w.choice_frames, (std::vector<int>{6, 9, 13, 19}));
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(w.presses[i]["store"]["notification_message"],
                      wk.answers[i] == 'a' ? "Brains +1" : "Popularity +2")
                << "choice " << i;
        for (const auto& [frame, backdrop] : {std::pair{7, 11}, {10, 3}, {14, 20}, {20, 4}}) {
            EXPECT_EQ(w.backdrop(frame), backdrop) << frame;
            EXPECT_EQ(w.speaker(frame), "story") << frame;
        }
        EXPECT_EQ(w.stat(20, "brains"), wk.brains);
        EXPECT_EQ(w.stat(20, "popularity"), wk.popularity);

        // Two follower gains, each counting the popularity of the week.
        expect_follower_gain(w.at(20), w.at(21));
        expect_follower_gain(w.at(40), w.at(41));

        // The exam counts the brains of the week.
        const double score = w.at(27)["chapter"]["exam_score"].get<double>();
        EXPECT_GE(score, 80 + wk.brains);
        EXPECT_LT(score, 87 + wk.brains);
        EXPECT_EQ(w.sounds_at(32), std::vector<std::string>{"sfx_thud"});
        EXPECT_EQ(w.left["screen"], "myroom_chapter_17");
        expect_saved(g, 17);
    }
}

// The exam with the brains and gpa it is sat with (set just before frame 27).
struct Exam {
    double brains, gpa;
    std::uint64_t seeds;  // how many seeds to sit it with
};

const Exam kExams[] = {
    {1, 3.5, 12},   // 81 up to 88: falls or stays, never rises
    {4, 3.5, 12},   // 84 up to 91: across both thresholds
    {20, 3.5, 2},   // always 100 after the cap
    {13, 3.98, 4},  // above 90: 4, not 4.03
    {30, 4, 2},     // stays at 4
};

TEST(Chapter16, FinalExamHasItsRandomPartItsCapAndItsGradeSteps) {
    for (const Exam& e : kExams) {
        std::set<double> scores;
        for (std::uint64_t seed = 1; seed <= e.seeds; ++seed) {
            SCOPED_TRACE("brains " + std::to_string(e.brains) + ", gpa " + std::to_string(e.gpa) +
                         ", seed " + std::to_string(seed));
            DriverOptions options;
            options.seed = seed * 7919;
            GameDriver g(options);
            g.open_screen("myroom_chapter_16");
            Walk w = walk_chapter(g, "baba", [&](GameDriver& d, int frame) {
                if (frame != 27) return;
                store(d.engine()).brains = e.brains;
                store(d.engine()).gpa = e.gpa;
            });
            const double score = w.at(27)["chapter"]["exam_score"].get<double>();
            scores.insert(score);
            EXPECT_GE(score, std::min(80 + e.brains, 100.0));
            EXPECT_LT(score, 87 + e.brains);
            EXPECT_LE(score, 100);
            EXPECT_DOUBLE_EQ(w.stat(27, "gpa"), e.gpa) << "the score alone moves nothing";

            const double gpa = w.stat(28, "gpa");
            EXPECT_NEAR(gpa, graded(score, e.gpa), 1e-9) << "score " << score;
            EXPECT_LE(gpa, 4);
            EXPECT_TRUE(has(w.line(28), number_text(score) + "%")) << w.line(28);
            EXPECT_TRUE(has(w.line(29), number_text(gpa))) << w.line(29);
            // Nothing after frame 28 touches it; the value shown is the value saved.
            for (const auto& [frame, st] : w.shown) {
                if (frame < 28) continue;
                EXPECT_EQ(st["store"]["gpa"].get<double>(), gpa) << frame;
            }
            EXPECT_DOUBLE_EQ(SettingsFile::load(g.save_file()).get_number("save1", "gpa", -1), gpa);
        }
        if (e.brains >= 20) {
            EXPECT_EQ(scores, std::set<double>{100});
        }
        if (e.seeds >= 12) {
            EXPECT_GT(scores.size(), 6u) << "the random part varies the score";
        }
    }
}

}  // namespace
}  // namespace bw::test
