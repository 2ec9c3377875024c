// Chapter 23, Bookworms, played end to end on the real engine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/store.h"
#include "story/story.h"
#include "tests/story/chapter_walk.h"

namespace bw::test {
namespace {

// Passed to open_chapter together with the music name. The two leading spaces are part of the
// expected title, so trimming them changes what the test asks for.
const std::string kTitle = "  Bookworms";
const std::string kMusic = "bgm_possible";
// The frame handed to expect_end_frame after the walk, one past frame 58, the last one the table
// of shown frames lists.
constexpr int kEnd = 59;

// The post (frame 4), the way to distract Anna (frame 25) and the subject (frame 55).
struct Path {
    // One letter per choice, in the order of frames 4, 25 and 55, so "cac" presses the third,
    // first and third buttons. The string also names the test case, so it must be unique and hold
    // only characters that a test name allows.
    std::string answers;
    std::string name;  // empty: left at the start value
    const char* post_notice;
    // The temp_choice that the answer at frame 25 leaves: 0 for the first button, 1 for the
    // second. It picks the lines of frames 26 to 28 and must still be in the store at frame 56.
    int anna_code;
    const char* anna_notice;
    const char* study_notice;
    // Store values after the whole chapter, not the change made by a single answer. They are
    // compared with the live store and again with the save.
    double anna_friend, anna_love, lily_friend, popularity, brains;
};

// GoogleTest finds this by argument-dependent lookup and prints the answers for a failing case;
// without it the parameter would be dumped as raw bytes.
void PrintTo(const Path& p, std::ostream* os) {
    *os << p.answers;
}

class Chapter23Paths : public ::testing::TestWithParam<Path> {};

// Walks the whole chapter once per Path, then checks the recorded frames, the final store and the
// save. Values that change on the way are read from the snapshots in w, because s refers to the
// live store and by then holds the final values.
TEST_P(Chapter23Paths, PlaysFromTheCardToChapter24) {
    const Path& p = GetParam();
    GameDriver g;
    if (!p.name.empty()) store(g.engine()).player_name = p.name;
    open_chapter(g, chapter_23(), kTitle, kMusic);
    const Walk w = walk_chapter(g, p.answers);
    const Store& s = store(g.engine());

    for (const Shows& shows : {
             Shows{.frame = 0, .speaker = "langley", .backdrop = 10, .music = kMusic},
             Shows{.frame = 4, .speaker = "story"},
             // The post and the study hour read the same whatever the answer.
             Shows{.frame = 5, .speaker = "story", .line_case = 0, .timer = true},
             Shows{.frame = 6, .speaker = "langley"},
             Shows{.frame = 7, .speaker = "story", .backdrop = 8},
             Shows{.frame = 25, .speaker = "story"},
             Shows{.frame = 26, .speaker = "player", .line_case = p.anna_code, .timer = true},
             Shows{.frame = 27, .speaker = "Anna", .line_case = p.anna_code},
             Shows{.frame = 28, .speaker = "story", .line_case = p.anna_code},
             Shows{.frame = 30, .speaker = "Anna", .line_case = 0},
             Shows{.frame = 33, .speaker = "story", .backdrop = 14, .music = "bgm_calm_night"},
             Shows{.frame = 56, .speaker = "story", .line_case = 0, .timer = true},
             Shows{.frame = 58, .speaker = "player", .backdrop = 14, .music = "bgm_calm_night"},
         })
        expect_shows(w, chapter_23(), shows, s);
    // Frame 30 must name the player. With an empty name in the Path the store keeps its start
    // value, which has to appear as "Player".
    const std::string thanks = w.at(30)["chapter"]["dialogue"];
    EXPECT_NE(thanks.find(p.name.empty() ? "Player" : p.name), std::string::npos) << thanks;

    // Each answer's notice, then frame 6's follower gain with its own.
    EXPECT_EQ(w.at(5)["store"]["notification_message"], p.post_notice);
    // Holds for each post answer: even "cac", which presses the third button at frame 4, must
    // leave 0 here.
    EXPECT_EQ(w.at(5)["store"]["temp_choice"], 0) << "the post keeps the code";
    // The gain is random, so only its range is fixed: 1 to 5 plus the popularity at frame 6. With
    // a popularity of 1 it may be 2 to 6.
    const int gain =
        w.at(6)["store"]["followers"].get<int>() - w.at(5)["store"]["followers"].get<int>();
    EXPECT_GE(gain, w.at(6)["store"]["popularity"].get<int>() + 1);
    EXPECT_LE(gain, w.at(6)["store"]["popularity"].get<int>() + 5);
    EXPECT_EQ(w.at(6)["store"]["notification_message"],
              "Gained Followers +" + std::to_string(gain));
    EXPECT_EQ(w.at(26)["store"]["notification_message"], p.anna_notice);
    EXPECT_EQ(w.at(56)["store"]["notification_message"], p.study_notice);
    // In "cac" the third button is pressed at frame 55, yet the code must still be the 0 from
    // frame 25.
    EXPECT_EQ(w.at(56)["store"]["temp_choice"], p.anna_code) << "the subject keeps the code";

    // Both ends of the range count: frames 7 to 13 give seven names.
    EXPECT_EQ(speakers(w, 7, 13), (std::vector<std::string>{"story", "Sophia", "player", "Anna",
                                                            "player", "Sophia", "story"}));
    EXPECT_EQ(
        speakers(w, 42, 54),
        (std::vector<std::string>{"Peter", "story", "story", "player", "story", "Peter", "player",
                                  "Peter", "story", "Peter", "Beth", "story", "player"}));

    // Exact comparison of doubles works here because the expected values are small whole numbers.
    EXPECT_EQ(s.anna_friend, p.anna_friend);
    EXPECT_EQ(s.anna_love, p.anna_love);
    EXPECT_EQ(s.lily_friend, p.lily_friend);
    EXPECT_EQ(s.popularity, p.popularity);
    EXPECT_EQ(s.brains, p.brains);
    expect_end_frame(w, g, kEnd, 24);
    // The followers include a random gain, so the save is compared with the live store instead of
    // a number in Path.
    for (const auto& [key, value] : {std::pair<const char*, double>{"anna_friend", p.anna_friend},
                                     {"anna_love", p.anna_love},
                                     {"lily_friend", p.lily_friend},
                                     {"popularity", p.popularity},
                                     {"brains", p.brains},
                                     {"followers", s.followers}})
        EXPECT_EQ(saved(g, key), value) << key;
}

// In "aaa" the post's +2 and the distraction's +1 give an anna_friend of 3. "bbb" ends with one
// more brains than the others because its subject gives +2 instead of +1.
INSTANTIATE_TEST_SUITE_P(
    Answers, Chapter23Paths,
    ::testing::Values(
        // Anna's, Entertain, Nervous System
        Path{"aaa", "Robin", "Anna Friend +2", 0, "Anna Friend +1", "Brains +1", 3, 0, 0, 1, 2},
        // Lily's, Flirt, Skin System
        Path{"bbb", "", "Lily Friend +2", 1, "Anna Love +1", "Brains +2", 0, 1, 2, 1, 3},
        // Neither, Entertain, Muscle System
        Path{"cac", "Robin", "Popularity +1", 0, "Anna Friend +1", "Brains +1", 1, 0, 0, 2, 2}),
    [](const auto& info) { return info.param.answers; });

// Frames 5, 26 and 56 stand in the timer handler only: taps in the waits do nothing.
TEST(Chapter23, TapsDuringTheResponseWaitsChangeNothing) {
    GameDriver g;
    open_chapter(g, chapter_23(), kTitle, kMusic);
    // One driver passes through the three choices, so they must stay in story order.
    for (int choice : {4, 25, 55}) {
        SCOPED_TRACE("choice at " + std::to_string(choice));
        // The limit of 100 taps turns a stuck chapter into failed checks instead of an endless
        // loop.
        for (int k = 0; k < 100 && current_frame(g.state()) != choice; ++k) g.run("tap");
        g.run("tap\npress button_choice_b");
        // Taken right after the press, so it holds the text that must stay on screen through the
        // wait.
        const nlohmann::json pressed = g.state();
        g.run("tap\ntap");
        EXPECT_EQ(current_frame(g.state()), choice + 1);
        EXPECT_EQ(g.state()["chapter"]["dialogue"], pressed["chapter"]["dialogue"]);
        // The two taps take a step each, so these eight complete the ten steps of the wait.
        g.run("step 8");
        EXPECT_EQ(current_frame(g.state()), choice + 2);
    }
}

}  // namespace
}  // namespace bw::test
