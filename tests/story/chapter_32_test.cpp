// Chapter 32, Midterms, played end to end on the real engine.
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

// Plays chapter 32, where two choices build up the stats that the midterm at frame 38 then uses.
// The path test follows the seat at frame 2 and the evening at frame 19 through notices,
// friendships, brains and popularity to the score, the grade and the save. The two later tests
// take play_to_exam to the exam and set brains, gpa or score there, so that the score and the
// grade can be checked apart from the week before. As in the other chapters, values must be set
// before the tap that shows the frame using them.
const std::string kTitle = "  Midterms";
const std::string kMusic = "bgm_possible";
constexpr int kEnd = 45;
constexpr int kExam = 38;

bool has(const nlohmann::json& st, const std::string& part) {
    return st["chapter"]["dialogue"].get<std::string>().find(part) != std::string::npos;
}
double num(const nlohmann::json& st, const char* field) {
    return st["store"][field].get<double>();
}

// The line that a frame shows after this answer at the first choice.
std::string line_for(int frame, int code) {
    // Just the answer code is set, so the lookup fits frames whose conditions read nothing else
    // from the store. It must not be used after the second choice, which replaces that code.
    Store s;
    s.temp_choice = code;
    // Blocks and lines are tried in table order, and the first line whose guard and condition both
    // pass is returned.
    for (const Block& b : chapter_32().tap.list)
        if (b.frame == frame && (!b.guard || b.guard(s)))
            for (const Line& l : b.lines)
                if (!l.when || l.when(s)) return l.text;
    return "<no line>";
}

// The expected numbers add up both answers. In "ca", sitting alone costs one popularity and
// playing with Chris brings three, so 1 - 1 + 3 = 3; the two study gains make brains 1 + 2 = 3.
struct Path {
    std::string answers;  // frame 2, then frame 19
    const char* seat_notice;
    const char* play_notice;
    double jacob_friend, alyssa_friend, chris_friend;
    double brains_after_study;  // at frame 13
    double brains, popularity;  // at the exam
};

class Chapter32Paths : public ::testing::TestWithParam<Path> {};

TEST_P(Chapter32Paths, PlaysFromTheCardToChapter33) {
    const Path& p = GetParam();
    const int seat = p.answers[0] - 'a';
    const int play = p.answers[1] - 'a';
    // Answer c means no partner: the narrator takes the partner's lines at 5 and 13, and frame 6
    // brings an extra point of brains.
    const bool alone = seat == 2;
    GameDriver g;
    open_chapter(g, chapter_32(), kTitle, kMusic);
    EXPECT_EQ(g.state()["chapter"]["exam_score"], 0);
    const Walk w = walk_chapter(g, p.answers);
    const Store& s = store(g.engine());

    const char* partner = seat == 0 ? "Jacob" : seat == 1 ? "Alyssa" : "story";
    for (const Shows& shows : {
             Shows{.frame = 0, .speaker = "story", .backdrop = 14, .music = kMusic},
             Shows{.frame = 2, .speaker = "story"},
             Shows{.frame = 3, .speaker = "story", .line_case = seat, .timer = true},
             Shows{.frame = 4, .speaker = "player"},
             Shows{.frame = 5, .speaker = partner},
             Shows{.frame = 6, .speaker = "player"},
             Shows{.frame = 11, .speaker = "story"},
             Shows{.frame = 13, .speaker = partner},
             Shows{.frame = 14, .speaker = "story", .backdrop = 3, .music = "bgm_calm_night"},
             Shows{.frame = 16, .speaker = "Chris"},
             Shows{.frame = 20, .speaker = "player", .line_case = play, .timer = true},
             Shows{.frame = 21, .speaker = "Chris", .line_case = play},
             Shows{.frame = 22, .speaker = "story", .line_case = play},
             Shows{.frame = 23, .speaker = "story", .backdrop = 7},
             Shows{.frame = 33, .speaker = "Sophia"},
             Shows{.frame = 36, .speaker = "Adam", .backdrop = 10, .music = kMusic},
             Shows{.frame = 37, .speaker = "langley"},
             Shows{.frame = 41, .speaker = "story", .backdrop = 8},
             Shows{.frame = 43, .speaker = "Sophia"},
         })
        expect_shows(w, chapter_32(), shows, s);
    // The text of these ten frames is compared one by one with the table for the chosen seat, as
    // several of them differ by partner.
    for (int frame = 4; frame <= 13; ++frame)
        EXPECT_EQ(w.at(frame)["chapter"]["dialogue"], line_for(frame, seat)) << frame;

    // The seat: its own notice, then one study notice (two when alone).
    EXPECT_EQ(w.at(3)["store"]["notification_message"], p.seat_notice);
    EXPECT_EQ(num(w.at(3), "jacob_friend"), p.jacob_friend);
    EXPECT_EQ(num(w.at(3), "alyssa_friend"), p.alyssa_friend);
    EXPECT_EQ(num(w.at(6), "brains"), alone ? 2 : 1);
    EXPECT_EQ(w.at(6)["store"]["notification_message"], alone ? "Brains +1" : p.seat_notice);
    // The number of notices is compared with the frame before, because the message text alone
    // could be left over from the seat's own notice.
    EXPECT_EQ(w.at(6)["notifications"].get<int>() - w.at(5)["notifications"].get<int>(),
              alone ? 1 : 0);
    // This gain comes for any seat. Brains are therefore 2 at frame 13 with a partner and 3 alone.
    EXPECT_EQ(num(w.at(11), "brains"), num(w.at(10), "brains") + 1);
    EXPECT_EQ(w.at(11)["store"]["notification_message"], "Brains +1");
    EXPECT_EQ(w.at(11)["notifications"].get<int>() - w.at(10)["notifications"].get<int>(), 1);
    EXPECT_EQ(num(w.at(13), "brains"), p.brains_after_study);

    // The console: one notice only, even for two changes.
    EXPECT_EQ(w.at(20)["store"]["notification_message"], p.play_notice);
    // Answer a raises both Chris's friendship and popularity by three, but the single notice names
    // the friendship.
    EXPECT_EQ(w.at(20)["notifications"].get<int>() - w.at(19)["notifications"].get<int>(), 1);
    EXPECT_EQ(num(w.at(20), "chris_friend"), p.chris_friend);
    EXPECT_EQ(num(w.at(20), "popularity"), p.popularity);

    // The count shown at 33 is the one before the gain at 35, which counts popularity.
    const double before = num(w.at(34), "followers");
    EXPECT_EQ(before, 37);
    EXPECT_TRUE(has(w.at(33), number_text(before)));
    const int gain = static_cast<int>(num(w.at(35), "followers") - before);
    // The limits follow the row: popularity 4 allows 5 to 9, popularity 0 allows 1 to 5.
    EXPECT_GE(gain, 1 + p.popularity);
    EXPECT_LE(gain, 5 + p.popularity);
    EXPECT_EQ(w.at(35)["store"]["notification_message"],
              "Gained Followers +" + std::to_string(gain));

    // The midterm, counting the brains of the week.
    const double score = w.at(kExam)["chapter"]["exam_score"].get<double>();
    EXPECT_EQ(num(w.at(kExam), "brains"), p.brains);
    // The score is 75 plus a quarter of brains plus a random part below brains. Brains 4 gives at
    // least 76 and less than 80.
    EXPECT_GE(score, 75 + p.brains / 4);
    EXPECT_LT(score, 75 + 1.25 * p.brains);
    EXPECT_TRUE(has(w.at(39), number_text(score) + "%"));
    const double gpa = num(w.at(39), "gpa");
    EXPECT_TRUE(has(w.at(40), number_text(gpa) + "."));
    // The highest brains among the rows is 4, so the grade falls from 3.5 in each of them.
    EXPECT_LT(gpa, 3.5) << "with these brains the score stays below 83";

    expect_end_frame(w, g, kEnd, 33);
    EXPECT_EQ(saved(g, "brains"), p.brains);
    EXPECT_EQ(saved(g, "popularity"), p.popularity);
    EXPECT_EQ(saved(g, "chris_friend"), p.chris_friend);
    EXPECT_NEAR(saved(g, "gpa"), gpa, 1e-12);
    EXPECT_EQ(saved(g, "followers"), 37 + gain);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, Chapter32Paths,
    ::testing::Values(Path{"aa", "Jacob Friend +1", "Chris Friend +1", 1, 0, 1, 2, 2, 4},
                      Path{"bb", "Alyssa Friend +1", "Brains +1", 0, 1, 0, 2, 3, 1},
                      Path{"cb", "Popularity -1", "Brains +1", 0, 0, 0, 3, 4, 0},
                      Path{"ca", "Popularity -1", "Chris Friend +1", 0, 0, 1, 3, 3, 3}),
    [](const auto& info) { return info.param.answers; });

// Plays to the exam frame, answering "By Alyssa" and "Study".
void play_to_exam(GameDriver& g) {
    // The limit of 200 rounds ends the loop if the chapter gets stuck; the check after it then
    // fails instead of the test hanging.
    for (int guard = 0; guard < 200 && current_frame(g.state()) != kExam; ++guard) {
        // Button a stands for an open choice. Pressing b and waiting ten steps lets the timer
        // finish, so the loop goes on from the following frame.
        if (has_instance(g.state(), "button_choice_a")) {
            g.run("press button_choice_b\nstep 10");
        } else {
            g.run("tap");
        }
    }
    ASSERT_EQ(current_frame(g.state()), kExam);
}

// A negative `after` means that the range of scores spans several grades, so the exact grade is
// not checked for that row.
struct Sitting {
    double brains, gpa;
    std::uint64_t seeds;
    double low, high;   // the score lies in [low, high)
    double after = -1;  // the grade, when the whole range gives one
};

// With brains 16 the range is 75 + 4 = 79 up to 95. Where the cap can be reached, `high` is a
// little above 100, because the upper limit is exclusive and 100 itself must pass.
TEST(Chapter32, MidtermScoreHasAQuarterOfBrainsAndARandomPart) {
    for (const Sitting& c :
         {Sitting{2, 3.5, 4, 75.5, 77.5, 3.12}, Sitting{16, 3.5, 12, 79, 95},
          Sitting{24, 3.9, 3, 81, 100.0001}, Sitting{60, 3.0, 2, 100, 100.0001, 3.49}}) {
        std::set<double> scores;
        for (std::uint64_t seed = 1; seed <= c.seeds; ++seed) {
            SCOPED_TRACE("brains " + std::to_string(c.brains) + ", seed " + std::to_string(seed));
            DriverOptions options;
            options.seed = seed * 15485863;
            GameDriver g(options);
            open_chapter(g, chapter_32(), kTitle, kMusic);
            play_to_exam(g);
            // Brains are replaced once the study gains of the week are in, so the exam sees
            // exactly the value of the row.
            store(g.engine()).brains = c.brains;
            store(g.engine()).gpa = c.gpa;
            const Walk w = walk_chapter(g, "");
            const double score = w.at(kExam)["chapter"]["exam_score"].get<double>();
            scores.insert(score);
            EXPECT_GE(score, c.low);
            EXPECT_LT(score, c.high);
            EXPECT_LE(score, 100);
            EXPECT_EQ(num(w.at(kExam), "gpa"), c.gpa) << "the score alone moves nothing";
            if (c.after >= 0) {
                EXPECT_NEAR(num(w.at(39), "gpa"), c.after, 1e-9) << "score " << score;
            }
            EXPECT_LE(num(w.at(39), "gpa"), 4);
            // The grade moves at 39 alone: the frames after it must show the same gpa.
            for (const auto& [frame, st] : w.shown) {
                if (frame > 39) {
                    EXPECT_EQ(num(st, "gpa"), num(w.at(39), "gpa")) << frame;
                }
            }
        }
        // This holds for the row with brains 16, where twelve seeds must give at least seven
        // different scores.
        if (c.seeds >= 12) {
            EXPECT_GT(scores.size(), 6u) << "the random part varies the score";
        }
    }
}

// A score set just before frame 39, and the grade it leaves.
struct Grade {
    double score, gpa, after;
};

TEST(Chapter32, GradeStepsAddUpAndStopAtFour) {
    for (const Grade& c : {
             Grade{100, 3.0, 3.49}, Grade{92.5, 3.0, 3.49}, Grade{92, 3.0, 3.34},
             Grade{91, 3.0, 3.34},  Grade{90, 3.0, 3.21},   Grade{89, 3.0, 3.21},
             Grade{88, 3.0, 3.1},   Grade{87, 3.0, 3.1},    Grade{86, 3.0, 3.05},
             Grade{85, 3.0, 3.05},  Grade{84, 3.0, 3.0},    Grade{83.5, 3.0, 3.0},
             Grade{83, 3.0, 3.0},   Grade{82, 3.0, 2.9},    Grade{81, 3.0, 2.9},
             Grade{80, 3.0, 2.77},  Grade{79, 3.0, 2.77},   Grade{78.9, 3.0, 2.62},
             Grade{76, 3.5, 3.12},  Grade{95, 3.9, 4},      Grade{100, 4, 4},
             Grade{60, 0.1, -0.28},
         }) {
        SCOPED_TRACE("score " + std::to_string(c.score) + ", gpa " + std::to_string(c.gpa));
        GameDriver g;
        open_chapter(g, chapter_32(), kTitle, kMusic);
        play_to_exam(g);
        // The exam frame is shown first, since it writes a score of its own; the one set below
        // then stays in place until frame 39 turns it into a grade.
        g.run("tap");
        ASSERT_EQ(current_frame(g.state()), kExam + 1);
        store(g.engine()).gpa = c.gpa;
        running_chapter(g.engine())->exam_score = c.score;
        const Walk w = walk_chapter(g, "");
        EXPECT_NEAR(num(w.at(39), "gpa"), c.after, 1e-9);
        EXPECT_TRUE(has(w.at(39), number_text(c.score) + "%"));
        // The text is compared with the stored gpa, formatted by the same function, so rounding in
        // the last digits cannot make the two differ.
        EXPECT_TRUE(has(w.at(40), number_text(num(w.at(39), "gpa")) + "."));
        EXPECT_NEAR(saved(g, "gpa"), c.after, 1e-9);
    }
}

}  // namespace
}  // namespace bw::test
