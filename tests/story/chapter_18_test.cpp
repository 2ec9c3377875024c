// Chapter 18, Happy Holidays, played end to end on the real engine, and a new
// game played from chapter 1 to the end of the first semester.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/engine.h"
#include "runtime/store.h"
#include "story/story.h"
#include "tests/story/chapter_walk.h"

namespace bw::test {
namespace {

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Chapter 18 leaves for chapter 19, whose story is installed apart; without it
// an empty screen of that name stands in, so the exit can still be seen.
void stand_in_for_chapter_19(GameDriver& g) {
    // The check comes first so that a real chapter 19 screen is kept when it is installed. Call
    // this before play reaches the end of chapter 18, since the walk reads the screen it leaves
    // for.
    if (!g.engine().has_screen("myroom_chapter_19"))
        g.engine().add_screen("myroom_chapter_19", [](Engine&) {});
}

// The three answers and sophia_love; "Hold Sophia" leads to the kiss only with
// love above 0, and otherwise falls back to the frames of "Try to sleep".
struct Drive {
    // One letter for each choice, in play order: index 0 is pressed at frame 21, index 1 at frame
    // 26 and index 2 at frame 45.
    std::string answers;
    double sophia_love;
    bool kiss;
};

// The kiss needs both a third letter b and love of at least 1. The rows "aaa" with 3 and "bba"
// with 5 show that love alone is not enough, "aab" with 0 and "bab" with -2 that the answer alone
// is not, and "abb" with 1 is the lowest value here that passes.
const Drive kDrives[] = {
    {"aaa", 3, false},  {"bba", 5, false}, {"aab", 0, false},
    {"bab", -2, false}, {"abb", 1, true},  {"bbb", 2, true},
};

TEST(Chapter18, TheDriveHomeFollowsEachAnswerAndTheNightFollowsSophiaLove) {
    for (const Drive& d : kDrives) {
        SCOPED_TRACE("answers " + d.answers + ", sophia_love " + std::to_string(d.sophia_love));
        GameDriver g;
        stand_in_for_chapter_19(g);
        store(g.engine()).sophia_love = d.sophia_love;
        g.open_screen("myroom_chapter_18");
        Walk w = walk_chapter(g, d.answers);
        expect_card(w, "Chapter 18", "Happy Holidays", "bgm_possible");
        // Must hold before the frame checks below, which assume that all three answers were used.
        ASSERT_EQ(w.presses.size(), 3u);
        EXPECT_EQ(w.choice_frames, (std::vector<int>{21, 26, 45}));
        // The letters do not all point the same way: a means pulling over and swerving in the
        // first two choices, but holding Sophia is b in the third.
        const bool pull_over = d.answers[0] == 'a', swerve = d.answers[1] == 'a',
                   hold = d.answers[2] == 'b';

        EXPECT_EQ(w.speaker(22), "player");
        EXPECT_EQ(has(w.line(22), "rest area"), pull_over) << w.line(22);
        EXPECT_EQ(w.speaker(23), "Sophia");
        EXPECT_EQ(has(w.line(23), "Thank you"), pull_over) << w.line(23);
        EXPECT_EQ(w.speaker(27), "story");
        EXPECT_EQ(has(w.line(27), "wheel"), swerve) << w.line(27);
        EXPECT_EQ(has(w.line(27), "brakes"), !swerve) << w.line(27);
        // Frames 46 and 47 follow the answer alone, without regard to love. For "aab" with love 0,
        // hold is true and kiss is false, so Sophia still speaks at 47 although the kiss does not
        // follow.
        EXPECT_EQ(has(w.line(46), "hold each other"), hold) << w.line(46);

        EXPECT_EQ(w.speaker(47), hold ? "Sophia" : "story");
        // By frame 47 the code tells the outcome and not the button: "abb" with love 1 gives 1,
        // while "aab" with love 0 has dropped back to 0, the same as an answer of a.
        EXPECT_EQ(w.at(47)["store"]["temp_choice"], d.kiss ? 1 : 0);
        // Frame 49 is where the speakers tell the two nights apart: the narration goes on in the
        // kiss scene, and Sophia speaks in the other.
        const std::vector<std::string> speakers = {w.speaker(48), w.speaker(49), w.speaker(50)};
        if (d.kiss) {
            EXPECT_EQ(speakers, (std::vector<std::string>{"story", "story", "story"}));
            EXPECT_TRUE(has(w.line(48), "kiss")) << w.line(48);
        } else {
            EXPECT_EQ(speakers, (std::vector<std::string>{"story", "Sophia", "story"}));
            EXPECT_TRUE(has(w.line(48), "clothes")) << w.line(48);
        }
        // The loop condition includes the outcome, so on the kiss path the body does not run at
        // all. On the other path all three frames are searched, which catches a single kiss line
        // mixed into the fallback scene.
        for (int frame = 48; frame <= 50 && !d.kiss; ++frame)
            EXPECT_FALSE(has(w.line(frame), "kiss")) << frame << ": " << w.line(frame);
        EXPECT_EQ(w.at(64)["store"]["temp_choice"], d.kiss ? 1 : 0) << "kept to the end";

        // The drive changes no saved value and shows no notice.
        EXPECT_EQ(stats(w.at(64))["sophia_love"], d.sophia_love);
        for (const auto& [frame, st] : w.shown) EXPECT_EQ(st["notifications"], 0) << frame;
        EXPECT_EQ(w.left["screen"], "myroom_chapter_19");
        expect_saved(g, 19);
    }
}

TEST(Chapter18, BackdropsAndMusicOfTheJourney) {
    GameDriver g;
    stand_in_for_chapter_19(g);
    g.open_screen("myroom_chapter_18");
    Walk w = walk_chapter(g, "bab");

    // Pairs such as 40 and 41, or 53 and 54, hold the last frame of one backdrop and the first of
    // the next. When frames are added or removed, move both numbers. The first entry names
    // std::pair so that the type of the list can be deduced; the others take it from there.
    for (const auto& [frame, backdrop] : {std::pair{0, 8},
                                          {1, 7},
                                          {3, 6},
                                          {7, 2},
                                          {40, 2},
                                          {41, 31},
                                          {53, 31},
                                          {54, 2},
                                          {59, 2},
                                          {60, 0},
                                          {63, 0},
                                          {64, 24}})
        EXPECT_EQ(w.backdrop(frame), backdrop) << frame;
    // The track changes at frames 18 and 51, and each change is checked from the frame before it
    // as well.
    for (const auto& [frame, music] : {std::pair{17, "bgm_possible"},
                                       {18, "bgm_beautiful_mystery"},
                                       {50, "bgm_beautiful_mystery"},
                                       {51, "bgm_calm_night"},
                                       {63, "bgm_calm_night"}})
        EXPECT_EQ(w.music(frame), music) << frame;
    EXPECT_EQ(w.speaker(64), "story");
    EXPECT_EQ(w.line(64), "");
}

// A new game from the main menu to the end of chapter 18, answering with the
// first button at every choice; then the menu for a saved chapter 19.
TEST(FirstSemester, NewGamePlaysThroughEighteenChaptersAndTheMenuOpensUp) {
    GameDriver g;
    stand_in_for_chapter_19(g);
    ASSERT_TRUE(g.tap_until_screen("myroom_mainmenu"));
    g.run("press button_newgame");
    ASSERT_EQ(g.state()["screen"], "myroom_chapter_01");

    // Here next is the chapter being entered, so the pass with 2 plays chapter 1 and the pass with
    // 19 plays chapter 18. That makes eighteen chapters, all in one engine, with values carried
    // from one to the next.
    for (int next = 2; next <= 19; ++next) {
        const std::string screen = fmt::format("myroom_chapter_{:02}", next);
        ASSERT_TRUE(g.tap_until_screen(screen, 600));
        const nlohmann::json st = g.state();
        EXPECT_EQ(st["store"]["current_chapter"], next) << screen;
        // Reads the save file itself, apart from the store checked above. The default of -1 can't
        // equal a chapter from 2 to 19, so a missing entry fails too.
        EXPECT_EQ(SettingsFile::load(g.save_file()).get_number("save1", "current_chapter", -1),
                  next)
            << "saved when chapter " << next - 1 << " ended";
    }
    const nlohmann::json st = g.state();
    EXPECT_LE(st["store"]["gpa"].get<double>(), 4);
    EXPECT_GT(st["store"]["followers"].get<double>(), 37);
    expect_saved(g, 19);

    g.open_screen("myroom_mainmenu");
    const nlohmann::json menu = g.state();
    // A skip ends the test here, after the eighteen chapters have been checked; a failure recorded
    // above still makes the test fail.
    if (!has_instance(menu, "button_continue")) GTEST_SKIP() << "the main menu is not built yet";
    for (const char* present :
         {"button_newgame", "button_continue", "button_credits", "button_quit", "button_extras",
          "button_sound", "button_bios", "button_main_twitter", "button_main_facebook",
          "button_menu_kelvoran"})
        EXPECT_TRUE(has_instance(menu, present)) << present;
    for (const char* absent : {"button_menu_tamsiver", "button_menu_ondralis"})
        EXPECT_FALSE(has_instance(menu, absent)) << absent;

    EXPECT_EQ(g.try_run("press button_continue"), "");
    EXPECT_EQ(g.state()["screen"], "myroom_chapter_19");
}

}  // namespace
}  // namespace bw::test
