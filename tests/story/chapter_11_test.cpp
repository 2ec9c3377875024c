// Chapter 11 end to end: hug or kiss Isaac, the three frames that answer it,
// and the change of music for the week of the first exam.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/store.h"
#include "tests/story/chapter_walk.h"

namespace bw::test {
namespace {

// Sets the name after the screen opens and before the walk, so that the frame 13 line can be
// checked for it. The driver ends with this function, so the save is checked here, while callers
// work from the states recorded in the returned Walk.
Walk play(const std::string& answer) {
    GameDriver g;
    g.open_screen("myroom_chapter_11");
    bw::store(g.engine()).player_name = "Robin";
    Walk w = walk_chapter(g, answer);
    expect_saved(g, 12);
    return w;
}

TEST(Chapter11, MusicTurnsWithTheWeek) {
    const Walk w = play("a");
    expect_card(w, "Chapter 11", " Fall Leaves", "bgm_calm_night");
    for (int f = 0; f <= 10; ++f) EXPECT_EQ(w.music(f), "bgm_calm_night") << "frame " << f;
    // The two ranges meet between frames 10 and 11 and leave no gap up to 37, so music that turns
    // one frame early or late fails with its frame number.
    for (int f = 11; f <= 37; ++f) EXPECT_EQ(w.music(f), "bgm_possible") << "frame " << f;
    const std::vector<std::pair<int, int>> backdrops = {
        {0, 8}, {2, 7}, {11, 10}, {17, 9}, {37, 24}};
    for (auto [frame, number] : backdrops)
        EXPECT_EQ(w.backdrop(frame), number) << "frame " << frame;
    EXPECT_EQ(w.sounds_at(1), std::vector<std::string>{"sfx_thud"});
    EXPECT_EQ(w.speaker(13), "Peter");
    EXPECT_NE(w.line(13).find("Robin"), std::string::npos) << w.line(13);
    EXPECT_EQ(w.left["screen"], "myroom_chapter_12");
}

TEST(Chapter11, HugOrKissIsAnsweredThreeTimes) {
    struct Answer {
        const char* answer;
        const char* field;
        const char* notice;
        double code;
    };
    const Walk hug = play("a");
    const Walk kiss = play("b");
    for (auto [w, a] : {std::pair{&hug, Answer{"a", "isaac_friend", "Isaac Friend +1", 0}},
                        std::pair{&kiss, Answer{"b", "isaac_love", "Isaac Love +1", 1}}}) {
        SCOPED_TRACE(a.answer);
        const nlohmann::json& pressed = w->presses[0];
        // Expects 1 outright and not a gain of 1, so the check relies on the field being 0 before
        // the answer.
        EXPECT_EQ(pressed["store"][a.field], 1);
        EXPECT_EQ(pressed["store"]["temp_choice"], a.code);
        EXPECT_EQ(pressed["store"]["notification_message"], a.notice);
        EXPECT_EQ(w->speaker(8), "story");
        EXPECT_EQ(w->speaker(9), "Isaac");
        EXPECT_EQ(w->speaker(10), "player");
    }
    for (int f = 8; f <= 36; ++f) {
        // The comparison runs both ways: at frames 8 to 10 the two lines must differ, and from 11
        // to 36 they must be equal. At frame 11 by_code is false, so a line that still depended on
        // the answer there would fail.
        const bool by_code = f >= 8 && f <= 10;
        EXPECT_EQ(hug.line(f) != kiss.line(f), by_code) << "frame " << f;
    }
}

// Taps while the response is pending find no block; the timer still shows it.
TEST(Chapter11, TapsDuringTheWaitChangeNothing) {
    GameDriver g;
    g.open_screen("myroom_chapter_11");
    ASSERT_TRUE(g.tap_until_frame(7));
    g.run("tap");
    g.run("press button_choice_b");
    const nlohmann::json pressed = g.state();
    // Six steps stop one short of the response. The whole store is compared, so a tap that moved
    // current_frame would show too; the seventh step then runs frame 8 and leaves current_frame at
    // 9.
    g.run("tap\ntap\ntap\nstep 6");
    nlohmann::json s = g.state();
    EXPECT_EQ(s["store"], pressed["store"]);
    EXPECT_EQ(s["chapter"]["dialogue"], pressed["chapter"]["dialogue"]);
    g.run("step 1");
    s = g.state();
    EXPECT_EQ(s["store"]["current_frame"], 9);
    EXPECT_NE(s["chapter"]["dialogue"], pressed["chapter"]["dialogue"]);
    g.run("tap");
    EXPECT_EQ(g.state()["chapter"]["character"], "Isaac");
}

}  // namespace
}  // namespace bw::test
