// Text of any length and any bytes: wrapping stays linear and exact, and only
// what can be on the 800 x 600 screen is ever rasterised.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/rasteriser.h"
#include "platform/utf8.h"
#include "runtime/store.h"
#include "tests/support/automation_harness.h"

namespace bw {
namespace {

EngineOptions test_options() {
    EngineOptions o;
    o.fonts_dir = BRINDLEWOOD_BUILD_DIR "/fonts";
    return o;
}

const std::string kHugeWord(200000, 'A');

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

TEST(TextWrap, WordsWiderThanTheBoxBreakIntoFullLinesInOrder) {
    Engine engine(test_options());
    Text& t = engine.text();
    struct Case {
        std::string text;
        int wrap;
    } cases[] = {
        {kHugeWord, 775},
        {repeat("\xC3\xA9\xE2\x82\xAC", 20000), 300},  // two- and three-byte characters
        {"Hi " + std::string(5000, 'w') + " there", 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 20));
        const auto& lines = t.lines(kDefaultFont, c.text, c.wrap);
        ASSERT_GT(lines.size(), 2u);
        std::string joined;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string& l = lines[i];
            ASSERT_FALSE(l.empty()) << i;
            ASSERT_TRUE(is_valid_utf8(l)) << i;
            ASSERT_LE(t.width(kDefaultFont, l), c.wrap) << i;
            // Greedy: inside a word, the next line's first character would not have fitted.
            const bool at_blank = l == "Hi" || (i + 1 < lines.size() && lines[i + 1] == "there");
            if (i + 1 < lines.size() && !at_blank) {
                const std::size_t n = utf8_sequence(lines[i + 1], 0);
                ASSERT_GT(t.width(kDefaultFont, l + lines[i + 1].substr(0, n)), c.wrap) << i;
            }
            joined += (i > 0 && (l == "there" || lines[i - 1] == "Hi")) ? " " + l : l;
        }
        EXPECT_EQ(joined, c.text);
    }
}

TEST(TextWrap, InvalidBytesAreMeasuredAndWrappedAsReplacements) {
    Engine engine(test_options());
    Text& t = engine.text();
    EXPECT_EQ(t.lines(kDefaultFont,
                      "Al\xC0\xAF"
                      "ex#\xFF",
                      775),
              (std::vector<std::string>{"Al\uFFFD\uFFFDex", "\uFFFD"}));
    EXPECT_EQ(t.width(kDefaultFont,
                      "Al\xC0\xAF"
                      "ex"),
              t.width(kDefaultFont, "Al\uFFFD\uFFFDex"));
    for (const auto& l : t.lines(kDefaultFont, repeat("ab\xED\xA0\x80 ", 3000), 200))
        EXPECT_TRUE(is_valid_utf8(l));
}

// Draws one text item, as a draw handler would.
struct Writer : Instance {
    Writer(DrawText t) : Instance("writer"), text(std::move(t)) {}
    DrawText text;
    void on_draw(Engine&, DrawList& l) override {
        l.set_font(text.font);
        l.text(text.x, text.y, text.text, text.colours, text.wrap, text.sep);
    }
};

int lit_pixels(SDL_Surface* s) {
    int n = 0;
    for (int y = 0; y < s->h; ++y) {
        const Uint8* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) n += row[4 * x] > 200 && row[4 * x + 1] > 200;
    }
    return n;
}

TEST(TextDrawing, OnlyTheVisiblePartOfAnyTextIsRasterised) {
    const Corners white = all_corners(rgb(0xFFFFFF));
    const Corners graded{rgb(0xFFFFFF), rgb(0xC0C0C0), rgb(0xFFFFFF), rgb(0xC0C0C0)};
    struct Case {
        const char* name;
        DrawText text;
        bool visible;
    } cases[] = {
        {"huge word, one line, centred", {0, kHugeWord, -800000, 280, -1, -1, white}, true},
        {"huge word, one line, off the left", {0, kHugeWord, -5e7, 280, -1, -1, white}, false},
        {"huge word wrapped", {0, kHugeWord, 16, 24, 775, -1, graded}, true},
        {"huge word wrapped, starting far above",
         {0, kHugeWord, 16, -20000, 775, 22, graded},
         true},
        {"hash marks", {0, "I'm " + std::string(300, '#') + "Sam", 16, 24, 775, -1, graded}, true},
        {"invalid bytes",
         {0,
          repeat("Al\xC0\xAF"
                 "ex ",
                 4000),
          16, 24, 775, -1, graded},
         true},
        {"below the screen", {0, kHugeWord, 16, 601, 775, -1, white}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine(test_options());
        engine.create<Writer>(c.text);
        engine.run_step();
        SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32,
                                                             SDL_PIXELFORMAT_RGBA32);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
        ASSERT_NE(renderer, nullptr);
        {
            Rasteriser raster(engine, renderer);
            raster.render();
            const auto first = raster.text_stats();
            raster.render();
            const int skip = c.text.sep >= 0 ? c.text.sep : engine.text().line_height(0);
            EXPECT_LE(first.textures_made, kScreenHeight / skip + 2);
            EXPECT_LE(first.widest, kScreenWidth + 64);
            EXPECT_LE(first.tallest, 2 * engine.text().line_height(0));
            EXPECT_EQ(raster.text_stats().textures_made, first.textures_made);  // cached
            EXPECT_EQ(lit_pixels(target) > 0, c.visible);
        }
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
    }
}

// A save file with only a name and the chapter, written byte for byte.
std::string save_with_name(const std::string& name) {
    const std::string dir = test::fresh_dir();
    std::ofstream(dir + "/savegame.ini", std::ios::binary)
        << "[save1]\nplayer_name=" << name << "\ncurrent_chapter=2\n";
    return dir;
}

bool line_with_name_shown(Engine& engine) {
    for (const DrawItem& item : engine.frame().items())
        if (auto* t = std::get_if<DrawText>(&item); t && t->text.starts_with("I'm ")) return true;
    return false;
}

TEST(TextDrawing, LongAndInvalidNamesFromTheSaveDrawOnAChapterLine) {
    const std::string names[] = {
        std::string(2000, 'A'),
        std::string(300, '#'),
        kHugeWord,
        "Al\xC0\xAF"
        "ex\xFF",
        repeat("Jo \xE2\x82", 3000),
    };
    for (const std::string& name : names) {
        SCOPED_TRACE(name.substr(0, 12));
        const std::string dir = save_with_name(name);
        {
            test::GameDriver game({.save_dir = dir});
            game.open_screen("myroom_mainmenu");
            ASSERT_TRUE(game.run("press button_continue"));
            // As loaded: a long name comes back cut to what a save can hold.
            const std::string loaded = store(game.engine()).player_name;
            EXPECT_EQ(loaded, name.substr(0, 4096));
            for (int i = 0; i < 40 && !line_with_name_shown(game.engine()); ++i)
                ASSERT_TRUE(game.run("tap"));
            ASSERT_TRUE(line_with_name_shown(game.engine()));
            const std::string png = dir + "/shot.png";
            ASSERT_TRUE(game.run("screenshot " + png));
            SDL_Surface* shot = IMG_Load(png.c_str());
            ASSERT_NE(shot, nullptr);
            EXPECT_EQ(shot->w, kScreenWidth);
            EXPECT_EQ(shot->h, kScreenHeight);
            SDL_FreeSurface(shot);
            // Drawing never touches the stored text.
            EXPECT_EQ(store(game.engine()).player_name, loaded);
        }
        std::filesystem::remove_all(dir);
    }
}

}  // namespace
}  // namespace bw
