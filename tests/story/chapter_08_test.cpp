// Chapter 8 end to end: three music changes, the seat choice that only picks
// the response, and the daydream lines made of the player's name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/store.h"
#include "tests/story/chapter_walk.h"

namespace bw::test {
namespace {

// Plays chapter 8 with a given seat answer and player name, and compares whole walks with each
// other. Every run starts on its own driver, sets the name before walking and must save chapter 9
// as the next one. The recorded walk is returned by value, so the tests can inspect it after the
// driver is gone. They check the scenes' music, that the seat changes one response only, and how
// the name is put into the daydream.
Walk play(const std::string& answer, const std::string& name) {
    GameDriver g;
    g.open_screen("myroom_chapter_08");
    bw::store(g.engine()).player_name = name;
    Walk w = walk_chapter(g, answer);
    expect_saved(g, 9);
    return w;
}

TEST(Chapter08, MusicAndBackdropsFollowTheScenes) {
    const Walk w = play("a", "Robin");
    // The title is compared exactly, including its three leading spaces.
    expect_card(w, "Chapter 08", "   Lab Rats", "bgm_calm_night");
    struct Scene {
        int first, last;
        const char* music;
    };
    // The ranges join without gaps from 0 to 37, so each music change is pinned to its exact
    // frame, such as 23.
    for (const Scene& s : {Scene{0, 22, "bgm_possible"}, Scene{23, 34, "bgm_beautiful_mystery"},
                           Scene{35, 37, "bgm_calm_night"}})
        for (int f = s.first; f <= s.last; ++f) EXPECT_EQ(w.music(f), s.music) << "frame " << f;
    // The first entry names std::pair to fix the element type; the bare braces after it could not
    // supply one.
    for (auto [frame, number] :
         {std::pair{0, 8}, {1, 7}, {2, 10}, {3, 11}, {23, 0}, {35, 11}, {37, 24}})
        EXPECT_EQ(w.backdrop(frame), number) << "frame " << frame;
    EXPECT_EQ(w.line(37), "");
    EXPECT_EQ(w.left["screen"], "myroom_chapter_09");
}

TEST(Chapter08, SeatChoiceOnlyPicksTheResponse) {
    const Walk front = play("a", "Robin");
    const Walk back = play("b", "Robin");
    EXPECT_EQ(front.presses[0]["store"]["temp_choice"], 0);
    EXPECT_EQ(back.presses[0]["store"]["temp_choice"], 1);
    for (const Walk* w : {&front, &back}) {
        EXPECT_EQ(w->presses[0]["store"]["notification_message"], "");
        // Stats right after the press equal those at frame 9, so choosing a seat must not change
        // any of them.
        EXPECT_EQ(stats(w->presses[0]), stats(w->at(9)));
        EXPECT_EQ(w->speaker(11), "story");
    }
    EXPECT_NE(front.line(11), back.line(11));
    // Only frame 11 depends on the answer; from frame 12 on, lines and speakers must match.
    for (int f = 12; f <= 37; ++f) {
        EXPECT_EQ(front.line(f), back.line(f)) << "frame " << f;
        EXPECT_EQ(front.speaker(f), back.speaker(f)) << "frame " << f;
    }
}

TEST(Chapter08, DaydreamCallsThePlayerByName) {
    struct Case {
        const char* name;
        const char* frame_30;
        const char* frame_32;
        const char* frame_33;
    };
    // An empty name must leave no placeholder behind: frame 32 becomes just "..." and frames 30
    // and 33 become empty.
    for (const Case& c : {Case{"Robin", "Robin", "Robin...", "Robin"}, Case{"", "", "...", ""}}) {
        SCOPED_TRACE(std::string("name '") + c.name + "'");
        const Walk w = play("b", c.name);
        EXPECT_EQ(w.speaker(30), "Sophia");
        EXPECT_EQ(w.line(30), c.frame_30);
        EXPECT_EQ(w.speaker(32), "Sophia");
        EXPECT_EQ(w.line(32), c.frame_32);
        EXPECT_EQ(w.speaker(33), "story");
        EXPECT_EQ(w.line(33), c.frame_33);
        // Sophia's greeting and the professor's word begin with the name.
        EXPECT_EQ(w.speaker(7), "Sophia");
        // A prefix test; the empty name matches any line here, so the text itself is checked by
        // the Robin case.
        EXPECT_EQ(w.line(7).rfind(std::string(c.name), 0), 0u);
        EXPECT_EQ(w.speaker(35), "Vicky");
        EXPECT_EQ(w.line(35).rfind(std::string(c.name), 0), 0u);
        EXPECT_EQ(w.left["screen"], "myroom_chapter_09");
    }
}

}  // namespace
}  // namespace bw::test
