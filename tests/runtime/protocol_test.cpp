// The chapter protocol end to end, on a small chapter declared here and
// played through the automation interface on the real engine.
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/settings_file.h"
#include "runtime/chapter_object.h"
#include "runtime/store.h"
#include "tests/support/automation_harness.h"

namespace bw {
namespace {

// Numbered 2 so that the answer buttons find chapter 2's entries at frame 11;
// frame 14 is a choice with no entry.
const Chapter& test_chapter() {
    static const Chapter chapter{
        .number = 2,
        .title = "  Test Day",
        .music = "bgm_calm_night",
        .tap =
            {
                at(0).backdrop(6).say("Sophia", "Hi {name}, you have {followers} followers."),
                at(1).jump(11).say("Chris", "Skipping ahead."),
                at(11).choice("story", "How do you answer him?", {"Friendly", "Rude", "Flirt"}),
                at(13).say("story", "The first block for frame 13."),
                at(13).say("story", "A second block for frame 13 never runs."),
                at(14).choice("player", "Again?", {"Yes", "No"}),
                at(16).end_chapter(),
                at(17).open("myroom_chapter_03"),
            },
        .timer =
            {
                at(12).by_code("player",
                               {"Thanks!", "Don't sneak up on me.", "Chris... cute name."}),
                at(15).say("story", "A response with no entry behind it."),
            },
        .screen = "test_chapter",
    };
    return chapter;
}

// A response frame that shows two lines: the timer's, then the tap block's.
const Chapter& two_line_chapter() {
    static const Chapter chapter{
        .number = 34,
        .title = "Two Lines",
        .music = "bgm_possible",
        .tap =
            {
                at(0).jump(51).say("story", "Later that night."),
                at(51).choice("story", "Where do you go?", {"Upstairs", "Downstairs", "Outside"}),
                at(52).say("Sophia", "And then the second line."),
                at(53).say("story", "On we go."),
            },
        .timer = {at(52).stay().by_code("player", {"Up it is.", "Down it is.", "Out it is."})},
        .screen = "two_line_chapter",
    };
    return chapter;
}

TEST(ProtocolTwoLines, TimerLineFirstThenTheTapBlockAdvances) {
    test::GameDriver game;
    add_chapter_screen(game.engine(), two_line_chapter());
    game.open_screen("two_line_chapter");
    game.run("tap\ntap\npress button_choice_b");
    auto st = game.state();
    EXPECT_EQ(st["store"]["current_frame"], 52);
    EXPECT_EQ(st["chapter"]["dialogue"], "Where do you go?");  // the press's own tap ran nothing
    game.run("tap\nstep 8");                                   // nor does a tap during the wait
    EXPECT_EQ(game.state()["chapter"]["dialogue"], "Where do you go?");
    game.run("step 1");
    st = game.state();
    EXPECT_EQ(st["chapter"]["dialogue"], "Down it is.");
    EXPECT_EQ(st["store"]["current_frame"], 52);
    game.run("tap");
    st = game.state();
    EXPECT_EQ(st["chapter"]["dialogue"], "And then the second line.");
    EXPECT_EQ(st["store"]["current_frame"], 53);
}

struct ProtocolTest : ::testing::Test {
    ProtocolTest() {
        add_chapter_screen(game.engine(), test_chapter());
        game.open_screen("test_chapter");
    }
    nlohmann::json s() { return game.state(); }
    test::GameDriver game;
};

TEST_F(ProtocolTest, CardThenFramesWithTheirBackdropLineAndJump) {
    auto st = s();
    EXPECT_EQ(st["chapter"]["chapter_number"], "Chapter 02");
    EXPECT_EQ(st["chapter"]["chapter_title"], "  Test Day");
    EXPECT_EQ(st["chapter"]["dialogue"], "");
    EXPECT_EQ(st["store"]["current_frame"], 0);
    EXPECT_EQ(st["music"], "bgm_calm_night");
    EXPECT_TRUE(st["music_loops"]);
    EXPECT_TRUE(st["backdrop"].is_null());
    EXPECT_EQ(st["ads"]["prepared"], 1);

    game.run("tap");
    st = s();
    EXPECT_EQ(st["store"]["current_frame"], 1);
    EXPECT_EQ(st["backdrop"], 6);
    EXPECT_EQ(st["chapter"]["character"], "Sophia");
    EXPECT_EQ(st["chapter"]["dialogue"], "Hi Player, you have 37 followers.");

    game.run("tap");
    EXPECT_EQ(s()["store"]["current_frame"], 11);
}

TEST_F(ProtocolTest, AnswerAppliesItsEntryAndTheResponseFollowsTenStepsLater) {
    game.run("tap\ntap\ntap");  // frame 11: the buttons
    game.run("tap");            // a tap beside them puts a second set on top
    auto st = s();
    int buttons = 0;
    for (auto& n : st["instances"]) buttons += n.get<std::string>().rfind("button_choice_", 0) == 0;
    EXPECT_EQ(buttons, 6);
    EXPECT_EQ(st["store"]["choice_c"], "Flirt");

    game.run("press button_choice_b");
    st = s();
    EXPECT_EQ(st["store"]["chris_friend"], -1);
    EXPECT_EQ(st["store"]["temp_choice"], 1);
    EXPECT_EQ(st["store"]["notification_message"], "Chris Friend -1");
    EXPECT_EQ(st["notifications"], 1);
    EXPECT_EQ(st["store"]["current_frame"], 12);
    for (auto& n : st["instances"]) EXPECT_NE(n.get<std::string>().rfind("button_choice_", 0), 0u);

    // Taps during the wait change nothing.
    for (int i = 0; i < 9; ++i) game.run("tap");
    st = s();
    EXPECT_EQ(st["store"]["current_frame"], 12);
    EXPECT_EQ(st["chapter"]["dialogue"], "How do you answer him?");
    game.run("step 1");
    st = s();
    EXPECT_EQ(st["store"]["current_frame"], 13);
    EXPECT_EQ(st["chapter"]["character"], "player");
    EXPECT_EQ(st["chapter"]["dialogue"], "Don't sneak up on me.");
    EXPECT_EQ(st["store"]["chris_friend"], -1);  // applied once for two sets of buttons

    game.run("tap");  // the first of two blocks for frame 13
    EXPECT_EQ(s()["chapter"]["dialogue"], "The first block for frame 13.");
}

TEST_F(ProtocolTest, APressWithNoEntryStillMovesTheStoryOn) {
    game.run("tap\ntap\ntap\npress button_choice_a\nstep 10\ntap\ntap");
    auto before = s()["store"];
    ASSERT_EQ(before["current_frame"], 14);
    game.run("press button_choice_b");
    auto after = s()["store"];
    EXPECT_EQ(after["current_frame"], 15);
    after["current_frame"] = before["current_frame"];
    EXPECT_EQ(after, before);
    game.run("step 10");
    EXPECT_EQ(s()["chapter"]["dialogue"], "A response with no entry behind it.");
}

TEST_F(ProtocolTest, EndFrameSavesShowsTheAdAndTheNextTapLeaves) {
    game.run(
        "tap\ntap\ntap\npress button_choice_c\nstep 10\ntap\ntap\npress button_choice_a\nstep 10");
    game.run("tap");  // frame 16: the end frame
    auto st = s();
    EXPECT_EQ(st["store"]["current_frame"], 17);
    EXPECT_EQ(st["store"]["current_chapter"], 3);
    EXPECT_EQ(st["backdrop"], 24);
    EXPECT_EQ(st["chapter"]["dialogue"], "");
    EXPECT_EQ(st["chapter"]["character"], "story");
    EXPECT_EQ(st["ads"]["shown"], 1);
    auto save = SettingsFile::load(game.save_file());
    EXPECT_EQ(save.get_number("save1", "current_chapter", -1), 3);
    EXPECT_EQ(save.get_number("save1", "chris_love", -1), 1);

    game.run("tap");  // swallowed by the ad card
    EXPECT_EQ(s()["screen"], "test_chapter");
    game.run("step 90\ntap");
    EXPECT_EQ(s()["screen"], "myroom_chapter_03");
}

TEST_F(ProtocolTest, ChapterKeysDecideWhichEntryAPressApplies) {
    // Keys that move current_chapter from 2 to a chapter the buttons know
    // nothing of (no choice there at all): no effect, but the response still
    // comes and taps move the story on. It must never be stuck for good.
    struct Move {
        const char* key;
        int times;
        int chapter;
    };
    for (const Move& m : {Move{"x", 3, 5}, Move{"z", 2, 0}, Move{"x", 18, 20}, Move{"x", 42, 44},
                          Move{"x", 60, 62}}) {
        SCOPED_TRACE(m.chapter);
        game.open_screen("test_chapter");
        game.run("tap\ntap\ntap");  // frame 11 of chapter 2
        for (int i = 0; i < m.times; ++i) game.run(std::string("key ") + m.key);
        ASSERT_EQ(s()["store"]["current_chapter"], m.chapter);
        game.run("press button_choice_a");
        EXPECT_EQ(s()["store"]["chris_friend"], 0);
        EXPECT_EQ(s()["store"]["current_frame"], 12);
        game.run("step 10");
        auto st = s();
        EXPECT_EQ(st["store"]["current_frame"], 13);
        EXPECT_EQ(st["chapter"]["dialogue"], "Thanks!");
        game.run("tap");
        EXPECT_EQ(s()["chapter"]["dialogue"], "The first block for frame 13.");
    }
}

TEST_F(ProtocolTest, AMovedChapterKeyStillLetsTheStoryOnTheScreenGoOn) {
    game.run("tap\ntap\ntap");
    game.run("key z");  // chapter 1: its frame 11 is "So Awesome!" / "So Lame!"
    game.run("press button_choice_b\nstep 10");
    auto st = s();
    EXPECT_EQ(st["store"]["sophia_friend"], -1);  // chapter 1's entry at frame 11
    EXPECT_EQ(st["store"]["chris_friend"], 0);
    EXPECT_EQ(st["store"]["current_frame"], 13);  // this chapter's response ran
}

TEST_F(ProtocolTest, ContinuedChapterStartsAtItsCardWithCodeZero) {
    game.run("tap\ntap\ntap\npress button_choice_c\nstep 10");
    ASSERT_EQ(s()["store"]["temp_choice"], 2);
    game.open_screen("test_chapter");
    auto st = s();
    EXPECT_EQ(st["store"]["current_frame"], 0);
    EXPECT_EQ(st["store"]["temp_choice"], 0);
    EXPECT_EQ(st["store"]["current_chapter"], 2);
}

}  // namespace
}  // namespace bw
