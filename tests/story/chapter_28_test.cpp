// Chapter 28, Monsters, played end to end on the real engine.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>

#include "platform/number_text.h"
#include "runtime/chapter_object.h"
#include "runtime/store.h"
#include "story/story.h"
#include "tests/story/chapter_walk.h"

namespace bw::test {
namespace {

// Plays chapter 28 and pins its two numeric parts: the follower gain after the post and the quiz
// at frame 18, whose score moves the gpa at frame 19. The path test runs the chapter for the three
// answers with starting stats. The other two stop just before a frame, put their own brains, gpa
// or score in place, and let the walk finish. That works because a frame's effects run when it is
// shown, so the values must be set after the frame before it and ahead of its own tap.
const std::string kTitle = "   Monsters";
const std::string kMusic = "bgm_possible";
constexpr int kEnd = 53;
constexpr int kQuiz = 18;

bool has(const nlohmann::json& st, const std::string& part) {
    return st["chapter"]["dialogue"].get<std::string>().find(part) != std::string::npos;
}

// Plays to the quiz, answering the post with `answer` and tapping during its wait.
void play_to_quiz(GameDriver& g, char answer) {
    // Stopping at frame 12 means that the next tap shows it. The tap below therefore brings up the
    // question, and the answer can be pressed after that.
    ASSERT_TRUE(g.tap_until_frame(12));
    g.run("tap");
    g.run(std::string("press button_choice_") + answer);
    // The three taps fall into the wait after the answer and must not skip ahead. Once the steps
    // have run out, the timer has shown 13 and the chapter stands at 14.
    g.run("tap\ntap\ntap\nstep 7");
    ASSERT_EQ(current_frame(g.state()), 14);
    ASSERT_TRUE(g.tap_until_frame(kQuiz));
}

class Chapter28Paths : public ::testing::TestWithParam<char> {};

TEST_P(Chapter28Paths, PlaysFromTheCardToChapter29) {
    const int code = GetParam() - 'a';
    GameDriver g;
    store(g.engine()).player_name = "Robin";
    // A popularity other than the usual one proves that the gain at 14 counts it: the limits below
    // become 4 and 8.
    store(g.engine()).popularity = 3;
    open_chapter(g, chapter_28(), kTitle, kMusic);
    // The score starts at zero, so the value found at 18 comes from the quiz itself.
    EXPECT_EQ(g.state()["chapter"]["exam_score"], 0);
    const Walk w = walk_chapter(g, std::string(1, GetParam()));
    const Store& s = store(g.engine());

    for (const Shows& shows : {
             Shows{.frame = 0, .speaker = "story", .backdrop = 8, .music = kMusic},
             Shows{.frame = 2, .speaker = "player", .backdrop = 7},
             Shows{.frame = 3, .speaker = "Sophia"},
             Shows{.frame = 12, .speaker = "story"},
             Shows{.frame = 13, .speaker = "story", .line_case = code, .timer = true},
             Shows{.frame = 14, .speaker = "story", .backdrop = 12},
             Shows{.frame = 15, .speaker = "player", .backdrop = 10},
             Shows{.frame = 16, .speaker = "langley"},
             Shows{.frame = 21, .speaker = "story", .backdrop = 12, .music = "bgm_calm_night"},
             Shows{.frame = 23, .speaker = "player_lily"},
             Shows{.frame = 28, .speaker = "story", .music = "bgm_drama"},
             Shows{.frame = 30, .speaker = "Adam"},
             Shows{.frame = 38, .speaker = "player_lily"},
             Shows{.frame = 39, .speaker = "story", .backdrop = 11, .music = "bgm_calm_night"},
             Shows{.frame = 40, .speaker = "player_sophia", .backdrop = 31},
             Shows{.frame = 42, .speaker = "player_sophia", .backdrop = 18},
             Shows{.frame = 43, .speaker = "story", .music = "bgm_beautiful_mystery"},
             Shows{.frame = 44, .speaker = "player_sophia", .backdrop = 31},
             Shows{.frame = 52, .speaker = "Sid"},
         })
        expect_shows(w, chapter_28(), shows, s);
    EXPECT_EQ(fields(w.at(13)), fields(w.at(12))) << "the post changes nothing but the code";
    EXPECT_LE(w.at(13)["notifications"], w.at(12)["notifications"]);
    EXPECT_TRUE(has(w.at(41), "Robin"));
    // The whole walk is covered, so a sound at a frame other than 25, or a second one at 25, fails
    // the test.
    for (const auto& [frame, st] : w.shown)
        EXPECT_EQ(w.sounds_at(frame),
                  frame == 25 ? std::vector<std::string>{"sfx_thud"} : std::vector<std::string>{})
            << frame;

    // One follower gain at 14.
    const int gain = static_cast<int>(w.at(14)["store"]["followers"].get<double>() - 37);
    EXPECT_GE(gain, 1 + 3);
    EXPECT_LE(gain, 5 + 3);
    EXPECT_EQ(w.at(14)["store"]["notification_message"],
              "Gained Followers +" + std::to_string(gain));

    // With brains 1 the quiz lies in [76, 77), so the grade falls once.
    const double score = w.at(18)["chapter"]["exam_score"].get<double>();
    EXPECT_GE(score, 76);
    EXPECT_LT(score, 77);
    // The score exists from frame 18 on, but the text first gives it at 19, together with the
    // change of grade.
    EXPECT_FALSE(has(w.at(18), number_text(score)));
    EXPECT_TRUE(has(w.at(19), number_text(score) + "%"));
    // The gpa starts at 3.5 and a score below 87 takes 0.03 off, which gives 3.47. The tolerance
    // absorbs floating-point rounding.
    EXPECT_NEAR(w.at(19)["store"]["gpa"].get<double>(), 3.47, 1e-9);
    EXPECT_TRUE(has(w.at(20), number_text(w.at(19)["store"]["gpa"].get<double>())));

    expect_end_frame(w, g, kEnd, 29);
    EXPECT_NEAR(saved(g, "gpa"), 3.47, 1e-9);
    EXPECT_EQ(saved(g, "followers"), 37 + gain);
}

INSTANTIATE_TEST_SUITE_P(Answers, Chapter28Paths, ::testing::Values('a', 'b', 'c'),
                         [](const auto& info) { return std::string(1, info.param); });

// The quiz sat with these brains and gpa, over a few seeds.
struct Quiz {
    double brains, gpa;
    std::uint64_t seeds;
};

// The score is 75 plus brains plus a random part smaller than brains, cut at 100. With brains 7 it
// lies from 82 up to, but not including, 89; with 25 the fixed part alone reaches 100, so the
// random part no longer shows.
TEST(Chapter28, QuizScoreGrowsWithBrainsAndIsCappedAt100) {
    for (const Quiz& q : {Quiz{1, 3.5, 6}, Quiz{7, 3.5, 12}, Quiz{25, 3.99, 3}, Quiz{40, 4, 2}}) {
        std::set<double> scores;
        for (std::uint64_t seed = 1; seed <= q.seeds; ++seed) {
            SCOPED_TRACE("brains " + std::to_string(q.brains) + ", seed " + std::to_string(seed));
            DriverOptions options;
            options.seed = seed * 104729;
            GameDriver g(options);
            open_chapter(g, chapter_28(), kTitle, kMusic);
            play_to_quiz(g, 'c');
            // Both values are set after the frames before the quiz have run and before 18 is
            // shown, so the score is computed from exactly these brains.
            store(g.engine()).brains = q.brains;
            store(g.engine()).gpa = q.gpa;
            // No answers are passed, because play_to_quiz has already dealt with the chapter's one
            // choice.
            const Walk w = walk_chapter(g, "");

            const double score = w.at(kQuiz)["chapter"]["exam_score"].get<double>();
            scores.insert(score);
            EXPECT_GE(score, std::min(75 + q.brains, 100.0));
            EXPECT_LT(score, 75 + 2 * q.brains);
            EXPECT_LE(score, 100);
            EXPECT_EQ(w.at(kQuiz)["store"]["gpa"], q.gpa) << "the score alone moves nothing";
            // Both limits are exclusive: 87 and 89 themselves leave the grade alone. With gpa 3.99
            // and a score of 100 the sum would be 4.02, and the cap below makes it 4.
            const double step = score > 89 ? 0.03 : score < 87 ? -0.03 : 0;
            const double gpa = w.at(19)["store"]["gpa"].get<double>();
            EXPECT_NEAR(gpa, std::min(q.gpa + step, 4.0), 1e-9) << "score " << score;
            EXPECT_NEAR(saved(g, "gpa"), gpa, 1e-12) << "nothing after 19 moves it";
        }
        if (q.brains >= 25) {
            EXPECT_EQ(scores, std::set<double>{100});
        }
        // Twelve seeds must give at least seven different scores, which a constant or coarse
        // random part would not.
        if (q.seeds >= 12) {
            EXPECT_GT(scores.size(), 6u) << "the random part varies the score";
        }
    }
}

// A score set just before frame 19, and the grade it leaves.
struct Grade {
    double score, gpa, after;
};

// The rows sit on and right beside the limits: 89 keeps 3.5 while 89.001 gives 3.53, and 87 keeps
// it while 86.999 gives 3.47. The cap works at the top end alone, so 0.02 with a score of 60
// becomes -0.01.
TEST(Chapter28, GradeMovesOnceOutsideEightySevenToEightyNine) {
    for (const Grade& c :
         {Grade{87, 3.5, 3.5}, Grade{89, 3.5, 3.5}, Grade{88, 3.5, 3.5}, Grade{89.001, 3.5, 3.53},
          Grade{86.999, 3.5, 3.47}, Grade{95, 3.99, 4}, Grade{100, 4, 4}, Grade{60, 0.02, -0.01}}) {
        SCOPED_TRACE("score " + std::to_string(c.score) + ", gpa " + std::to_string(c.gpa));
        GameDriver g;
        open_chapter(g, chapter_28(), kTitle, kMusic);
        play_to_quiz(g, 'a');
        // This tap shows the quiz frame, which writes its own score. The score set below must come
        // after it, or it would be overwritten, and before frame 19, which reads it.
        g.run("tap");
        ASSERT_EQ(current_frame(g.state()), kQuiz + 1);
        store(g.engine()).gpa = c.gpa;
        running_chapter(g.engine())->exam_score = c.score;
        const Walk w = walk_chapter(g, "");
        EXPECT_NEAR(w.at(19)["store"]["gpa"].get<double>(), c.after, 1e-9);
        EXPECT_TRUE(has(w.at(19), number_text(c.score) + "%"));
        EXPECT_TRUE(has(w.at(20), number_text(w.at(19)["store"]["gpa"].get<double>())));
        EXPECT_NEAR(saved(g, "gpa"), c.after, 1e-9);
    }
}

}  // namespace
}  // namespace bw::test
