// Chapter 24, Shameless, played end to end on the real engine: the post, the
// first quiz of the semester and its grade, Sid's gift, and Lily's visit, whose
// answer the next chapter reads from the save.
#include <gtest/gtest.h>

#include <algorithm>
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

const std::string kTitle = "  Shameless";
const std::string kMusic = "bgm_calm_night";
constexpr int kEnd = 70;

// The quiz's grade step: each test on its own, then the cap at 4.
double graded(double score, double gpa) {
    if (score > 94) gpa += 0.03;
    if (score > 90) gpa += 0.03;
    if (score < 89) gpa -= 0.03;
    if (score < 88) gpa -= 0.03;
    return std::min(gpa, 4.0);
}

// The post (frame 6), the answer to Lily (frame 61), and the values from before.
struct Path {
    std::string answers;
    double isaac_love, sophia_love;
    int post_code, lily_code;
    double popularity, lily_friend, lily_love;
};

void PrintTo(const Path& p, std::ostream* os) {
    *os << p.answers;
}

class Chapter24Paths : public ::testing::TestWithParam<Path> {};

TEST_P(Chapter24Paths, PlaysFromTheCardToChapter25) {
    const Path& p = GetParam();
    GameDriver g;
    store(g.engine()).player_name = "Robin";
    store(g.engine()).isaac_love = p.isaac_love;
    store(g.engine()).sophia_love = p.sophia_love;
    open_chapter(g, chapter_24(), kTitle, kMusic);
    EXPECT_EQ(g.state()["chapter"]["exam_score"], 0);
    const Walk w = walk_chapter(g, p.answers);
    const Store& s = store(g.engine());

    const int jealous = p.sophia_love > 1 ? 1 : 0;
    for (const Shows& shows : {
             Shows{.frame = 0, .speaker = "story", .backdrop = 20, .music = kMusic},
             Shows{.frame = 6, .speaker = "story"},
             Shows{.frame = 7, .speaker = "story", .line_case = p.post_code, .timer = true},
             Shows{.frame = 8, .speaker = "player"},
             Shows{.frame = 9, .speaker = "story"},
             Shows{.frame = 10, .speaker = "Isaac"},
             Shows{.frame = 11, .speaker = "player"},
             Shows{.frame = 23, .speaker = "player", .backdrop = 20, .music = kMusic},
             Shows{.frame = 24, .speaker = "story", .backdrop = 10, .music = "bgm_possible"},
             Shows{.frame = 25, .speaker = "langley"},
             Shows{.frame = 32, .speaker = "story", .backdrop = 10, .music = "bgm_possible"},
             Shows{.frame = 33, .speaker = "story", .backdrop = 7, .music = kMusic},
             Shows{.frame = 42, .speaker = "player", .line_case = jealous},
             Shows{.frame = 45, .speaker = "story"},
             Shows{.frame = 48, .speaker = "Lily", .line_case = 0},
             Shows{.frame = 61, .speaker = "story"},
             Shows{.frame = 62, .speaker = "story", .line_case = p.lily_code, .timer = true},
             Shows{.frame = 69, .speaker = "story", .backdrop = 7, .music = kMusic},
         })
        expect_shows(w, chapter_24(), shows, s);
    EXPECT_TRUE(w.at(24)["music_loops"].get<bool>());
    EXPECT_TRUE(w.at(33)["music_loops"].get<bool>());
    EXPECT_EQ(w.sounds_at(45), std::vector<std::string>{"sfx_thud"});

    // The post: its code picks frame 7's line, and frame 8 gains followers
    // with the popularity the answer left.
    EXPECT_EQ(w.at(7)["store"]["temp_choice"], p.post_code);
    EXPECT_EQ(w.at(7)["store"]["popularity"], p.popularity);
    const int gain =
        w.at(8)["store"]["followers"].get<int>() - w.at(7)["store"]["followers"].get<int>();
    EXPECT_GE(gain, p.popularity + 1);
    EXPECT_LE(gain, p.popularity + 5);
    EXPECT_EQ(w.at(8)["store"]["notification_message"],
              "Gained Followers +" + std::to_string(gain));

    // Isaac's greeting names the player only while isaac_love is 0 or less.
    EXPECT_EQ(has(w.at(10), "Robin"), p.isaac_love <= 0) << w.at(10)["chapter"];

    // With brains at its start value the quiz scores 76 up to 86 and costs 0.06.
    const double score = w.at(27)["chapter"]["exam_score"];
    EXPECT_GE(score, 76);
    EXPECT_LT(score, 86);
    EXPECT_DOUBLE_EQ(w.at(27)["store"]["gpa"].get<double>(), 3.5);
    EXPECT_TRUE(has(w.at(28), number_text(score) + "%")) << w.at(28)["chapter"];
    EXPECT_NEAR(w.at(28)["store"]["gpa"].get<double>(), 3.44, 1e-9);
    EXPECT_TRUE(has(w.at(29), "3.44")) << w.at(29)["chapter"];
    for (int frame = 28; frame <= kEnd; ++frame)
        EXPECT_NEAR(w.at(frame)["store"]["gpa"].get<double>(), 3.44, 1e-9) << "frame " << frame;

    // Lily's visit follows the answer of frame 61, whatever the post's code was.
    EXPECT_EQ(w.at(62)["store"]["temp_choice"], p.lily_code);
    EXPECT_EQ(speakers(w, 63, 69), (std::vector<std::string>{"Lily", "player", "story", "Lily",
                                                             "story", "player", "story"}));
    EXPECT_EQ(has(w.at(63), "Robin"), p.lily_code == 1) << w.at(63)["chapter"];
    EXPECT_TRUE(has(w.at(69), p.lily_code == 0 ? "Lily leaves" : "bedroom")) << w.at(69)["chapter"];
    EXPECT_EQ(w.at(62)["store"]["notification_message"],
              p.lily_code == 0 ? "Lily Friend +1" : "Lily Love +1");

    EXPECT_EQ(s.popularity, p.popularity);
    EXPECT_EQ(s.lily_friend, p.lily_friend);
    EXPECT_EQ(s.lily_love, p.lily_love);
    expect_end_frame(w, g, kEnd, 25);
    EXPECT_EQ(saved(g, "popularity"), p.popularity);
    EXPECT_EQ(saved(g, "lily_friend"), p.lily_friend);
    EXPECT_EQ(saved(g, "lily_love"), p.lily_love);
    EXPECT_NEAR(saved(g, "gpa"), 3.44, 1e-9);
    EXPECT_EQ(saved(g, "followers"), s.followers);
}

INSTANTIATE_TEST_SUITE_P(Answers, Chapter24Paths,
                         ::testing::Values(
                             // School, Comfort
                             Path{"aa", 0, 1, 0, 0, 1, 1, 0},
                             // Love, Flirt
                             Path{"bb", 1, 2, 1, 1, 2, 0, 1},
                             // Latte, Comfort
                             Path{"ca", -1, 0, 2, 0, 2, 1, 0},
                             // Latte, Flirt
                             Path{"cb", 3, 5, 2, 1, 2, 0, 1}),
                         [](const auto& info) { return info.param.answers; });

// Taps on to frame 28 (the quiz scored, not yet graded), answering with the first button.
void to_the_grade(GameDriver& g) {
    for (int k = 0; k < 100 && current_frame(g.state()) != 28; ++k) {
        if (has_instance(g.state(), "button_choice_a"))
            g.run("press button_choice_a\nstep 10");
        else
            g.run("tap");
    }
    ASSERT_EQ(current_frame(g.state()), 28);
}

// The random part of the score, its cap at 100 and the cap of gpa at 4, with
// brains and gpa as earlier chapters left them.
TEST(Chapter24, QuizScoreFollowsBrainsAndMovesGpa) {
    struct Quiz {
        double brains, gpa;
        int seeds;
    };
    for (const Quiz& q : {Quiz{1, 3.5, 8}, Quiz{10, 3.5, 12}, Quiz{12, 2.9, 8}, Quiz{25, 3.5, 2},
                          Quiz{16, 3.98, 3}, Quiz{40, 4, 2}}) {
        std::set<double> scores;
        for (int seed = 1; seed <= q.seeds; ++seed) {
            SCOPED_TRACE("brains " + std::to_string(q.brains) + ", gpa " + std::to_string(q.gpa) +
                         ", seed " + std::to_string(seed));
            DriverOptions options;
            options.seed = static_cast<std::uint64_t>(seed) * 104729;
            GameDriver g(options);
            store(g.engine()).brains = q.brains;
            store(g.engine()).gpa = q.gpa;
            open_chapter(g, chapter_24(), kTitle, kMusic);
            const Walk w = walk_chapter(g, "ab");
            const double score = w.at(27)["chapter"]["exam_score"];
            scores.insert(score);
            EXPECT_GE(score, std::min(75 + q.brains, 100.0));
            EXPECT_LT(score, 85 + q.brains);
            EXPECT_LE(score, 100);
            const double gpa = w.at(28)["store"]["gpa"];
            EXPECT_NEAR(gpa, graded(score, q.gpa), 1e-9) << "score " << score;
            EXPECT_LE(gpa, 4);
            EXPECT_TRUE(has(w.at(29), number_text(gpa))) << w.at(29)["chapter"];
            EXPECT_NEAR(saved(g, "gpa"), gpa, 1e-9);
        }
        if (q.brains >= 25) {
            EXPECT_EQ(scores, std::set<double>{100});
        }
        if (q.seeds >= 8) {
            EXPECT_GT(scores.size(), 4u) << "the random part varies the score";
        }
    }
}

// Scores on and around the thresholds, graded by frame 28 as the quiz left them.
TEST(Chapter24, GradeStepsAtTheThresholds) {
    struct Grade {
        double score, gpa, after;
        const char* shown;  // the line of frame 29
    };
    for (const Grade& c :
         {Grade{94.5, 3.5, 3.56, "3.56"}, Grade{94, 3.5, 3.53, "3.53"},
          Grade{90.2, 3.5, 3.53, "3.53"}, Grade{90, 3.5, 3.5, "3.50"}, Grade{89, 3.5, 3.5, "3.50"},
          Grade{88.5, 3.5, 3.47, "3.47"}, Grade{88, 3.5, 3.47, "3.47"},
          Grade{87.9, 3.5, 3.44, "3.44"}, Grade{95, 3.98, 4, "4"}, Grade{91, 4, 4, "4"},
          Grade{76, 0.04, -0.02, "-0.02"}}) {
        SCOPED_TRACE("score " + std::to_string(c.score) + ", gpa " + std::to_string(c.gpa));
        GameDriver g;
        open_chapter(g, chapter_24(), kTitle, kMusic);
        to_the_grade(g);
        running_chapter(g.engine())->exam_score = c.score;
        store(g.engine()).gpa = c.gpa;

        g.run("tap");
        nlohmann::json st = g.state();
        EXPECT_NEAR(st["store"]["gpa"].get<double>(), c.after, 1e-9);
        EXPECT_TRUE(has(st, number_text(c.score) + "%")) << st["chapter"];
        g.run("tap");
        st = g.state();
        EXPECT_TRUE(has(st, c.shown)) << st["chapter"];
        // No later frame grades again.
        const Walk w = walk_chapter(g, "a");
        EXPECT_NEAR(w.at(kEnd)["store"]["gpa"].get<double>(), c.after, 1e-9);
        EXPECT_NEAR(saved(g, "gpa"), c.after, 1e-9);
    }
}

// Continue with the saved chapter 24 plays the quiz again: a new score, graded
// on the gpa the first play left.
TEST(Chapter24, PlayingItAgainGradesANewQuiz) {
    GameDriver g;
    store(g.engine()).brains = 10;
    open_chapter(g, chapter_24(), kTitle, kMusic);
    const Walk first = walk_chapter(g, "aa");
    open_chapter(g, chapter_24(), kTitle, kMusic);
    EXPECT_EQ(g.state()["chapter"]["exam_score"], 0);
    const Walk second = walk_chapter(g, "aa");

    const double held = first.at(28)["store"]["gpa"];
    const double score = second.at(27)["chapter"]["exam_score"];
    EXPECT_NE(score, first.at(27)["chapter"]["exam_score"].get<double>());
    EXPECT_NEAR(second.at(28)["store"]["gpa"].get<double>(), graded(score, held), 1e-9);
    EXPECT_EQ(saved(g, "lily_friend"), 2) << "each play's answers count";
}

// Frames 7 and 62 stand in the timer handler only: taps in the waits do nothing.
TEST(Chapter24, TapsDuringTheResponseWaitsChangeNothing) {
    GameDriver g;
    open_chapter(g, chapter_24(), kTitle, kMusic);
    for (int choice : {6, 61}) {
        SCOPED_TRACE("choice at " + std::to_string(choice));
        for (int k = 0; k < 100 && current_frame(g.state()) != choice; ++k) g.run("tap");
        g.run("tap\npress button_choice_b");
        const nlohmann::json pressed = g.state();
        g.run("tap\ntap");
        EXPECT_EQ(current_frame(g.state()), choice + 1);
        EXPECT_EQ(g.state()["chapter"]["dialogue"], pressed["chapter"]["dialogue"]);
        g.run("step 8");
        EXPECT_EQ(current_frame(g.state()), choice + 2);
    }
}

// The answer to Lily reaches the save, and chapter 25, continued from the main
// menu, tells the two paths apart by lily_love.
TEST(Chapter24, TheAnswerToLilyCarriesIntoChapter25) {
    std::vector<std::string> lines;
    for (const char* answers : {"aa", "ab"}) {
        SCOPED_TRACE(answers);
        const std::string dir = fresh_dir();
        {
            GameDriver g(DriverOptions{.save_dir = dir});
            open_chapter(g, chapter_24(), kTitle, kMusic);
            walk_chapter(g, answers);
            EXPECT_EQ(saved(g, "lily_love"), answers[1] == 'b' ? 1 : 0);
        }
        GameDriver g({.save_dir = dir});
        ASSERT_TRUE(g.tap_until_screen("myroom_mainmenu"));
        EXPECT_EQ(g.state()["store"]["lily_love"], answers[1] == 'b' ? 1 : 0);
        g.run("press button_continue");
        for (int k = 0; k < 300 && g.state()["screen"] != "myroom_chapter_25"; ++k) g.run("step 1");
        ASSERT_EQ(g.state()["screen"], "myroom_chapter_25");
        for (int k = 0; k < 100 && current_frame(g.state()) != 24; ++k) {
            if (has_instance(g.state(), "button_choice_a"))
                g.run("press button_choice_a\nstep 10");
            else
                g.run("tap");
        }
        ASSERT_EQ(current_frame(g.state()), 24);
        lines.push_back(g.state()["chapter"]["dialogue"]);
    }
    EXPECT_NE(lines[0], lines[1]);
}

}  // namespace
}  // namespace bw::test
