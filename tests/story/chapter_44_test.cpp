// Chapter 44, Graduation: the unfinished chapter stops on its second line;
// its close, reached by hand, leads to the credits.
#include <gtest/gtest.h>

#include <string>

#include "runtime/store.h"
#include "story/story.h"
#include "tests/story/chapter_walk.h"

namespace bw::test {
namespace {

// Checks both ends of a chapter that taps alone do not carry through. One test taps to frame 2 and
// shows that neither taps nor time move it on; the other writes a late frame number into the store
// and plays the ending from there. Both begin with open_chapter, which checks the card. After a
// tap that moves the story, current_frame is one past the frame whose block ran.
const std::string kTitle = " Graduation";
const std::string kMusic = "bgm_possible";

TEST(Chapter44, OpensAtTheTheaterAndStopsOnSophiasLine) {
    GameDriver g;
    open_chapter(g, chapter_44(), kTitle, kMusic);
    EXPECT_EQ(g.state()["chapter"]["dialogue"], "");

    g.run("tap");
    auto st = g.state();
    EXPECT_EQ(current_frame(st), 1);
    EXPECT_EQ(st["chapter"]["character"], "story");
    EXPECT_EQ(st["backdrop"], 17);
    // The expected text is read from chapter 43's table, so rewording the shared opening in one
    // chapter only fails here.
    EXPECT_EQ(st["chapter"]["dialogue"], table_text(chapter_43(), 0, 0, false));

    g.run("tap");
    st = g.state();
    EXPECT_EQ(current_frame(st), 2);
    EXPECT_EQ(st["chapter"]["character"], "Sophia");
    const std::string line = st["chapter"]["dialogue"];
    EXPECT_EQ(line, table_text(chapter_43(), 1, 0, false));

    for (int i = 0; i < 30; ++i) {
        g.run("tap");
        st = g.state();
        ASSERT_EQ(current_frame(st), 2) << "tap " << i;
        EXPECT_EQ(st["chapter"]["character"], "Sophia");
        EXPECT_EQ(st["chapter"]["dialogue"], line);
        EXPECT_TRUE(st["sounds"].empty());
    }
    g.run("step 100");
    st = g.state();
    EXPECT_EQ(current_frame(st), 2) << "no timer moves it either";
    EXPECT_EQ(st["music"], kMusic);
    EXPECT_EQ(st["store"]["current_chapter"], 44);
    // -999 is what saved() returns when the key is absent.
    EXPECT_EQ(saved(g, "current_chapter"), -999) << "nothing is saved before the end frame";
}

TEST(Chapter44, ItsCloseSavesAndOpensTheCredits) {
    GameDriver g;
    open_chapter(g, chapter_44(), kTitle, kMusic);
    g.run("tap\ntap");
    // The tap runs the block of the frame stored here and then moves on, so 58 gives the end frame
    // and leaves 59.
    store(g.engine()).current_frame = 58;
    g.run("tap");
    auto st = g.state();
    EXPECT_EQ(current_frame(st), 59);
    EXPECT_EQ(st["chapter"]["character"], "story");
    EXPECT_EQ(st["chapter"]["dialogue"], "");
    EXPECT_EQ(st["backdrop"], 24);
    EXPECT_TRUE(st["ads"]["covering"].get<bool>());
    // The save names 45 although the next screen is the credits, not a chapter card.
    EXPECT_EQ(saved(g, "current_chapter"), 45);

    ASSERT_TRUE(g.tap_until_screen("myroom_credits"));
    g.run("tap");
    EXPECT_EQ(g.state()["screen"], "myroom_mainmenu");
}

}  // namespace
}  // namespace bw::test
