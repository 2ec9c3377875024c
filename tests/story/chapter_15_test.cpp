// Chapter 15, Black Friday, played end to end on the real engine.
#include <gtest/gtest.h>

#include <string>

#include "runtime/store.h"
#include "story/story.h"
#include "tests/story/chapter_walk.h"

namespace bw::test {
namespace {

// A plain substring test, so a shop is found wherever its name stands in the line, and its absence
// can be checked the same way.
bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Indexed by the shop code that the second answer stores, so the order here must match answers
// "a", "b" and "c".
const std::string kShops[] = {"Bathing Beauty", "Virginia's Mystery", "House O' Candy"};

// The post at frame 4 and the first shop at frame 26. The trip visits the
// chosen shop and then the next one round the cycle; the third is skipped.
struct Trip {
    // One letter for each choice: the first is the post, the second the shop.
    std::string answers;
    // Shop codes, where second is (first + 1) % 3 and skipped is (first + 2) % 3. Answer "c" gives
    // 2, then wraps round to 0 and leaves out 1.
    int first, second, skipped;
};

// Across the three rows each shop comes first once, second once and is skipped once, and both
// posts are used.
const Trip kTrips[] = {
    {"aa", 0, 1, 2},
    {"bb", 1, 2, 0},
    {"ac", 2, 0, 1},
};

TEST(Chapter15, ThePostGainsFollowersAndTheShopCodeOrdersTheTrip) {
    std::string asleep;
    for (const Trip& t : kTrips) {
        SCOPED_TRACE("answers " + t.answers);
        GameDriver g;
        store(g.engine()).popularity = 4;
        g.open_screen("myroom_chapter_15");
        Walk w = walk_chapter(g, t.answers);
        expect_card(w, "Chapter 15", "Black Friday", "bgm_possible");
        ASSERT_EQ(w.presses.size(), 2u);

        // The post itself changes nothing; the response frame gains followers.
        EXPECT_EQ(stats(w.presses[0]), stats(w.card));
        EXPECT_EQ(w.presses[0]["store"]["temp_choice"], 0);
        // Measured from the press to frame 5, since the check above has shown that the press
        // itself leaves the stats alone.
        expect_follower_gain(w.presses[0], w.at(5));
        EXPECT_EQ(w.notifications(5), 1);
        if (asleep.empty()) asleep = w.line(5);
        EXPECT_EQ(w.line(5), asleep) << "the same night for both posts";

        EXPECT_EQ(w.presses[1]["store"]["temp_choice"], t.first);
        EXPECT_EQ(w.speaker(27), "player");
        // The first shop is named at frames 27 and 29, the next one at 30 and 31. For answer "b"
        // that is Virginia's Mystery and then House O' Candy.
        EXPECT_TRUE(has(w.line(27), kShops[t.first])) << w.line(27);
        EXPECT_EQ(w.speaker(28), "Sophia");
        EXPECT_TRUE(has(w.line(29), kShops[t.first])) << w.line(29);
        EXPECT_EQ(w.speaker(30), "Sophia");
        EXPECT_TRUE(has(w.line(30), kShops[t.second])) << w.line(30);
        EXPECT_TRUE(has(w.line(31), kShops[t.second])) << w.line(31);
        for (int frame : {29, 30, 31})
            EXPECT_FALSE(has(w.line(frame), kShops[t.skipped])) << frame << ": " << w.line(frame);

        // Neither choice touches a stat or a relationship value.
        nlohmann::json before = stats(w.card), after = stats(w.at(70));
        // Followers and the chapter number may differ by the end, so they are taken out of both
        // copies; a key left in just one of them would make the comparison fail.
        before.erase("followers");
        after.erase("followers");
        before.erase("current_chapter");
        after.erase("current_chapter");
        EXPECT_EQ(after, before);
        EXPECT_EQ(w.left["screen"], "myroom_chapter_16");
        expect_saved(g, 16);
    }
}

TEST(Chapter15, MallPsychicAndMondayScenes) {
    GameDriver g;
    store(g.engine()).player_name = "Robin";
    g.open_screen("myroom_chapter_15");
    Walk w = walk_chapter(g, "ba");

    for (const auto& [frame, backdrop] : {std::pair{0, 4},
                                          {5, 4},
                                          {6, 8},
                                          {8, 12},
                                          {20, 6},
                                          {23, 22},
                                          {64, 22},
                                          {65, 4},
                                          {67, 10},
                                          {70, 24}})
        EXPECT_EQ(w.backdrop(frame), backdrop) << frame;
    // The first pair makes the second member a const char*, so names of different lengths fit one
    // list. Frames 33 and 34, and 66 and 67, stand on either side of the two changes.
    for (const auto& [frame, music] : {std::pair{33, "bgm_possible"},
                                       {34, "bgm_beautiful_mystery"},
                                       {66, "bgm_beautiful_mystery"},
                                       {67, "bgm_possible"}})
        EXPECT_EQ(w.music(frame), music) << frame;
    EXPECT_TRUE(w.at(67)["music_loops"].get<bool>());

    EXPECT_EQ(w.speaker(39), "Estella");
    EXPECT_EQ(w.speaker(41), "Estella");
    EXPECT_TRUE(has(w.line(41), "Robin")) << w.line(41);
    // With a start position of 0, rfind can match at the very beginning alone. It returns 0 if the
    // line opens with the name and npos otherwise, even when the name comes later.
    EXPECT_EQ(w.line(54).rfind("Robin", 0), 0u)
        << "the reading opens with the name: " << w.line(54);
    EXPECT_EQ(w.speaker(68), "langley");
}

}  // namespace
}  // namespace bw::test
