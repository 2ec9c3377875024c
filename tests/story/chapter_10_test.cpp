// Chapter 10 end to end: the haunting music from the first tap, the sirens over
// it, and the two frames that follow the answer at Jacob's door.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/story/chapter_walk.h"

namespace bw::test {
namespace {

Walk play(const std::string& answer) {
    GameDriver g;
    g.open_screen("myroom_chapter_10");
    Walk w = walk_chapter(g, answer);
    expect_saved(g, 11);
    return w;
}

TEST(Chapter10, HauntingMusicPlaysUnderTheSirens) {
    const Walk w = play("a");
    expect_card(w, "Chapter 10", "  Overdose", "bgm_beautiful_mystery");
    for (int f = 0; f <= 36; ++f) EXPECT_EQ(w.music(f), "bgm_haunting") << "frame " << f;
    EXPECT_TRUE(w.at(0)["music_loops"].get<bool>());
    for (int f = 0; f <= 35; ++f) {
        const std::vector<std::string> expected =
            f == 24 ? std::vector<std::string>{"sfx_sirens"} : std::vector<std::string>{};
        EXPECT_EQ(w.sounds_at(f), expected) << "frame " << f;
    }
    EXPECT_EQ(w.backdrop(0), 3);
    EXPECT_EQ(w.backdrop(1), 12);
    EXPECT_EQ(w.backdrop(36), 24);
    EXPECT_EQ(w.left["screen"], "myroom_chapter_11");
}

// The response (timer) and Alyssa's line after it (tap) read the code; from
// frame 11 on both answers share every line.
TEST(Chapter10, AnswerAtTheDoorPicksTwoLines) {
    const Walk go_in = play("a");
    const Walk knock = play("b");
    EXPECT_EQ(go_in.presses[0]["store"]["temp_choice"], 0);
    EXPECT_EQ(knock.presses[0]["store"]["temp_choice"], 1);
    for (const Walk* w : {&go_in, &knock}) {
        EXPECT_EQ(stats(w->presses[0]), stats(w->at(7)));
        EXPECT_EQ(w->presses[0]["notifications"], 0);
        EXPECT_EQ(w->speaker(9), "story");
        EXPECT_EQ(w->speaker(10), "Alyssa");
    }
    for (int f = 9; f <= 35; ++f) {
        const bool by_code = f == 9 || f == 10;
        EXPECT_EQ(go_in.line(f) != knock.line(f), by_code) << "frame " << f;
    }
}

}  // namespace
}  // namespace bw::test
