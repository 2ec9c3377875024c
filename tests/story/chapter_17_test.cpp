// Chapter 17, Rest & Relax, played end to end on the real engine.
#include <gtest/gtest.h>

#include <string>

#include "runtime/store.h"
#include "story/story.h"
#include "tests/story/chapter_walk.h"

namespace bw::test {
namespace {

// The search is case-sensitive and matches inside longer words, so a searched part must be spelled
// as the story table spells it.
bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Frame 7: Sophia's morning follows sophia_love; the post at frame 3 changes
// nothing whichever caption is pressed.
struct Morning {
    double sophia_love;
    std::string answer;
    bool shower;
};

// The rows put the turning point between 0 and 1: at 0 Sophia's line still names the stadium, at 1
// the shower. Captions a and b both appear on either side of it, so a result that followed the
// caption would fail.
const Morning kMornings[] = {
    {-1, "a", false},
    {0, "b", false},
    {1, "a", true},
    {4, "b", true},
};

TEST(Chapter17, SophiasMorningFollowsHerLoveValue) {
    // Lives outside the loop on purpose: the first row fills it with its frame 4 line, and the
    // later rows, two of them with caption b, must show the same text.
    std::string rested;
    for (const Morning& m : kMornings) {
        SCOPED_TRACE("sophia_love " + std::to_string(m.sophia_love) + ", answer " + m.answer);
        GameDriver g;
        store(g.engine()).sophia_love = m.sophia_love;
        store(g.engine()).popularity = 2;
        g.open_screen("myroom_chapter_17");
        Walk w = walk_chapter(g, m.answer);
        expect_card(w, "Chapter 17", "Rest & Relax", "bgm_possible");

        // An assertion, because the lines below read presses[0]; on failure it leaves the whole
        // test, so the remaining rows are not played.
        ASSERT_EQ(w.presses.size(), 1u);
        EXPECT_EQ(stats(w.presses[0]), stats(w.card)) << "the post itself changes nothing";
        expect_follower_gain(w.presses[0], w.at(4));
        if (rested.empty()) rested = w.line(4);
        EXPECT_EQ(w.line(4), rested) << "the same morning after either caption";

        EXPECT_EQ(w.speaker(7), "Sophia");
        EXPECT_EQ(has(w.line(7), "shower"), m.shower) << w.line(7);
        EXPECT_EQ(has(w.line(7), "stadium"), !m.shower) << w.line(7);
        // The counter names the next frame to show, so while the line of frame 7 is on screen it
        // already reads 8.
        EXPECT_EQ(current_frame(w.at(7)), 8) << "one line, one step on";
        EXPECT_EQ(w.backdrop(8), 13);

        EXPECT_EQ(w.stat(52, "sophia_love"), m.sophia_love);
        EXPECT_EQ(w.left["screen"], "myroom_chapter_18");
        expect_saved(g, 18);
    }
}

TEST(Chapter17, TheGameThenTheChristmasParty) {
    GameDriver g;
    store(g.engine()).player_name = "Robin";
    g.open_screen("myroom_chapter_17");
    Walk w = walk_chapter(g, "b");

    // The pairs sit on both sides of the later scene changes: frame 40 still has backdrop 13 and
    // frame 41 has 3, so a change one frame early or late fails.
    for (const auto& [frame, backdrop] :
         {std::pair{0, 8}, {4, 8}, {5, 7}, {8, 13}, {40, 13}, {41, 3}, {51, 3}, {52, 24}})
        EXPECT_EQ(w.backdrop(frame), backdrop) << frame;
    EXPECT_EQ(w.music(40), "bgm_possible");
    EXPECT_EQ(w.music(41), "bgm_party");
    EXPECT_TRUE(w.at(41)["music_loops"].get<bool>());
    EXPECT_EQ(w.music(51), "bgm_party");

    // The goodbyes, one friend at a time; Jacob's names the player.
    const char* goodbyes[] = {"Alyssa", "Chris", "Peter", "Jacob", "Isaac", "Chandra", "Cory"};
    // Seven names cover frames 42 to 48. Jacob is at index 3, which is why the player's name is
    // looked for at frame 45.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(w.speaker(42 + i), goodbyes[i]);
    EXPECT_TRUE(has(w.line(45), "Robin")) << w.line(45);
    EXPECT_EQ(w.speaker(51), "Alyssa");
}

}  // namespace
}  // namespace bw::test
