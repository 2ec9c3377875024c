// Chapter 14, Making Moves, played end to end on the real engine.
#include <gtest/gtest.h>

#include <string>

#include "runtime/store.h"
#include "story/story.h"
#include "tests/story/chapter_walk.h"

namespace bw::test {
namespace {

// The unnamed namespace keeps this local to the file, so the same name in other chapter tests does
// not clash at link time.
bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The pop quiz: 85 + brains, capped at 100; above 90 adds 0.03, below 85 takes
// 0.03 off, and the gpa never ends above 4.
struct Quiz {
    double brains, gpa;
    double score;
    std::string score_shown;
    double gpa_after;
    std::string gpa_shown;
};

// Covers both sides of each threshold and the two caps. Brains 40 would score 125 and gives 100,
// which lifts 2.2 to 2.23; brains 6 scores 91, and 3.99 + 0.03 = 4.02 is cut to 4.
const Quiz kQuizzes[] = {
    {1, 3.5, 86, "86%", 3.5, "3.50"},     {5, 3.5, 90, "90%", 3.5, "3.50"},
    {6, 3.5, 91, "91%", 3.53, "3.53"},    {0, 3.5, 85, "85%", 3.5, "3.50"},
    {-1, 3.5, 84, "84%", 3.47, "3.47"},   {15, 3.5, 100, "100%", 3.53, "3.53"},
    {40, 2.2, 100, "100%", 2.23, "2.23"}, {6, 3.99, 91, "91%", 4, "4"},
    {30, 4, 100, "100%", 4, "4"},
};

TEST(Chapter14, PopQuizScoresFromBrainsAndMovesTheGpaOnceAtTheResults) {
    int path = 0;
    for (const Quiz& q : kQuizzes) {
        SCOPED_TRACE("brains " + std::to_string(q.brains) + ", gpa " + std::to_string(q.gpa));
        GameDriver g;
        // Both values are set before the chapter opens, and no answer comes before the quiz at
        // frame 7, so they are what it is scored with.
        store(g.engine()).brains = q.brains;
        store(g.engine()).gpa = q.gpa;
        g.open_screen("myroom_chapter_14");
        // Alternates the answer from row to row, starting with "a". The choice comes after the
        // quiz, so the expected gpa is the same for either letter.
        Walk w = walk_chapter(g, path++ % 2 ? "b" : "a");
        expect_card(w, "Chapter 14", "Making Moves", "bgm_possible");
        EXPECT_EQ(w.card["chapter"]["exam_score"], 0);

        EXPECT_EQ(w.at(7)["chapter"]["exam_score"], q.score);
        EXPECT_DOUBLE_EQ(w.stat(7, "gpa"), q.gpa) << "the score alone moves nothing";
        EXPECT_TRUE(has(w.line(8), q.score_shown)) << w.line(8);
        EXPECT_NEAR(w.stat(8, "gpa"), q.gpa_after, 1e-9);
        // Needed beside the check above, whose tolerance would let a gpa a hair over 4 pass.
        EXPECT_LE(w.stat(8, "gpa"), 4);
        EXPECT_TRUE(has(w.line(9), q.gpa_shown)) << w.line(9);

        // Only frame 8 changes it: the answer, the wait and the rest leave it be.
        for (const auto& [frame, st] : w.shown) {
            // Earlier frames still hold the gpa from before the quiz, so they are left out.
            if (frame < 8) continue;
            EXPECT_NEAR(st["store"]["gpa"].get<double>(), q.gpa_after, 1e-9) << frame;
        }
        expect_saved(g, 15);
        // Reads the file back from disk, so the grade has to reach the save and not just the
        // running game.
        EXPECT_NEAR(SettingsFile::load(g.save_file()).get_number("save1", "gpa", -1), q.gpa_after,
                    1e-9);
    }
}

// The answer at frame 19 only picks the lines of frames 20 and 21.
struct Subject {
    std::string answer;
    int code;
    std::string asked, lily_says;
};

const Subject kSubjects[] = {
    {"a", 0, "coat", "Virginia's Mystery"},
    {"b", 1, "party", "Jacob"},
};

TEST(Chapter14, EitherSubjectGainsPopularityAndRejoinsTheSameEvening) {
    std::vector<std::string> rest_of_evening;
    for (const Subject& s : kSubjects) {
        SCOPED_TRACE("answer " + s.answer);
        GameDriver g;
        store(g.engine()).player_name = "Robin";
        // Frame 18 must still show 123, so this also requires that no followers are gained before
        // that line.
        store(g.engine()).followers = 123;
        g.open_screen("myroom_chapter_14");
        Walk w = walk_chapter(g, s.answer);

        // The lines that show a value show the value of the moment.
        EXPECT_TRUE(has(w.line(13), "Robin")) << w.line(13);
        EXPECT_TRUE(has(w.line(18), "123")) << w.line(18);
        EXPECT_TRUE(has(w.line(51), "Robin")) << w.line(51);
        EXPECT_EQ(w.speaker(13), "Lily");
        EXPECT_EQ(w.speaker(51), "William");

        const nlohmann::json pressed = w.presses.at(0)["store"];
        // The answer gives +2 and the total must be 3, which relies on popularity being 1 before
        // it.
        EXPECT_EQ(pressed["popularity"], 3);
        EXPECT_EQ(pressed["temp_choice"], s.code);
        EXPECT_EQ(pressed["notification_message"], "Popularity +2");
        EXPECT_EQ(w.speaker(20), "player");
        EXPECT_TRUE(has(w.line(20), s.asked)) << w.line(20);
        EXPECT_EQ(w.speaker(21), "Lily");
        EXPECT_TRUE(has(w.line(21), s.lily_says)) << w.line(21);

        std::vector<std::string> rest;
        // Joins speaker and line, so a change in either one makes the evenings differ. The range
        // starts at 22, right after the two frames that depend on the answer.
        for (int frame = 22; frame <= 54; ++frame) rest.push_back(w.speaker(frame) + w.line(frame));
        if (rest_of_evening.empty()) rest_of_evening = rest;
        EXPECT_EQ(rest, rest_of_evening);

        // The follower gain counts the popularity the answer just gave.
        expect_follower_gain(w.at(52), w.at(53));
        // The first entry names std::pair to give the list its element type; the bare braces after
        // it could not be deduced alone.
        for (const auto& [frame, backdrop] :
             {std::pair{0, 10}, {9, 10}, {10, 20}, {54, 20}, {55, 24}})
            EXPECT_EQ(w.backdrop(frame), backdrop) << frame;
        EXPECT_EQ(w.left["screen"], "myroom_chapter_15");
        expect_saved(g, 15);
    }
}

}  // namespace
}  // namespace bw::test
