// What the dialogue view puts into the draw list.
#include "runtime/dialogue_view.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "runtime/chapter_object.h"
#include "runtime/fonts.h"
#include "runtime/store.h"
#include "tests/support/automation_harness.h"

namespace bw {
namespace {

// Draws dialogue boxes, speakers and chapter cards into a bare draw list and checks the items by
// position. draw() makes a new ChapterObject on the shared chapter, sets its speaker key and line,
// then draws the box before the character: items 0 to 2 are fill, outline and line, and items 3
// and 4, when the key is a known speaker, are portrait and name. The look and the player's name
// come from the store of the fixture's engine, so a test sets them before it draws.
struct DrawTest : ::testing::Test {
    DrawTest() : chapter(make_chapter()) {}
    static const Chapter& make_chapter() {
        // Static, so the reference each fixture keeps stays valid; the chapter is built once and
        // shared by the tests.
        static const Chapter c{.number = 2,
                               .title = "  Moving In",
                               .music = "bgm_menu",
                               .tap = {at(0).say("story", "x")},
                               .screen = "draw_test"};
        return c;
    }
    std::vector<DrawItem> draw(const std::string& key, const std::string& line) {
        ChapterObject obj(chapter);
        obj.character = key;
        obj.dialogue = line;
        DrawState state;
        DrawList list(state);
        // The box has to come first: the name is drawn in the font set last, which here is the
        // dialogue font.
        draw_dialogue(game.engine(), obj, list);
        draw_character(game.engine(), obj, list);
        return list.items();
    }
    test::GameDriver game;
    const Chapter& chapter;
};

TEST_F(DrawTest, BoxLineThenPortraitAndName) {
    store(game.engine()).player_look = 2;
    store(game.engine()).player_name = "Robin";
    auto items = draw("player", "Hello#there");
    ASSERT_EQ(items.size(), 5u);
    auto box = std::get<DrawRoundRect>(items[0]);
    EXPECT_EQ(box.x1, 1);
    EXPECT_EQ(box.y2, 124);
    EXPECT_EQ(box.alpha, 0.65);
    EXPECT_FALSE(box.outline);
    EXPECT_TRUE(std::get<DrawRoundRect>(items[1]).outline);
    auto text = std::get<DrawText>(items[2]);
    EXPECT_EQ(text.x, 16);
    EXPECT_EQ(text.y, 24);
    EXPECT_EQ(text.wrap, 775);
    EXPECT_EQ(text.sep, 24);
    EXPECT_EQ(text.font, story_fonts(game.engine()).dialogue);
    EXPECT_EQ(text.colours, kWhiteSilver);
    // The '#' in the line is a line break, applied when the text is split rather than when it is
    // stored.
    EXPECT_EQ(game.engine().text().lines(text.font, text.text, 775),
              (std::vector<std::string>{"Hello", "there"}));
    auto portrait = std::get<DrawSprite>(items[3]);
    EXPECT_EQ(portrait.sprite, "spr_npc_player");
    EXPECT_EQ(portrait.sub_image, 2);
    EXPECT_EQ(portrait.x, 136);
    auto name = std::get<DrawText>(items[4]);
    EXPECT_EQ(name.text, "Robin");
    EXPECT_EQ(name.x, 16);
    EXPECT_EQ(name.y, 2);
    EXPECT_EQ(name.font, text.font);  // the font set last
    EXPECT_EQ(name.colours.tl, rgb(0x00FF00));
    EXPECT_EQ(name.colours.tr, rgb(0xC0C0C0));
}

TEST_F(DrawTest, AnyStoredLookDrawsOneOfTheFourLooks) {
    // A save file can hold any finite number; the look wraps, never overflows.
    const std::pair<double, int> cases[] = {{0, 0},     {3, 3},          {4, 0},    {7, 3},
                                            {-1, 3},    {-3.7, 0},       {2.9, 2},  {1e10, 0},
                                            {-1e10, 0}, {2147483650, 2}, {1e300, 0}};
    // The look is floored, then wrapped modulo 4 into 0 to 3. So 2.9 gives 2, -3.7 floors to -4
    // and gives 0, and 2147483650, which is past the 32-bit signed range, still gives 2.
    for (auto [look, sub] : cases) {
        store(game.engine()).player_look = look;
        auto items = draw("player", "Hi");
        EXPECT_EQ(std::get<DrawSprite>(items[3]).sub_image, sub) << look;
    }
}

TEST_F(DrawTest, SpeakerKeysCompareExactly) {
    struct Case {
        const char* key;
        std::size_t items;
        const char* shown;
        double x;
    } cases[] = {{"Sophia", 5, "Sophia", 664},      {"langley", 5, "Professor Langley", 664},
                 {"player_peter", 5, "Peter", 136}, {"sophia", 3, nullptr, 0},
                 {"story", 3, nullptr, 0},          {"", 3, nullptr, 0}};
    for (const auto& c : cases) {
        auto items = draw(c.key, "A line.");
        ASSERT_EQ(items.size(), c.items) << c.key;
        // Without a known speaker only the three box items exist, so reading items 3 and 4 would
        // run past the end.
        if (!c.shown) continue;
        EXPECT_EQ(std::get<DrawSprite>(items[3]).x, c.x) << c.key;
        EXPECT_EQ(std::get<DrawText>(items[4]).text, c.shown) << c.key;
    }
    // Pins the size of the speaker table; adding or removing a speaker means changing this number.
    EXPECT_EQ(speaker_count(), 21);
}

TEST_F(DrawTest, EmptyLineDrawsNoBox) {
    EXPECT_TRUE(draw("story", "").empty());
}

TEST_F(DrawTest, LongLinesWrapInsideTheBox) {
    const std::string line(40, 'a');
    // Four 40-letter words and three spaces make 163 characters, with spaces as the places to
    // break.
    auto items = draw("story", line + " " + line + " " + line + " " + line);
    auto text = std::get<DrawText>(items[2]);
    const auto& lines = game.engine().text().lines(text.font, text.text, 775);
    EXPECT_GT(lines.size(), 1u);
    for (const auto& l : lines) EXPECT_LE(game.engine().text().width(text.font, l), 775);
}

TEST_F(DrawTest, ChapterCardRoundsTheLook) {
    ChapterObject obj(chapter);
    obj.chapter_number = "Chapter 02";
    obj.chapter_title = "  Moving In";
    store(game.engine()).player_look = 1.6;
    DrawState state;
    DrawList list(state);
    draw_chapter_start(game.engine(), obj, list);
    ASSERT_EQ(list.items().size(), 2u);
    auto number = std::get<DrawText>(list.items()[0]);
    auto title = std::get<DrawText>(list.items()[1]);
    EXPECT_EQ(number.x, 300);
    EXPECT_EQ(number.y, 130);
    EXPECT_EQ(title.x, 270);
    EXPECT_EQ(title.y, 230);
    EXPECT_EQ(title.text, "  Moving In");
    EXPECT_NE(number.font, title.font);
    // Drawing the card also changes the store: 1.6 is rounded to 2 and written back, where the
    // portrait's flooring would have picked look 1.
    EXPECT_EQ(store(game.engine()).player_look, 2);
}

}  // namespace
}  // namespace bw
