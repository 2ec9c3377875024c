// What the dialogue view puts into the draw list.
#include "runtime/dialogue_view.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/art.h"
#include "platform/engine.h"
#include "runtime/chapter_object.h"
#include "runtime/fonts.h"
#include "runtime/store.h"
#include "story/story.h"
#include "tests/support/automation_harness.h"

namespace bw {
namespace {

// Checks which items the dialogue and chapter card code draws, in which order and where. DrawTest
// calls the draw functions directly on a ChapterObject and a fresh list, while most ChapterCard
// tests open real screens through the game driver and read the engine's frame or its art lists.
// Both draw from the store inside the engine, so the player's look and name must be set before
// drawing. Items are picked by index and std::get, so an item added or moved in the drawing code
// shifts these checks.
struct DrawTest : ::testing::Test {
    DrawTest() : chapter(make_chapter()) {}
    static const Chapter& make_chapter() {
        // Built once and kept for the whole run, because the fixture and the objects made from it
        // refer to this chapter.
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
        // A new state for each call keeps a font or alpha set by an earlier draw out of this one.
        DrawState state;
        DrawList list(state);
        // The order matters: the name is drawn in whatever font the dialogue line set, so swapping
        // these calls changes the result.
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
    // The five items are the box's fill, its outline, the line, the portrait and the name. The
    // later tests use the same indexes.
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
    // The name's colour runs from green at the left to silver at the right.
    EXPECT_EQ(name.colours.tl, rgb(0x00FF00));
    EXPECT_EQ(name.colours.tr, rgb(0xC0C0C0));
}

// The look is rounded down and then wrapped into 0 to 3: 2.9 gives 2, -3.7 goes to -4 and so to 0,
// and -1 gives 3. 2147483650 is too large for a 32-bit int, so the wrapping has to come before any
// conversion to int; its remainder by 4 is 2.
TEST_F(DrawTest, AnyStoredLookDrawsOneOfTheFourLooks) {
    // A save file can hold any finite number; the look wraps, never overflows.
    const std::pair<double, int> cases[] = {{0, 0},     {3, 3},          {4, 0},    {7, 3},
                                            {-1, 3},    {-3.7, 0},       {2.9, 2},  {1e10, 0},
                                            {-1e10, 0}, {2147483650, 2}, {1e300, 0}};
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
        // Without a speaker there are no items 3 and 4 to read.
        if (!c.shown) continue;
        EXPECT_EQ(std::get<DrawSprite>(items[3]).x, c.x) << c.key;
        EXPECT_EQ(std::get<DrawText>(items[4]).text, c.shown) << c.key;
    }
    // Changes with the speaker table, so adding or removing a speaker means updating this number.
    EXPECT_EQ(speaker_count(), 21);
}

TEST_F(DrawTest, EmptyLineDrawsNoBox) {
    EXPECT_TRUE(draw("story", "").empty());
}

TEST_F(DrawTest, LongLinesWrapInsideTheBox) {
    const std::string line(40, 'a');
    // Four words of 40 letters and three spaces make 163 characters, with places to break between
    // the words.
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
    // Drawing the card writes to the store: 1.6 is rounded to 2 and saved. A portrait drawn from
    // the unrounded value would round down to look 1 instead.
    store(game.engine()).player_look = 1.6;
    DrawState state;
    DrawList list(state);
    draw_chapter_start(game.engine(), obj, list);
    // Called directly for this chapter, the function gives the two texts alone. On the opened
    // screens below, a backdrop and the card picture come before them.
    ASSERT_EQ(list.items().size(), 2u);
    auto number = std::get<DrawText>(list.items()[0]);
    auto title = std::get<DrawText>(list.items()[1]);
    EXPECT_EQ(number.x, 300);
    EXPECT_EQ(number.y, 130);
    EXPECT_EQ(title.x, 270);
    EXPECT_EQ(title.y, 230);
    EXPECT_EQ(title.text, "  Moving In");
    EXPECT_NE(number.font, title.font);
    EXPECT_EQ(store(game.engine()).player_look, 2);
}

// The card stands on the scene the first tap brings, dimmed under its framed picture, and drawn
// only: the chapter's own backdrop stays unset until that tap, and the card's pictures are named
// as the screen's first, so they are ready when it opens.
TEST(ChapterCard, StandsOnTheFirstSceneWithoutSettingIt) {
    const struct {
        const char* screen;
        int first_backdrop;
        int frame;
    } cases[] = {
        {"myroom_chapter_02", 6, 0},         // the garage by day
        {"myroom_chapter_13", 31, 0},        // a night road
        {"myroom_chapter_35", 8, 0},         // the bedroom in the morning
        {"myroom_chapter_vorlaine", 14, 1},  // its own, longer card
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        // A new game for each screen, so no backdrop or stored value carries over from the case
        // before.
        test::GameDriver game;
        Engine& e = game.engine();
        game.open_screen(c.screen);
        e.run_step();
        // Null means no backdrop has been set, although the frame checked next already shows one.
        EXPECT_EQ(game.state()["backdrop"], nullptr);
        const auto& items = e.frame().items();
        // Stops the test here if the frame is too short, since the indexes 0 to 3 are read below.
        ASSERT_GE(items.size(), 4u);
        EXPECT_EQ(std::get<DrawBackdrop>(items[0]).number, c.first_backdrop);
        const auto& card = std::get<DrawSprite>(items[1]);
        EXPECT_EQ(card.sprite, kChapterCardSprite);
        EXPECT_EQ(card.sub_image, c.frame);
        EXPECT_EQ(std::pair(card.x, card.y), std::pair(0.0, 0.0));
        EXPECT_EQ(card.alpha, 1);
        EXPECT_EQ(std::get<DrawText>(items[2]).x, 300);  // then the card's own texts
        EXPECT_EQ(std::get<DrawText>(items[3]).x, 270);

        // Asks for the screen's art as a preview would. It must name the same backdrop and card
        // frame that were just drawn, or the wrong pictures would be made ready.
        const ArtList& shown = e.screen_art(c.screen);
        EXPECT_EQ(shown.backdrops, std::vector<int>{c.first_backdrop});
        EXPECT_EQ(shown.sprites,
                  (std::vector<std::pair<std::string, int>>{{kChapterCardSprite, c.frame}}));

        game.run("tap");
        // The tap makes the painted scene the real backdrop, and the card must be gone from the
        // whole frame.
        EXPECT_EQ(game.state()["backdrop"], c.first_backdrop);
        for (const DrawItem& item : e.frame().items()) {
            if (auto* sp = std::get_if<DrawSprite>(&item)) {
                EXPECT_NE(sp->sprite, kChapterCardSprite);
            }
        }
    }
}

TEST(ChapterCard, EveryCardsTextsStayInsideItsFrameClearOfTheDivider) {
    test::GameDriver game;
    Engine& e = game.engine();
    const StoryFonts fonts = story_fonts(e);
    for (const Chapter* c : story_chapters()) {
        SCOPED_TRACE(c->card_text());
        const CardFrame& f = kCardFrames[card_frame(*c)];
        const struct {
            const std::string text;
            FontId font;
            // The same places that ChapterCardRoundsTheLook expects from the drawing code. If the
            // texts move there, they must move here too, or this test measures the wrong spot.
            double x, y;
        } texts[] = {{c->card_text(), fonts.chapter, 300, 130},
                     {c->title, fonts.chapter_title, 270, 230}};
        for (const auto& t : texts) {
            SCOPED_TRACE(t.text);
            // Measured as one unwrapped line, so a longer title fails here when it passes the
            // frame's right edge.
            const double right = t.x + e.text().width(t.font, t.text);
            const double bottom = t.y + e.text().line_height(t.font);
            EXPECT_GE(t.x, f.left);
            EXPECT_LE(right, f.right);
            EXPECT_GE(t.y, f.top);
            EXPECT_LE(bottom, f.bottom);
            // The divider takes up a band of divider_reach above and below divider_y. A text must
            // end before the band or start after it; touching its edge fails as well.
            EXPECT_TRUE(bottom < f.divider_y - f.divider_reach ||
                        t.y > f.divider_y + f.divider_reach);
        }
        // The numbered cards keep the frame they were composed in.
        if (c->number <= 44) {
            EXPECT_EQ(card_frame(*c), 0);
        }
    }
}

// The card hides the scene under it: however bright the first scene is, nothing of it shows
// through anywhere inside the card's gold rule.
TEST(ChapterCard, TheCardIsOpaqueInsideItsFrame) {
    test::GameDriver game;
    Engine& e = game.engine();
    game.open_screen("myroom_chapter_02");
    // Covers each entry of kCardFrames, so a new frame is checked without changing this test.
    for (int frame = 0; frame < static_cast<int>(std::size(kCardFrames)); ++frame) {
        SCOPED_TRACE(frame);
        std::string error;
        SDL_Surface* picture = load_sub_image(e, kChapterCardSprite, frame, error);
        ASSERT_NE(picture, nullptr) << error;
        const CardFrame& f = kCardFrames[frame];
        int seen = 0, clear = 0;
        for (int y = static_cast<int>(f.top); y <= static_cast<int>(f.bottom); ++y) {
            const auto* row =
                static_cast<const std::uint8_t*>(picture->pixels) + y * picture->pitch;
            // Rows are found by pitch because a surface may pad them, and both edges of the frame
            // are included.
            for (int x = static_cast<int>(f.left); x <= static_cast<int>(f.right); ++x) {
                ++seen;
                // The fourth byte of a pixel is its alpha. Anything below 255 counts as one pixel
                // the scene could show through.
                clear += row[x * 4 + 3] != 255;
            }
        }
        SDL_FreeSurface(picture);
        // Guards against a frame rectangle that is empty or far too small, with which the next
        // check would pass having looked at almost nothing.
        EXPECT_GT(seen, 70000);
        EXPECT_EQ(clear, 0) << "pixels the scene shows through";
    }
}

// At the last frame the next chapter's card and its scene are made ready, so the tap that opens
// it does not wait for them.
TEST(ChapterCard, TheNextChaptersCardIsReadyBeforeTheTapThatOpensIt) {
    test::GameDriver game;
    Engine& e = game.engine();
    game.open_screen("myroom_chapter_02");
    // Puts the story one past the chapter's end frame directly, instead of tapping through the
    // whole chapter.
    store(e).current_frame = chapter_02().end_frame() + 1;
    const ArtList soon = e.art_soon();
    // Searched for rather than compared as a whole, since the list may name other pictures as
    // well.
    EXPECT_NE(std::find(soon.backdrops.begin(), soon.backdrops.end(), 7), soon.backdrops.end());
    EXPECT_NE(std::find(soon.sprites.begin(), soon.sprites.end(),
                        std::pair<std::string, int>{kChapterCardSprite, 0}),
              soon.sprites.end());
}

}  // namespace
}  // namespace bw
