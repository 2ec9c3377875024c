// The player's heads: the saved look and the name, shown only on the main menu.
#include <gtest/gtest.h>

#include "runtime/store.h"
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

bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

std::string times(int n, const std::string& letters) {
    std::string out;
    for (int i = 0; i < n; ++i) out += letters;
    return out;
}

// The prompt takes names of up to 24 characters, and the menu draws the name in whichever font
// was set last: the platform's own before any chapter, the dialogue font after one. In both, a
// name of 24 of the widest letters stays whole on the screen, ring included, and neither it nor
// the head meets any of the twelve buttons.
TEST(Heads, TheMenuNameStaysWholeOnTheScreenClearOfEveryButton) {
    const std::string names[] = {
        times(24, "W"),    // wide capitals
        times(6, "WMŒÆ"),  // a mix, with the widest Latin letter
        times(6, "ЩЖЮШ"),  // the widest Cyrillic ones
        times(24, "Ǆ"),    // a digraph that is one letter
        times(24, "ᙱ"),    // the widest letter the font has
    };
    for (const bool after_a_chapter : {false, true}) {
        SCOPED_TRACE(after_a_chapter ? "after a chapter line" : "before any chapter");
        GameDriver g({.save_dir = write_save({.numbers = {{"current_chapter", 44}}})});
        Engine& e = g.engine();
        if (after_a_chapter) {
            g.open_screen("myroom_chapter_02");
            g.run("tap");
        }
        g.open_screen("myroom_mainmenu");
        g.run("step 1");
        const Instance* head = e.find("head_player_menu");
        ASSERT_NE(head, nullptr);
        std::vector<const Instance*> buttons;
        for (const Instance* i : e.live())
            if (i->takes_press()) buttons.push_back(i);
        ASSERT_EQ(buttons.size(), 12u);
        for (const std::string& name : names) {
            SCOPED_TRACE(name);
            store(e).player_name = name;
            g.run("step 1");
            const auto drawn = drawn_texts(e, name);
            ASSERT_EQ(drawn.size(), 1u);
            const DrawText& t = drawn[0];
            EXPECT_EQ(t.font, after_a_chapter ? e.text().font("font_dialogue") : kDefaultFont);
            EXPECT_EQ(t.outline, kTextOutline);
            const double ring = t.outline;
            const Rect box{t.x - ring, t.y - ring, e.text().width(t.font, name) + 2 * ring,
                           e.text().line_height(t.font) + 2 * ring};
            EXPECT_GE(box.x, 0);
            EXPECT_GE(box.y, 0);
            EXPECT_LE(box.x + box.w, kScreenWidth);
            EXPECT_LE(box.y + box.h, kScreenHeight);
            for (const Instance* b : buttons) {
                EXPECT_FALSE(overlap(box, b->hit_box(e))) << b->object();
                EXPECT_FALSE(overlap(head->hit_box(e), b->hit_box(e))) << b->object();
            }
        }
        // The buttons keep clear of each other too.
        for (std::size_t i = 0; i < buttons.size(); ++i)
            for (std::size_t j = i + 1; j < buttons.size(); ++j)
                EXPECT_FALSE(overlap(buttons[i]->hit_box(e), buttons[j]->hit_box(e)))
                    << buttons[i]->object() << " and " << buttons[j]->object();
    }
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
