// Chapter 2, Moving In, played end to end on the real engine.
#include <gtest/gtest.h>

#include <string>

#include "runtime/store.h"
#include "story/story.h"
#include "tests/story/chapter_walk.h"

namespace bw::test {
namespace {

const std::string kTitle = "  Moving In";
const std::string kMusic = "bgm_beautiful_mystery";
constexpr int kEnd = 35;

// Follows answer b one step at a time to separate what happens on the press from what waits for
// the timer.
TEST(Chapter02, RudeAnswerTakesItsRoadStepByStep) {
    GameDriver g;
    open_chapter(g, chapter_02(), kTitle, kMusic);
    ASSERT_TRUE(g.tap_until_frame(11));
    // The counter stays at 11 when the buttons appear; the press moves it on.
    g.run("tap");
    auto st = g.state();
    ASSERT_EQ(current_frame(st), 11);
    ASSERT_TRUE(has_instance(st, "button_choice_c"));

    // The press does its work at once: the score, the answer code, the notice and the removal of
    // the buttons all come before the wait.
    g.run("press button_choice_b");
    st = g.state();
    EXPECT_EQ(st["store"]["chris_friend"], -1);
    EXPECT_EQ(st["store"]["chris_love"], 0);
    EXPECT_EQ(st["store"]["temp_choice"], 1);
    EXPECT_EQ(st["store"]["notification_message"], "Chris Friend -1");
    EXPECT_EQ(st["notifications"], 1);
    EXPECT_EQ(current_frame(st), 12);
    for (const char* button : {"button_choice_a", "button_choice_b", "button_choice_c"})
        EXPECT_FALSE(has_instance(st, button)) << button;
    // Kept so the next check can show that the old line stays up during the wait.
    const std::string question = st["chapter"]["dialogue"];

    g.run("step 9");
    st = g.state();
    EXPECT_EQ(current_frame(st), 12);
    EXPECT_EQ(st["chapter"]["dialogue"], question);

    // The tenth step ends the wait. The response is frame 12's timer line for case 1, the code
    // that answer b stored, and the counter moves to 13.
    g.run("step 1");
    st = g.state();
    EXPECT_EQ(current_frame(st), 13);
    EXPECT_EQ(st["chapter"]["character"], "player");
    EXPECT_EQ(st["chapter"]["dialogue"], table_text(chapter_02(), 12, 1, true));

    // The change reaches the save file when the chapter ends.
    walk_chapter(g, "a");
    EXPECT_EQ(saved(g, "chris_friend"), -1);
}

TEST(Chapter02, TapsBesideTheButtonsStackSetsThatOnePressClears) {
    GameDriver g;
    open_chapter(g, chapter_02(), kTitle, kMusic);
    ASSERT_TRUE(g.tap_until_frame(11));
    // Each tap runs the frame again and adds another full set of buttons, so two taps leave two of
    // each. The quiz questions in chapter 1 come from a timer and do not stack.
    g.run("tap\ntap");
    auto st = g.state();
    EXPECT_EQ(instance_count(st, "button_choice_a"), 2);
    EXPECT_EQ(instance_count(st, "button_choice_c"), 2);

    g.run("press button_choice_a");
    g.run("tap\ntap");  // taps during the wait change nothing
    st = g.state();
    // Adding up all three kinds shows that one press clears both sets. The score of 1 and the
    // single notice show that the answer is applied once, not once per set.
    EXPECT_EQ(instance_count(st, "button_choice_a") + instance_count(st, "button_choice_b") +
                  instance_count(st, "button_choice_c"),
              0);
    EXPECT_EQ(st["store"]["chris_friend"], 1);
    EXPECT_EQ(st["notifications"], 1);
    EXPECT_EQ(current_frame(st), 12);
    // The two taps above count as steps, so eight more complete the wait of ten.
    g.run("step 8");
    EXPECT_EQ(current_frame(g.state()), 13);
}

// The code is what the first answer leaves in temp_choice: 0 for a, 1 for b, 2 for c. It also
// picks the lines expected at frames 12 and 13.
struct Path {
    std::string answers;  // frame 11, then frame 25
    int code;
    double chris_friend, chris_love;
    const char* notice;
};

class Chapter02Paths : public ::testing::TestWithParam<Path> {};

TEST_P(Chapter02Paths, PlaysFromTheCardToChapter3) {
    const Path& p = GetParam();
    GameDriver g;
    // More followers than at the start: frame 32 still shows the start count.
    store(g.engine()).followers = 500;
    open_chapter(g, chapter_02(), kTitle, kMusic);
    const Walk w = walk_chapter(g, p.answers);
    const Store& s = store(g.engine());

    for (const Shows& shows : {
             Shows{.frame = 0, .speaker = "Sophia", .backdrop = 6, .music = kMusic},
             Shows{.frame = 5, .speaker = "story", .music = kMusic},
             Shows{.frame = 6, .speaker = "Chris", .music = "bgm_calm_night"},
             Shows{.frame = 9, .speaker = "player", .line_case = 0},
             Shows{.frame = 11, .speaker = "story"},
             Shows{.frame = 12, .speaker = "player", .line_case = p.code, .timer = true},
             Shows{.frame = 13, .speaker = "Chris", .line_case = p.code},
             Shows{.frame = 18, .speaker = "Sophia", .backdrop = 7},
             Shows{.frame = 26, .speaker = "Sophia", .timer = true},
             Shows{.frame = 30, .speaker = "story", .backdrop = 4, .music = "bgm_calm_night"},
         })
        expect_shows(w, chapter_02(), shows, s);
    EXPECT_EQ(w.sounds_at(5), std::vector<std::string>{"sfx_footstep"});
    EXPECT_TRUE(w.at(6)["music_loops"].get<bool>());
    // No name is typed in this chapter, so the line must carry the start name.
    EXPECT_NE(w.at(9)["chapter"]["dialogue"].get<std::string>().find("Player"), std::string::npos);

    // The first answer's effects; the second answer keeps its code.
    EXPECT_EQ(w.at(12)["store"]["notification_message"], p.notice);
    // Frame 25 has been answered by now, so a second answer that stored its own code would show
    // here, as in row "cb", where 2 must remain.
    EXPECT_EQ(w.at(26)["store"]["temp_choice"], p.code);
    EXPECT_EQ(s.chris_friend, p.chris_friend);
    EXPECT_EQ(s.chris_love, p.chris_love);

    const std::string count_line = w.at(32)["chapter"]["dialogue"];
    EXPECT_NE(count_line.find("37"), std::string::npos) << count_line;
    EXPECT_EQ(count_line.find("500"), std::string::npos) << count_line;
    // The gain is not fixed, so it is read from the state and then reused. If the count is 504,
    // the gain is 4, the message must end in +4 and the file must hold 504.
    const int gain = w.at(33)["store"]["followers"].get<int>() - 500;
    EXPECT_GE(gain, 2);
    EXPECT_LE(gain, 6);
    EXPECT_EQ(w.at(33)["store"]["notification_message"],
              "Gained Followers +" + std::to_string(gain));

    expect_end_frame(w, g, kEnd, 3);
    EXPECT_EQ(saved(g, "chris_friend"), p.chris_friend);
    EXPECT_EQ(saved(g, "chris_love"), p.chris_love);
    // The exact sum also shows that no other part of the chapter changes the follower count.
    EXPECT_EQ(saved(g, "followers"), 500 + gain);
}

// Each row takes a different first answer, so together they cover the friend gain, the friend loss
// and the love gain.
INSTANTIATE_TEST_SUITE_P(Answers, Chapter02Paths,
                         ::testing::Values(Path{"aa", 0, 1, 0, "Chris Friend +1"},
                                           Path{"bb", 1, -1, 0, "Chris Friend -1"},
                                           Path{"cb", 2, 0, 1, "Chris Love +1"}),
                         [](const auto& info) { return info.param.answers; });

}  // namespace
}  // namespace bw::test
