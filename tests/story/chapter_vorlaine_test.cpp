// The bonus chapter, Peters quest, played end to end on the real engine: it
// never saves, and leads to the stay-tuned screen or to chapter 35.
#include <gtest/gtest.h>

#include <string>

#include "platform/settings_file.h"
#include "runtime/links.h"
#include "runtime/store.h"
#include "story/story.h"
#include "tests/story/chapter_walk.h"

namespace bw::test {
namespace {

// Plays the bonus chapter once for each of its two answers and checks what it shows, where it
// exits and what it leaves untouched. The parameterised test copies the save text and the store at
// the start, lets walk_chapter play to the next screen, and compares both afterwards. Two further
// tests follow what comes after the exit: the main menu bringing back the saved chapter, and
// chapter 35 starting from its card. The title's leading spaces are part of the exact comparison.
const std::string kTitle = "  Peters quest";
const std::string kMusic = "bgm_calm_night";

// The store without the story frame, the answer code, the captions, the notice
// and the chapter number.
nlohmann::json kept_fields(nlohmann::json store) {
    // The argument is a copy, so erasing here leaves the caller's state whole. current_chapter has
    // to go because answer b ends with 35 in the store while the copy taken on the card has 300.
    for (const char* k : {"current_frame", "temp_choice", "choice_a", "choice_b", "choice_c",
                          "notification_message", "current_chapter"})
        store.erase(k);
    return store;
}

// A game whose save file names chapter 12.
DriverOptions saved_at_chapter_12() {
    const std::string dir = fresh_dir();
    SettingsFile save;
    save.set_number("save1", "current_chapter", 12);
    save.set_number("save1", "sophia_love", 2);
    // EXPECT, not ASSERT: a gtest ASSERT returns without a value, which a function returning
    // DriverOptions cannot do.
    EXPECT_TRUE(save.save(dir + "/savegame.ini"));
    return {.save_dir = dir};
}

std::string save_text(const GameDriver& g) {
    // Loading and writing out again compares the settings the file holds rather than its raw
    // bytes.
    return SettingsFile::load(g.save_file()).serialise();
}

struct Path {
    char answer;
    const char* next_screen;
    bool opens_link;
};

class BonusChapterPaths : public ::testing::TestWithParam<Path> {};

TEST_P(BonusChapterPaths, PlaysFromTheCardToItsExit) {
    const Path& p = GetParam();
    GameDriver g(saved_at_chapter_12());
    const std::string save_before = save_text(g);
    open_chapter(g, chapter_vorlaine(), kTitle, kMusic);
    auto st = g.state();
    EXPECT_EQ(st["chapter"]["chapter_number"], "Bonus Content");
    EXPECT_EQ(st["store"]["current_chapter"], 300);
    EXPECT_GE(st["ads"]["prepared"].get<int>(), 1);
    const nlohmann::json before = kept_fields(st["store"]);
    // Answer a gives 0 and b gives 1. The same number is the expected temp_choice and the index of
    // the line case at frames 14 and 15.
    const int code = p.answer - 'a';

    const Walk w = walk_chapter(g, std::string(1, p.answer));
    const Store& s = store(g.engine());
    // Frame 14 is the reply to the answer. The press at frame 13 moves the story to 14 and the
    // timer block shows the line ten steps later, hence the lookup in the timer table.
    for (const Shows& shows : {
             Shows{.frame = 0, .speaker = "story", .backdrop = 14, .music = kMusic},
             Shows{.frame = 2, .speaker = "Peter"},
             Shows{.frame = 12, .speaker = "Peter"},
             Shows{.frame = 13, .speaker = "story"},
             Shows{.frame = 14, .speaker = "player", .line_case = code, .timer = true},
             Shows{.frame = 15, .speaker = "Peter", .line_case = code},
         })
        expect_shows(w, chapter_vorlaine(), shows, s);
    // Every frame's speaker, from the card's first tap to Peter's last line.
    EXPECT_EQ(speakers(w, 0, 15),
              (std::vector<std::string>{"story", "player", "Peter", "story", "player", "Peter",
                                        "Peter", "player", "Peter", "player", "Peter", "story",
                                        "Peter", "story", "player", "Peter"}));
    EXPECT_EQ(w.at(14)["notifications"], 0);
    EXPECT_EQ(w.at(14)["store"]["temp_choice"], code);

    // The tap at 16 leaves at once: no end frame, no ad, no save.
    EXPECT_EQ(w.left["screen"], p.next_screen);
    EXPECT_EQ(w.left["ads"]["shown"], 0);
    EXPECT_FALSE(w.left["ads"]["covering"].get<bool>());
    if (p.opens_link) {
        // Equality with a one-element array also fails if the link is opened twice.
        EXPECT_EQ(w.left["links"], nlohmann::json::array({link_address(g.engine(), "vorlaine")}));
    } else {
        EXPECT_TRUE(w.left["links"].empty()) << w.left["links"];
    }
    EXPECT_EQ(kept_fields(w.left["store"]), before);
    EXPECT_EQ(save_text(g), save_before);
}

// The last argument names the two cases a and b after their answers; gtest needs these names to be
// unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Answers, BonusChapterPaths,
                         ::testing::Values(Path{'a', "myroom_staytuned", true},
                                           Path{'b', "myroom_chapter_35", false}),
                         [](const auto& info) { return std::string(1, info.param.answer); });

TEST(BonusChapter, SureLeavesChapter300UntilTheMainMenuLoadsTheSave) {
    GameDriver g(saved_at_chapter_12());
    g.open_screen("myroom_chapter_vorlaine");
    walk_chapter(g, "a");
    auto st = g.state();
    ASSERT_EQ(st["screen"], "myroom_staytuned");
    // The stay-tuned screen still has the bonus number in the store; 12 returns only with the main
    // menu, which shows that 300 did not reach the save.
    EXPECT_EQ(st["store"]["current_chapter"], 300);
    g.run("tap");
    st = g.state();
    EXPECT_EQ(st["screen"], "myroom_mainmenu");
    EXPECT_EQ(st["store"]["current_chapter"], 12);
    EXPECT_EQ(st["store"]["sophia_love"], 2);
}

TEST(BonusChapter, NoThanksStartsChapter35AtItsCard) {
    GameDriver g;
    g.open_screen("myroom_chapter_vorlaine");
    ASSERT_TRUE(g.tap_until_frame(13));
    g.run("tap");
    const std::string question = g.state()["chapter"]["dialogue"];
    // Each tap takes one step, so 1 + 1 + 7 makes nine, one short of the ten-step wait.
    g.run("press button_choice_b\ntap\ntap\nstep 7");
    EXPECT_EQ(g.state()["chapter"]["dialogue"], question) << "taps during the wait show nothing";
    // The tenth step shows the reply, the first tap runs frame 15, and the second runs frame 16,
    // which leaves.
    g.run("step 1\ntap\ntap");
    auto st = g.state();
    EXPECT_EQ(st["screen"], "myroom_chapter_35");
    EXPECT_EQ(current_frame(st), 0);
    // Answer b had set the code to 1, so 0 shows that opening chapter 35 cleared it.
    EXPECT_EQ(st["store"]["temp_choice"], 0);
    EXPECT_EQ(st["store"]["current_chapter"], 35);
    EXPECT_EQ(st["chapter"]["chapter_number"], "Chapter 35");
    EXPECT_EQ(st["chapter"]["dialogue"], "");
}

}  // namespace
}  // namespace bw::test
