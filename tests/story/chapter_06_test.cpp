// Chapter 6, Straight A's, played end to end on the real engine; and a new game
// played from the main menu through the end of chapter 6.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/settings_file.h"
#include "runtime/store.h"
#include "story/story.h"
#include "tests/story/chapter_walk.h"

namespace bw::test {
namespace {

// Checks chapter 6 alone for both answers, then a new game carried through six chapters on one
// driver. The single-chapter test follows a late arrival (answer a), which costs gpa at the press
// but announces the loss only at frame 13. The new game test walks each chapter from where the
// last one left off, so its expected stats add up from leg to leg. After each leg the save file is
// compared with the live store.
const std::string kTitle = "Straight A's";
const std::string kMusic = "bgm_possible";
constexpr int kEnd = 34;

// The lines of frame 13's two blocks: late (after answer a), then on time.
std::vector<std::string> frame_13_lines() {
    // Texts keep the order of the chapter's tap list, and the test picks one by answer code: index
    // 0 after a, index 1 after b. Swapping the two blocks in the list would therefore break the
    // check.
    std::vector<std::string> texts;
    for (const Block& b : chapter_06().tap.list)
        if (b.frame == 13) texts.push_back(b.lines.at(0).text);
    return texts;
}

// For answer a the gpa falls from 3.5 to 3.48 and two notices are live at frame 13; for b the gpa
// stays at 3.5 and no notice appears.
struct Path {
    std::string answers;
    int code;
    double isaac_friend, gpa;
    const char* answer_notice;  // shown by the press
    int notices_at_13;          // live notices once frame 13 shows
    const char* notice_at_13;
};

class Chapter06Paths : public ::testing::TestWithParam<Path> {};

TEST_P(Chapter06Paths, PlaysFromTheCardToChapter7) {
    const Path& p = GetParam();
    GameDriver g;
    open_chapter(g, chapter_06(), kTitle, kMusic);
    const Walk w = walk_chapter(g, p.answers);
    const Store& s = store(g.engine());

    for (const Shows& shows : {
             Shows{.frame = 0, .speaker = "story", .backdrop = 8},
             Shows{.frame = 2, .speaker = "Sophia", .backdrop = 7},
             Shows{.frame = 6, .speaker = "story", .backdrop = 3},
             Shows{.frame = 7, .speaker = "Isaac"},
             Shows{.frame = 8, .speaker = "story"},
             Shows{.frame = 9, .speaker = "player", .line_case = p.code, .timer = true},
             Shows{.frame = 12, .speaker = "story", .backdrop = 9},
             Shows{.frame = 13, .speaker = "story", .backdrop = 10},
             Shows{.frame = 14, .speaker = "langley"},
             Shows{.frame = 16, .speaker = "Peter"},
             Shows{.frame = 27, .speaker = "story", .backdrop = 9},
         })
        expect_shows(w, chapter_06(), shows, s);
    for (const auto& [frame, st] : w.shown) EXPECT_EQ(st["music"], kMusic) << "frame " << frame;

    EXPECT_EQ(w.at(9)["store"]["notification_message"], p.answer_notice);
    // The loss is already in the store at frame 9, although its notice comes only at frame 13. The
    // small tolerance allows for rounding, as 3.48 has no exact binary form.
    EXPECT_NEAR(w.at(9)["store"]["gpa"].get<double>(), p.gpa, 1e-9) << "taken at the press";
    // The at() call throws if the chapter has fewer frame 13 blocks than the code needs, so a
    // missing block fails the test.
    EXPECT_EQ(w.at(13)["chapter"]["dialogue"], frame_13_lines().at(p.code));
    EXPECT_EQ(w.at(13)["notifications"], p.notices_at_13);
    EXPECT_EQ(w.at(13)["store"]["notification_message"], p.notice_at_13);
    EXPECT_EQ(s.isaac_friend, p.isaac_friend);
    EXPECT_NEAR(s.gpa, p.gpa, 1e-9);

    expect_end_frame(w, g, kEnd, 7);
    EXPECT_EQ(saved(g, "isaac_friend"), p.isaac_friend);
    EXPECT_NEAR(saved(g, "gpa"), p.gpa, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Answers, Chapter06Paths,
                         // After answer a the press's notice is still rising when frame 13 adds its
                         // own, and both show the latest text.
                         ::testing::Values(Path{"a", 0, 1, 3.48, "Isaac Friend +1", 2, "GPA - .02"},
                                           Path{"b", 1, 0, 3.5, "", 0, ""}),
                         [](const auto& info) { return info.param.answers; });

// The 25 saved keys hold what the store held when the chapter ended.
void expect_save_matches(const GameDriver& g, const Store& s) {
    // Loaded afresh from disk on each call, so the comparison covers what was really written. The
    // defaults "<missing>" and -999 stand out from ordinary values and make an absent key fail.
    const SettingsFile f = SettingsFile::load(g.save_file());
    EXPECT_EQ(f.get_text("save1", "player_name", "<missing>"), s.player_name);
    EXPECT_EQ(f.get_text("save1", "dating", "<missing>"), s.dating);
    // These 23 numbers and the two texts above make up the 25 keys. Each name serves twice: as the
    // key in the file and, through number_field, as the way to the matching store member.
    for (const char* key :
         {"player_look",   "followers",       "fitness",       "brains",       "popularity",
          "gpa",           "current_chapter", "sophia_friend", "sophia_love",  "chris_friend",
          "chris_love",    "chandra_friend",  "chandra_love",  "isaac_friend", "isaac_love",
          "alyssa_friend", "alyssa_love",     "anna_friend",   "anna_love",    "lily_friend",
          "lily_love",     "jacob_friend",    "jacob_love"})
        EXPECT_DOUBLE_EQ(f.get_number("save1", key, -999), s.*number_field(key)) << key;
}

TEST(NewGame, PlaysFromTheMainMenuThroughChapter6) {
    GameDriver g;
    if (g.engine().has_screen("myroom_mainmenu")) {
        g.open_screen("myroom_mainmenu");
        g.run("press button_newgame");
    } else {
        g.open_screen("myroom_chapter_01");  // until the front end is in
    }
    // Both ways in must end on chapter 1, because the first leg's answers fit only that chapter;
    // the test stops here otherwise.
    ASSERT_EQ(g.state()["screen"], "myroom_chapter_01");
    // One reference serves all legs, as the same driver and store carry on from chapter to
    // chapter.
    const Store& s = store(g.engine());

    // The stats are running totals after the leg, not its gains. Thus chris_love becomes 1 in the
    // second leg and is still 1 in the last.
    struct Leg {
        std::string answers;
        int next_chapter;
        double sophia_friend, sophia_love, chris_love, chandra_love, isaac_friend;
        double brains, popularity, gpa;
    };
    const Leg legs[] = {
        {"aacba", 2, 1, 0, 0, 0, 0, 2, 1, 3.5}, {"ca", 3, 1, 0, 1, 0, 0, 2, 1, 3.5},
        {"c", 4, 1, 1, 1, 0, 0, 2, 1, 3.5},     {"aa", 5, 1, 1, 1, 1, 0, 2, 2, 3.5},
        {"", 6, 1, 1, 1, 1, 0, 2, 2, 3.5},      {"a", 7, 1, 1, 1, 1, 1, 2, 2, 3.48},
    };
    // The follower count expected at the start of a new game; chapter 1 must leave it unchanged.
    double followers = 37;
    // No screen is opened between legs. Each walk starts in the room the previous one ended in, so
    // the order of the legs matters.
    for (const Leg& leg : legs) {
        SCOPED_TRACE("chapter " + std::to_string(leg.next_chapter - 1));
        const Walk w = walk_chapter(g, leg.answers, "Robin");
        EXPECT_EQ(w.left["screen"], fmt::format("myroom_chapter_{:02}", leg.next_chapter));
        EXPECT_EQ(saved(g, "current_chapter"), leg.next_chapter);
        EXPECT_EQ(s.sophia_friend, leg.sophia_friend);
        EXPECT_EQ(s.sophia_love, leg.sophia_love);
        EXPECT_EQ(s.chris_love, leg.chris_love);
        EXPECT_EQ(s.chandra_love, leg.chandra_love);
        EXPECT_EQ(s.isaac_friend, leg.isaac_friend);
        EXPECT_EQ(s.brains, leg.brains);
        EXPECT_EQ(s.popularity, leg.popularity);
        EXPECT_NEAR(s.gpa, leg.gpa, 1e-9);
        // Chapters 2 and 5 each gain 1 to 5 followers plus popularity.
        if (leg.next_chapter == 3 || leg.next_chapter == 6) {
            // Popularity is read after the leg, which is sound because neither of these two
            // chapters changes it. With popularity 1 chapter 2 gives 2 to 6 followers, and with
            // popularity 2 chapter 5 gives 3 to 7.
            EXPECT_GE(s.followers - followers, 1 + s.popularity);
            EXPECT_LE(s.followers - followers, 5 + s.popularity);
        } else {
            EXPECT_EQ(s.followers, followers);
        }
        // The baseline moves only after the checks, so the next leg is measured against this leg's
        // end.
        followers = s.followers;
        // The dance with Chandra in chapter 4 is what Sophia teases about in chapter 5.
        if (leg.next_chapter == 6) {
            EXPECT_EQ(w.at(7)["chapter"]["dialogue"], table_text(chapter_05(), 7, 0, false));
        }
        expect_save_matches(g, s);
    }
    EXPECT_EQ(saved_text(g, "player_name"), "Robin");
}

}  // namespace
}  // namespace bw::test
