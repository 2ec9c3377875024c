// Chapter 12 end to end: the post that gains followers, the evening that the
// second answer picks (shown with the press itself), and the first exam with
// its grade. Also a saved game continued at chapter 7 and played to the end of
// chapter 12 on every answer path.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/settings_file.h"
#include "runtime/store.h"
#include "tests/story/chapter_walk.h"

namespace bw::test {
namespace {

// Plays chapter 12 with `brains` set just before the exam and `gpa` from the start.
Walk play(const std::string& answers, double brains = -1, double gpa = 3.5) {
    // The default brains of -1 means "leave it as played", so a negative value cannot be tested
    // through this helper.
    GameDriver g;
    g.open_screen("myroom_chapter_12");
    bw::store(g.engine()).gpa = gpa;
    Walk w = walk_chapter(g, answers, [brains](GameDriver& d, int frame) {
        // Runs after both answers, so it overwrites any point the second answer gave: the value
        // passed in is the total the exam sees, not a starting value to which +1 is added.
        if (frame == 30 && brains >= 0) bw::store(d.engine()).brains = brains;
    });
    expect_saved(g, 13);
    return w;
}

TEST(Chapter12, EveryPostGainsFollowers) {
    std::vector<std::string> responses;
    for (const char* post : {"aa", "ba", "ca"}) {
        SCOPED_TRACE(post);
        const Walk w = play(post);
        if (post[0] == 'a') expect_card(w, "Chapter 12", "Work or Play", "bgm_possible");
        EXPECT_EQ(w.card["chapter"]["exam_score"], 0);
        // The cast drops the decimals before the search. std::to_string on a double of 120 would
        // give "120.000000", which a line that shows "120" does not contain.
        const std::string shown = std::to_string(static_cast<long long>(w.stat(2, "followers")));
        EXPECT_NE(w.line(2).find(shown), std::string::npos) << w.line(2);
        EXPECT_EQ(w.choice_frames, (std::vector<int>{3, 9}));
        // Compares the state at the choice with the state right after the press, so the gain has
        // to come with the press itself and not with the response at frame 4.
        expect_follower_gain(w.at(3), w.presses[0]);
        EXPECT_EQ(w.presses[0]["store"]["temp_choice"], 0);
        EXPECT_EQ(w.speaker(4), "story");
        EXPECT_EQ(w.sounds_at(4), std::vector<std::string>{"sfx_thud"});
        responses.push_back(w.line(4));
        for (int f = 0; f <= 34; ++f) EXPECT_EQ(w.music(f), "bgm_possible") << "frame " << f;
    }
    // All three posts store code 0, so nothing in temp_choice tells them apart and the response
    // line has to be the same for each.
    EXPECT_EQ(responses[0], responses[1]);
    EXPECT_EQ(responses[0], responses[2]);
}

// Speakers of frames 10 to 27 in order, so entry 0 is frame 10 and entry 17 is frame 27. Both
// lists need all 18 entries, because the test indexes them without a bounds check.
const std::vector<std::string> kLibrary = {
    "Sophia", "story",  "story", "Peter", "player", "Peter", "player", "Peter", "story",
    "Peter",  "player", "Peter", "story", "player", "Peter", "player", "Peter", "player"};
const std::vector<std::string> kStadium = {"Sophia", "story", "Anna", "Lily",   "Sophia", "player",
                                           "Lily",   "Lily",  "Anna", "story",  "story",  "player",
                                           "Anna",   "Lily",  "Anna", "Sophia", "Anna",   "story"};

TEST(Chapter12, SecondAnswerPicksTheEvening) {
    struct Evening {
        const char* answers;
        const std::vector<std::string>* speakers;
        int backdrop;
        const char* field;
        const char* notice;
    };
    std::vector<std::string> sophia;
    for (const Evening& e : {Evening{"aa", &kLibrary, 14, "brains", "Brains +1"},
                             Evening{"ab", &kStadium, 13, "popularity", "Popularity +1"}}) {
        SCOPED_TRACE(e.answers);
        const Walk w = play(e.answers);
        const nlohmann::json& pressed = w.presses[1];
        // The notice says +1 and the value must be 2, so this relies on brains and popularity both
        // being 1 before the answer.
        EXPECT_EQ(pressed["store"][e.field], 2);
        EXPECT_EQ(pressed["store"]["notification_message"], e.notice);
        // The press's own tap ran frame 10 in the branch the new code chose.
        EXPECT_EQ(pressed["store"]["current_frame"], 11);
        for (int f = 10; f <= 27; ++f)
            EXPECT_EQ(w.speaker(f), (*e.speakers)[f - 10]) << "frame " << f;
        EXPECT_EQ(w.backdrop(11), e.backdrop);
        // From frame 28 on the expected backdrops no longer depend on the answer: the two evenings
        // have joined again before the exam.
        EXPECT_EQ(w.backdrop(28), 8);
        EXPECT_EQ(w.backdrop(29), 10);
        EXPECT_EQ(w.speaker(29), "langley");
        EXPECT_EQ(w.backdrop(33), 5);
        EXPECT_EQ(w.backdrop(34), 24);
        // Sophia speaks frame 10 on both evenings, so the speaker cannot show which branch ran.
        // The two lines are kept and compared after the loop.
        sophia.push_back(w.line(10));
        EXPECT_EQ(w.left["screen"], "myroom_chapter_13");
    }
    EXPECT_NE(sophia[0], sophia[1]);
}

// The timer that the frame-9 press started runs out on frame 11, where it has
// no block: nothing changes.
TEST(Chapter12, TimerAfterTheSecondAnswerDoesNothing) {
    GameDriver g;
    g.open_screen("myroom_chapter_12");
    ASSERT_TRUE(g.tap_until_frame(3));
    // The ten steps give the timed response to the first answer time to come before the tapping
    // goes on to the second choice.
    g.run("tap\npress button_choice_c\nstep 10");
    ASSERT_TRUE(g.tap_until_frame(9));
    g.run("tap\npress button_choice_b");
    const nlohmann::json pressed = g.state();
    // Fixes the starting point: the press has already shown frame 10 and moved on to 11 while its
    // timer still stands at 10. If the setup stopped elsewhere, the comparisons below would prove
    // nothing.
    ASSERT_EQ(pressed["store"]["current_frame"], 11);
    ASSERT_EQ(pressed["chapter"]["character"], "Sophia");
    EXPECT_EQ(pressed["chapter"]["timer"], 10);
    // Twelve steps outlast the timer of 10. The -1 checked next shows that it really ran out, so
    // the unchanged store is not just the result of looking too early.
    g.run("step 12");
    nlohmann::json later = g.state();
    EXPECT_EQ(later["chapter"]["timer"], -1);  // it ran out
    EXPECT_EQ(later["store"], pressed["store"]);
    EXPECT_EQ(later["chapter"]["character"], pressed["chapter"]["character"]);
    EXPECT_EQ(later["chapter"]["dialogue"], pressed["chapter"]["dialogue"]);
}

// One exam, with the values it is sat with and the results expected. The expected scores follow 80
// + brains, plus 10 when the second answer is "a", capped at 100: "aa" with brains 2 gives 92,
// "ab" with brains 1 gives 81, and "ca" with brains 15 would be 105 and gives 100.
struct ExamCase {
    const char* name;
    const char* answers;
    double brains;  // at the exam
    double gpa;     // before it
    double score;
    const char* score_text;
    double gpa_after;
    const char* gpa_text;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ExamCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ExamCase& c, std::ostream* os) {
    *os << c.name;
}

class Chapter12Exam : public ::testing::TestWithParam<ExamCase> {};

TEST_P(Chapter12Exam, ScoresAndGrades) {
    const ExamCase& c = GetParam();
    const Walk w = play(c.answers, c.brains, c.gpa);
    // The score is there at frame 30 while gpa still has its old value; the grade step comes at
    // frame 31. Checking gpa on both frames pins the step to that one place.
    EXPECT_EQ(w.at(30)["chapter"]["exam_score"], c.score);
    EXPECT_NE(w.line(31).find(std::string(c.score_text) + "%"), std::string::npos) << w.line(31);
    EXPECT_NEAR(w.stat(30, "gpa"), c.gpa, 1e-9);
    // Adding or taking off 0.03 is not exact in binary, so the result is compared with a
    // tolerance. The later checks compare the stored value with itself and can be exact.
    EXPECT_NEAR(w.stat(31, "gpa"), c.gpa_after, 1e-9);
    EXPECT_NE(w.line(32).find(c.gpa_text), std::string::npos) << w.line(32);
    // Only frame 31 grades; the frames after it leave gpa as it is.
    EXPECT_EQ(w.stat(34, "gpa"), w.stat(31, "gpa"));
    EXPECT_EQ(w.left["store"]["gpa"], w.stat(31, "gpa"));
}

// The cases sit on both sides of each threshold: 84 lowers, 85 and 90 keep, 91 raises. The cap
// turns 3.99 + 0.03 = 4.02 into 4, while 0.02 - 0.03 is left at -0.01. The names become part of
// the test names, so they must be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Scores, Chapter12Exam,
    ::testing::Values(ExamCase{"StudiedRaises", "aa", 2, 3.5, 92, "92", 3.53, "3.53"},
                      ExamCase{"RallyLowers", "ab", 1, 3.5, 81, "81", 3.47, "3.47"},
                      ExamCase{"EightyFiveKeeps", "bb", 5, 3.5, 85, "85", 3.5, "3.50"},
                      ExamCase{"NinetyKeeps", "cb", 10, 3.5, 90, "90", 3.5, "3.50"},
                      ExamCase{"NinetyOneRaises", "bb", 11, 3.5, 91, "91", 3.53, "3.53"},
                      ExamCase{"EightyFourLowers", "ab", 4, 3.5, 84, "84", 3.47, "3.47"},
                      ExamCase{"ScoreCappedAtHundred", "ca", 15, 3.5, 100, "100", 3.53, "3.53"},
                      ExamCase{"GpaCappedAtFour", "ba", 2, 3.99, 92, "92", 4, "4"},
                      ExamCase{"GpaStaysAtFour", "aa", 30, 4, 100, "100", 4, "4"},
                      ExamCase{"NoLowerBound", "cb", 0, 0.02, 80, "80", -0.01, "-0.01"}),
    [](const auto& info) { return std::string(info.param.name); });

// A saved game at chapter 7, continued from the main menu and played to the end
// of chapter 12: six runs that between them take every answer path of every
// chapter, each checking the save after every chapter.
TEST(ContinuedGame, PlaysChapterSevenToTwelveOnEveryPath) {
    // The run number is split three ways: run % 2 picks the answer for chapters 7 to 11, run % 3
    // the post and run / 3 the evening. Run 4 gives "a" five times and then "bb". Six runs pair
    // each post with each evening once.
    for (int run = 0; run < 6; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        const std::string dir = fresh_dir();
        SettingsFile save;
        save.set_text("save1", "player_name", "Robin");
        save.set_number("save1", "followers", 120);
        save.set_number("save1", "brains", 2);
        save.set_number("save1", "popularity", 3);
        // Chapter 12 moves this by one grade step, so the runs must end at 3.48 + 0.03 = 3.51 or
        // 3.48 - 0.03 = 3.45.
        save.set_number("save1", "gpa", 3.48);
        save.set_number("save1", "current_chapter", 7);
        save.set_number("save1", "sophia_love", run % 2);
        save.set_number("save1", "chandra_love", run / 3);
        // The save has to be on disk before the driver below is made on the same directory, since
        // the continue button is to pick it up.
        ASSERT_TRUE(save.save(dir + "/savegame.ini"));

        GameDriver g({.save_dir = dir});
        ASSERT_TRUE(g.tap_until_screen("myroom_mainmenu"));
        g.run("press button_continue");
        // The limit of 300 steps keeps a continue that never arrives from looping forever; the
        // assertion after the loop tells arrival from giving up.
        for (int k = 0; k < 300 && g.state()["screen"] != "myroom_chapter_07"; ++k) g.run("step 1");
        ASSERT_EQ(g.state()["screen"], "myroom_chapter_07");

        const std::string two = run % 2 ? "b" : "a";
        const std::string post(1, "abc"[run % 3]);
        const std::string evening = run / 3 ? "b" : "a";
        const std::vector<std::string> answers = {two, two, two, two, two, post + evening};
        // Taken once, after loading, and then carried through all six chapters. A value that
        // drifts in one chapter therefore also fails in the later ones.
        nlohmann::json expected = g.state()["store"];
        auto bump = [&](const char* field, double by) {
            expected[field] = expected[field].get<double>() + by;
        };
        for (int chapter = 7; chapter <= 12; ++chapter) {
            SCOPED_TRACE("chapter " + std::to_string(chapter));
            const Walk w = walk_chapter(g, answers[static_cast<std::size_t>(chapter - 7)]);
            const bool first = two == "a";
            // Chapter 7 moves the tracked values on answer "a" alone, and chapters 8 and 10 have
            // no entry here, so they must leave all eight fields as they were.
            if (chapter == 7 && first) {
                bump("chris_love", 1);
                bump("sophia_friend", -1);
            }
            if (chapter == 9) bump(first ? "sophia_love" : "sophia_friend", 1);
            if (chapter == 11) bump(first ? "isaac_friend" : "isaac_love", 1);
            if (chapter == 12) bump(evening == "a" ? "brains" : "popularity", 1);
            const nlohmann::json now = w.left["store"];
            for (const char* field : {"chris_love", "sophia_friend", "sophia_love", "isaac_friend",
                                      "isaac_love", "chandra_love", "brains", "popularity"})
                EXPECT_EQ(now[field], expected[field]) << field;
            EXPECT_EQ(now["player_name"], "Robin");
            expect_saved(g, chapter + 1);
            // The number in the name is that of the next chapter, so the zero is dropped from
            // chapter 9 on: 8 leads to "09" and 9 to "10".
            ASSERT_EQ(w.left["screen"], "myroom_chapter_" + std::string(chapter < 9 ? "0" : "") +
                                            std::to_string(chapter + 1));
        }
        // brains 3 and the bonus score 93; brains 2 without it, 82.
        EXPECT_NEAR(SettingsFile::load(g.save_file()).get_number("save1", "gpa", -1),
                    evening == "a" ? 3.51 : 3.45, 1e-9);
    }
}

}  // namespace
}  // namespace bw::test
