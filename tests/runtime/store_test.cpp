// `store`, its keys and the save file.
#include "runtime/store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/engine.h"
#include "platform/settings_file.h"
#include "runtime/scripts.h"
#include "tests/support/automation_harness.h"

namespace bw {
namespace {

// Reads in binary so line ends reach the text checks unchanged. A file that cannot be opened gives
// an empty string.
std::string slurp(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

const char* const kSavedOrder[] = {
    "player_name",  "player_look",  "dating",        "followers",       "fitness",
    "brains",       "popularity",   "gpa",           "current_chapter", "sophia_friend",
    "sophia_love",  "chris_friend", "chris_love",    "chandra_friend",  "chandra_love",
    "isaac_friend", "isaac_love",   "alyssa_friend", "alyssa_love",     "anna_friend",
    "anna_love",    "lily_friend",  "lily_love",     "jacob_friend",    "jacob_love"};

TEST(Store, StartsWithItsStartValuesAndInitialisesTheAdService) {
    test::GameDriver game;
    auto st = game.state();
    auto s = st["store"];
    EXPECT_EQ(s["player_name"], "Player");
    EXPECT_EQ(s["followers"], 37);
    EXPECT_EQ(s["gpa"], 3.5);
    EXPECT_EQ(s["dating"], "Single");
    EXPECT_EQ(s["current_chapter"], 1);
    EXPECT_EQ(s["master_volume"], 1);
    EXPECT_EQ(s["notification_message"], "");
    // The entry holds a string, not a flag. Only its shape is checked: 32 lowercase hexadecimal
    // digits.
    const std::string unit = st["ads"]["initialised"];
    EXPECT_EQ(unit.size(), 32u);
    EXPECT_EQ(unit.find_first_not_of("0123456789abcdef"), std::string::npos);
}

TEST(Store, SaveWritesTheTwentyFiveKeysInOrder) {
    test::GameDriver game;
    // 3.53 has no exact binary form, so the later check for the whole line "gpa=3.53" fails if the
    // writer prints stray digits.
    store(game.engine()).gpa = 3.53;
    save_game(game.engine());
    std::string text = slurp(game.save_file());
    EXPECT_EQ(text.rfind("[save1]", 0), 0u);
    std::size_t at = 0;
    for (const char* key : kSavedOrder) {
        // The newline and the equals sign pin the match to a whole key at the start of a line.
        // Searching from just past the last match makes a key that is out of order fail, but extra
        // keys in between go unnoticed.
        std::size_t pos = text.find(std::string("\n") + key + "=", at);
        ASSERT_NE(pos, std::string::npos) << key;
        at = pos + 1;
    }
    EXPECT_NE(text.find("\ngpa=3.53\n"), std::string::npos);
    EXPECT_EQ(text.find("temp_choice"), std::string::npos);
}

TEST(Store, AnyNameSurvivesSaveAndLoad) {
    // Most of these names hold something a settings file could take as syntax: a separator, a
    // comment sign, quotes, a section header, a line break or outer spaces.
    for (const std::string name : {"Alex", "", "  padded  ", "a=b;c#d", "\"quoted\"", "[save2]",
                                   "two\nlines", "tab\there", "Zoë 🎓", "\\back\\slash"}) {
        test::GameDriver game;
        store(game.engine()).player_name = name;
        save_game(game.engine());
        // Without this change the final check would pass even if loading did nothing.
        store(game.engine()).player_name = "changed";
        load_game(game.engine());
        EXPECT_EQ(store(game.engine()).player_name, name);
    }
}

TEST(Store, LoadKeepsFieldsWhoseKeysAreMissingOrNotNumbers) {
    test::GameDriver game;
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // load. C number parsing accepts "nan" and "inf", so rejecting them takes more than a failed
    // parse.
    std::ofstream(game.save_file())
        << "[save1]\nplayer_name=Alex\ngpa=3.75\nbrains=lots\nfollowers=nan\n"
           "popularity=inf\ncurrent_chapter=7\nsophia_love=-2\n";
    Store& s = store(game.engine());
    // Set by hand so the check shows that a bad entry leaves the value held at load time.
    s.brains = 4;
    load_game(game.engine());
    EXPECT_EQ(s.player_name, "Alex");
    EXPECT_EQ(s.gpa, 3.75);
    EXPECT_EQ(s.brains, 4);      // not a number: kept
    EXPECT_EQ(s.followers, 37);  // not finite: kept
    EXPECT_EQ(s.popularity, 1);  // not finite: kept
    EXPECT_EQ(s.current_chapter, 7);
    EXPECT_EQ(s.sophia_love, -2);
    EXPECT_EQ(s.dating, "Single");  // missing: kept
}

TEST(Store, MissingOrBrokenFileChangesNothing) {
    test::GameDriver game;
    Store& s = store(game.engine());
    s.brains = 9;
    // Nothing has been saved yet, so this load finds no file.
    load_game(game.engine());
    EXPECT_EQ(s.brains, 9);
    // The length is passed because the text begins with a zero byte, which would otherwise end it
    // at once and leave the file empty.
    std::ofstream(game.save_file(), std::ios::binary) << std::string("\x00\xff[save1\nbrains", 14);
    load_game(game.engine());
    EXPECT_EQ(s.brains, 9);
}

TEST(Store, AFailedWriteLeavesTheGameRunning) {
    const std::string dir = test::fresh_dir() + "/gone";
    test::GameDriver game({.save_dir = dir});
    save_game(game.engine());  // the folder does not exist
    EXPECT_FALSE(std::filesystem::exists(dir));
    // This key also saves, so a second write fails here, yet the chapter still moves from 1 to 2
    // in memory.
    game.run("key x");
    EXPECT_EQ(game.state()["store"]["current_chapter"], 2);
}

TEST(Store, ResetGivesSavedFieldsTheirNewGameValuesButKeepsDating) {
    test::GameDriver game;
    Store& s = store(game.engine());
    s.dating = "Chris";
    s.jacob_love = 3;
    s.gpa = 2;
    s.player_name = "Sam";
    s.temp_choice = 2;
    // Works on the store alone: dating and temp_choice stay as set, and no save file appears.
    store_reset(s);
    EXPECT_EQ(s.dating, "Chris");
    EXPECT_EQ(s.jacob_love, 0);
    EXPECT_EQ(s.gpa, 3.5);
    EXPECT_EQ(s.player_name, "Player");
    EXPECT_EQ(s.temp_choice, 2);
    EXPECT_FALSE(std::filesystem::exists(game.save_file()));
}

TEST(StoreKeys, ChapterKeysSaveAtOnceWithoutBounds) {
    test::GameDriver game;
    game.run("key z");
    // Reads the file afresh on each call. The fallback of -99 cannot be mistaken for a chapter
    // these keys produce, so a missing file or key shows up.
    auto save = [&] {
        return SettingsFile::load(game.save_file()).get_number("save1", "current_chapter", -99);
    };
    EXPECT_EQ(save(), 0);
    // Setting the field writes nothing by itself; the key press then adds one and saves 45.
    store(game.engine()).current_chapter = 44;
    game.run("key x");
    EXPECT_EQ(save(), 45);
}

TEST(StoreKeys, CResetsTheLookWithoutSaving) {
    test::GameDriver game;
    store(game.engine()).player_look = 3;
    game.run("key c");
    EXPECT_EQ(store(game.engine()).player_look, 0);
    EXPECT_FALSE(std::filesystem::exists(game.save_file()));
}

TEST(StoreKeys, BackspaceRestartsWithStartValuesAndEscapeEnds) {
    test::GameDriver game;
    std::string first = game.state()["screen"];
    Store& s = store(game.engine());
    s.notification_message = "x";
    s.current_chapter = 12;
    s.choice_a = "Go";
    game.run("key backspace");
    auto st = game.state();
    EXPECT_EQ(st["store"]["current_chapter"], 1);
    EXPECT_EQ(st["store"]["choice_a"], "");
    EXPECT_EQ(st["store"]["notification_message"], "");
    EXPECT_EQ(st["screen"], first);
    EXPECT_EQ(st["ads"]["initialised"], game.state()["ads"]["initialised"]);
    // Neither the restart nor the exit writes a save, as the last check shows.
    game.run("key escape");
    EXPECT_TRUE(game.ended());
    EXPECT_FALSE(std::filesystem::exists(game.save_file()));
}

}  // namespace
}  // namespace bw
