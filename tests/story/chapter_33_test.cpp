// Chapter 33, Time to Pretend, played end to end on the real engine.
#include <gtest/gtest.h>

#include <string>

#include "runtime/store.h"
#include "story/story.h"
#include "tests/story/chapter_walk.h"

namespace bw::test {
namespace {

// Plays a whole chapter with scripted answers and checks what it showed and what it left in the
// store. The parameterised test seeds the store, opens the chapter, lets walk_chapter answer the
// questions, then reads the recorded state frame by frame before comparing live and saved values.
// A second test sets two walks with different answers side by side, and a third steps by hand
// through the wait after a button press. The store must be seeded before open_chapter, so that the
// chapter runs on those values. The unnamed namespace keeps Path and the constants apart from
// their namesakes in the neighbouring tests.
const std::string kTitle = "Time to Pretend";
const std::string kMusic = "bgm_possible";
constexpr int kEnd = 68;

// One playthrough: the letters to press, the love value to start from, and what must follow.
// lily_friend is the expected value after the answer, reached from a start of 0.
struct Path {
    std::string answers;  // Lily at 34, then the drink at 45
    double sophia_love;   // before the chapter
    bool shower_together;
    double lily_friend;
    const char* notice;
};

class Chapter33Paths : public ::testing::TestWithParam<Path> {};

TEST_P(Chapter33Paths, PlaysFromTheCardToChapter34) {
    const Path& p = GetParam();
    GameDriver g;
    store(g.engine()).player_name = "Robin";
    store(g.engine()).sophia_love = p.sophia_love;
    open_chapter(g, chapter_33(), kTitle, kMusic);
    const Walk w = walk_chapter(g, p.answers);
    const Store& s = store(g.engine());
    // Letters become zero-based case numbers that pick the expected line: "bc" gives lily 1 and
    // drink 2.
    const int lily = p.answers[0] - 'a', drink = p.answers[1] - 'a';

    // An answer shows up one frame after its question, so the choices made at 34 and 45 are
    // checked at 35 and 46.
    for (const Shows& shows : {
             Shows{.frame = 0, .speaker = "story", .backdrop = 16, .music = kMusic},
             Shows{.frame = 3, .speaker = "story", .backdrop = 5},
             Shows{.frame = 5, .speaker = "story", .backdrop = 6},
             Shows{.frame = 10, .speaker = "story", .backdrop = 12},
             Shows{.frame = 19, .speaker = "Beth"},
             Shows{.frame = 22, .speaker = "story", .backdrop = 8},
             Shows{.frame = 24, .speaker = "Sophia"},
             Shows{.frame = 25, .speaker = p.shower_together ? "story" : "player"},
             Shows{.frame = 26, .speaker = "story", .backdrop = 18, .music = kMusic},
             Shows{.frame = 27, .speaker = "story", .backdrop = 19, .music = "bgm_party"},
             Shows{.frame = 34, .speaker = "story"},
             Shows{.frame = 35, .speaker = "player", .line_case = lily, .timer = true},
             Shows{.frame = 36, .speaker = "Lily"},
             Shows{.frame = 37, .speaker = "Alyssa"},
             Shows{.frame = 40, .speaker = "Lily", .music = "bgm_party"},
             Shows{.frame = 45, .speaker = "story"},
             Shows{.frame = 46, .speaker = "player", .line_case = drink, .timer = true},
             Shows{.frame = 47, .speaker = "Sophia"},
             Shows{.frame = 67, .speaker = "story", .backdrop = 19, .music = "bgm_party"},
         })
        expect_shows(w, chapter_33(), shows, s);
    EXPECT_TRUE(w.at(27)["music_loops"].get<bool>());
    EXPECT_NE(line_at(w, 19).find("Robin"), std::string::npos) << line_at(w, 19);

    // The shower version follows sophia_love alone.
    const bool together_line = line_at(w, 24) == table_text(chapter_33(), 24, 0, false);
    // Comparing two booleans tests both directions: love 2 must give the table's line at 24, while
    // 1, 0 and -1 must give a different one.
    EXPECT_EQ(together_line, p.shower_together) << line_at(w, 24);

    // One follower gain at 9, with its notice.
    const double gain = w.at(9)["store"]["followers"].get<double>() - 37;
    // The exact gain is not fixed, so it is bounded here and then reused. With 41 followers at 9
    // the gain is 4, the notice must say +4 and the chapter must end on 41.
    EXPECT_GE(gain, 2);
    EXPECT_LE(gain, 6);
    // The cast to int matters because std::to_string on a double would append six decimals.
    EXPECT_EQ(w.at(9)["store"]["notification_message"],
              "Gained Followers +" + std::to_string(static_cast<int>(gain)));
    // Frame 8 still has the starting 37, which pins the gain to the move from 8 to 9.
    EXPECT_EQ(w.at(8)["store"]["followers"], 37);
    EXPECT_EQ(s.followers, 37 + gain);

    // Lily's answer: its notice; the drink shows none and changes nothing.
    EXPECT_EQ(w.at(35)["store"]["notification_message"], p.notice);
    EXPECT_EQ(w.at(35)["store"]["lily_friend"], p.lily_friend);
    // Both questions write their code to temp_choice, so by 46 it must hold the drink and no
    // longer Lily's answer. Row "aa" cannot tell them apart, but the other rows can.
    EXPECT_EQ(w.at(46)["store"]["temp_choice"], drink);
    // Lily's notice is still the latest text here, which is how a notice wrongly raised by the
    // drink would be noticed.
    EXPECT_EQ(w.at(46)["store"]["notification_message"], p.notice);
    EXPECT_EQ(s.lily_friend, p.lily_friend);

    expect_end_frame(w, g, kEnd, 34);
    // Saved values are compared as well as the live store, because a change could reach one
    // without the other.
    EXPECT_EQ(saved(g, "lily_friend"), p.lily_friend);
    EXPECT_EQ(saved(g, "sophia_love"), p.sophia_love);
    EXPECT_EQ(saved(g, "followers"), 37 + gain);
}

// Every drink is ordered once; sophia_love at the edges of its test.
INSTANTIATE_TEST_SUITE_P(Answers, Chapter33Paths,
                         ::testing::Values(Path{"aa", 2, true, 1, "Lily Friend +1"},
                                           Path{"ab", 1, false, 1, "Lily Friend +1"},
                                           Path{"bc", 0, false, -1, "Lily Friend -1"},
                                           Path{"ba", -1, false, -1, "Lily Friend -1"}),
                         [](const auto& info) {
                             // Test names cannot contain a minus sign, so a negative value is
                             // spelled out: "ba" with -1 becomes ba_loveminus1, and "aa" with 2
                             // becomes aa_love2.
                             const int love = static_cast<int>(info.param.sophia_love);
                             return fmt::format("{}_love{}{}", info.param.answers,
                                                love < 0 ? "minus" : "", love < 0 ? -love : love);
                         });

// Either answer to Lily ends with her dancing with Alyssa: only 36 and 37 differ.
TEST(Chapter33, LilysAnswerPicksTwoLinesAndTheNightGoesOnTheSame) {
    GameDriver welcome, refuse;
    open_chapter(welcome, chapter_33(), kTitle, kMusic);
    open_chapter(refuse, chapter_33(), kTitle, kMusic);
    // Both walks order drink a, so any difference between them comes from the answer to Lily.
    const Walk a = walk_chapter(welcome, "aa");
    const Walk b = walk_chapter(refuse, "ba");
    for (int frame = 35; frame <= 67; ++frame) {
        const bool differs = frame == 35 || frame == 36 || frame == 37;
        // Fails when a line that should differ is the same as well as when a shared line differs.
        // Frame 35 is in the list because it is the chosen answer itself.
        EXPECT_EQ(line_at(a, frame) != line_at(b, frame), differs) << "frame " << frame;
        EXPECT_EQ(a.at(frame)["chapter"]["character"], b.at(frame)["chapter"]["character"])
            << "frame " << frame;
    }
}

// The response comes on the tenth step after the press, and a tap uses up one step like any other:
// 3 taps and 6 steps leave the question up, and one more step ends the wait.
TEST(Chapter33, TapsDuringTheWaitChangeNothing) {
    GameDriver g;
    open_chapter(g, chapter_33(), kTitle, kMusic);
    // The "a" answers Lily's question on the way to 45; the tap after it brings up the drink
    // question and its buttons.
    reach(g, 45, "a");
    g.run("tap");
    auto st = g.state();
    ASSERT_TRUE(has_instance(st, "button_choice_c"));
    const std::string question = st["chapter"]["dialogue"];
    const int notices = st["notifications"];

    // Nine steps after the press, three of them taps.
    g.run("press button_choice_c");
    g.run("tap\ntap\ntap");
    g.run("step 6");
    st = g.state();
    EXPECT_EQ(current_frame(st), 46);
    EXPECT_EQ(st["chapter"]["dialogue"], question);
    EXPECT_EQ(st["notifications"], notices) << "the drink shows no notice";
    EXPECT_FALSE(has_instance(st, "button_choice_a"));

    g.run("step 1");
    st = g.state();
    EXPECT_EQ(current_frame(st), 47);
    // current_frame runs one ahead of the line on screen, so at 47 the text comes from row 46.
    // Case 2 is button c, and true selects the line shown when the timer runs out.
    EXPECT_EQ(st["chapter"]["dialogue"], table_text(chapter_33(), 46, 2, true));
}

}  // namespace
}  // namespace bw::test
