// The player's heads: the saved look and the name, shown only on the main menu.
#include <gtest/gtest.h>

#include "tests/frontend/frontend_support.h"

namespace bw::test {
namespace {

// Opens a screen, runs a step and compares the head instances with the sprites and texts that the
// frame drew. The colours here are the four corner colours expected on the name, magenta
// alternating with silver. Position and look are read from the live head, so the name is checked
// relative to it.
const Corners kMagentaSilver{rgb(0xFF00FF), rgb(0xC0C0C0), rgb(0xFF00FF), rgb(0xC0C0C0)};

TEST(Heads, TheMenuHeadShowsTheSavedLookAndName) {
    GameDriver g({.save_dir = write_save({.numbers = {{"player_look", 2}, {"current_chapter", 5}},
                                          .player_name = "Maya"})});
    g.open_screen("myroom_mainmenu");
    g.run("step 1");
    const Instance* head = g.engine().find("head_player_menu");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->sub_image, 2);
    const auto names = drawn_texts(g.engine(), "Maya");
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].x, head->x - 28);
    // Half the sprite's height is added to y, so a head 101 high puts the name 50.5 below it;
    // dividing by 2.0 keeps that half.
    EXPECT_EQ(names[0].y, head->y + g.engine().assets().sprite(head->sprite).h / 2.0);
    EXPECT_EQ(names[0].colours, kMagentaSilver);
    EXPECT_EQ(names[0].alpha, 1);

    // The look is taken once; key C shows only at a later opening.
    g.run("key c");
    EXPECT_EQ(g.engine().find("head_player_menu")->sub_image, 2);
}

TEST(Heads, BeforeANameIsTypedTheMenuShowsPlayer) {
    GameDriver g;
    g.open_screen("myroom_mainmenu");
    g.run("step 1");
    // With no name saved, the text falls back to Player, drawn once.
    EXPECT_EQ(drawn_texts(g.engine(), "Player").size(), 1u);
}

TEST(Heads, OtherScreensShowTheHeadsWithoutTheName) {
    GameDriver g;
    g.open_screen("myroom_staytuned");
    g.run("step 1");
    const auto s = g.state();
    EXPECT_TRUE(has_instance(s, "head_player"));
    EXPECT_TRUE(has_instance(s, "head_pj"));
    EXPECT_EQ(drawn_sprites(g.engine(), "spr_head_player").size(), 1u);
    EXPECT_TRUE(drawn_texts(g.engine(), "Player").empty());
}

}  // namespace
}  // namespace bw::test
