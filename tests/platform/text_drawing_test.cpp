// Text of any length and any bytes: wrapping stays linear and exact, and only
// what can be on the 800 x 600 screen is ever rasterised.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/rasteriser.h"
#include "platform/text_shade.h"
#include "platform/utf8.h"
#include "runtime/store.h"
#include "tests/support/automation_harness.h"

namespace bw {
namespace {

// Points the engine at the fonts in the build directory; every other option keeps its default.
// BRINDLEWOOD_BUILD_DIR must be a string literal, because it is joined to "/fonts" at compile
// time.
EngineOptions test_options() {
    EngineOptions o;
    o.fonts_dir = BRINDLEWOOD_BUILD_DIR "/fonts";
    return o;
}

// One word without a single blank, so a wrapper can break it only between characters, and left
// unwrapped it is far wider than the screen.
const std::string kHugeWord(200000, 'A');

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// Tests the wrapper by its rules instead of a list of expected lines, so the test does not depend
// on the exact glyph widths of the font.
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
        // Fewer than three lines would mean that the box hardly forced a break, and the checks
        // below would prove little.
        ASSERT_GT(lines.size(), 2u);
        std::string joined;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string& l = lines[i];
            ASSERT_FALSE(l.empty()) << i;
            ASSERT_TRUE(is_valid_utf8(l)) << i;
            ASSERT_LE(t.width(kDefaultFont, l), c.wrap) << i;
            // Greedy: inside a word, the next line's first character would not have fitted.
            const bool at_blank = l == "Hi" || (i + 1 < lines.size() && lines[i + 1] == "there");
            // Breaks at a blank are exempt from the greedy rule, because there a whole word has
            // moved down. "Hi" stands alone above the long run of w, and the end of that run may
            // be short before "there".
            if (i + 1 < lines.size() && !at_blank) {
                // The probe adds the whole first character, two or three bytes in the second case.
                // A lone lead byte would be measured as a replacement character and give the wrong
                // width.
                const std::size_t n = utf8_sequence(lines[i + 1], 0);
                ASSERT_GT(t.width(kDefaultFont, l + lines[i + 1].substr(0, n)), c.wrap) << i;
            }
            // A break at a blank removes that blank from the lines, so it is put back after "Hi"
            // and before "there". A break inside a word removed nothing. The test of i comes first
            // to keep lines[i - 1] in range.
            joined += (i > 0 && (l == "there" || lines[i - 1] == "Hi")) ? " " + l : l;
        }
        // Equality with the input shows that no character was lost, doubled or moved by the
        // breaks.
        EXPECT_EQ(joined, c.text);
    }
}

TEST(TextWrap, InvalidBytesAreMeasuredAndWrappedAsReplacements) {
    Engine engine(test_options());
    Text& t = engine.text();
    // The literal is split after \xAF because a hex escape takes in all hex digits that follow,
    // and the e of "ex" is one. Each bad byte becomes its own U+FFFD, and # ends the line, so two
    // lines come back.
    EXPECT_EQ(t.lines(kDefaultFont,
                      "Al\xC0\xAF"
                      "ex#\xFF",
                      775),
              (std::vector<std::string>{"Al\uFFFD\uFFFDex", "\uFFFD"}));
    // Raw bytes and their replaced form must measure the same, or text placed by its width would
    // not match the lines drawn.
    EXPECT_EQ(t.width(kDefaultFont,
                      "Al\xC0\xAF"
                      "ex"),
              t.width(kDefaultFont, "Al\uFFFD\uFFFDex"));
    // With 3000 words there are many breaks close to replaced bytes. A break inside a three-byte
    // U+FFFD would leave an invalid line.
    for (const auto& l : t.lines(kDefaultFont, repeat("ab\xED\xA0\x80 ", 3000), 200))
        EXPECT_TRUE(is_valid_utf8(l));
}

// Draws one text item, as a draw handler would.
struct Writer : Instance {
    Writer(DrawText t) : Instance("writer"), text(std::move(t)) {}
    DrawText text;
    void on_draw(Engine&, DrawList& l) override {
        // The text call takes no font, so the font has to be set on the list first.
        l.set_font(text.font);
        l.text(text.x, text.y, text.text, text.colours, text.wrap, text.sep);
    }
};

// Counts pixels whose red and green are both above 200. It assumes four bytes a pixel with red
// first, and steps by pitch because rows may be padded. The 0xC0 end of a graded text is 192 and
// does not count, but the whiter part does, which is enough for a test against zero.
int lit_pixels(SDL_Surface* s) {
    int n = 0;
    for (int y = 0; y < s->h; ++y) {
        const Uint8* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) n += row[4 * x] > 200 && row[4 * x + 1] > 200;
    }
    return n;
}

// Limits the work by the size of the screen and not by the length of the text, then renders again
// to show that the textures are reused.
TEST(TextDrawing, OnlyTheVisiblePartOfAnyTextIsRasterised) {
    const Corners white = all_corners(rgb(0xFFFFFF));
    const Corners graded{rgb(0xFFFFFF), rgb(0xC0C0C0), rgb(0xFFFFFF), rgb(0xC0C0C0)};
    struct Case {
        const char* name;
        DrawText text;
        // Whether any of the text reaches the screen. From x = -800000, 200000 letters get there
        // if they average more than 4 pixels; from -5e7 they would need 250 each. From y = -20000
        // with 22 a line, about 909 lines lie above the screen before the first one shows.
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
        // A new engine for each case keeps text cached by one case out of the counts of the next.
        Engine engine(test_options());
        engine.create<Writer>(c.text);
        // render() is given no item, so the step has to run first to let the writer put its text
        // into the frame.
        engine.run_step();
        SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32,
                                                             SDL_PIXELFORMAT_RGBA32);
        // The software renderer draws into the surface itself, so lit_pixels can read the result
        // straight from memory.
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
        ASSERT_NE(renderer, nullptr);
        {
            // The rasteriser uses the renderer, so it sits in an inner scope and ends before the
            // renderer is destroyed.
            Rasteriser raster(engine, renderer);
            raster.render();
            const auto first = raster.text_stats();
            raster.render();
            // A negative sep means the line height of the font. With sep 22 the limit below is 600
            // / 22 + 2 = 29 textures, the extra two leaving room for lines cut by the top and
            // bottom edges.
            const int skip = c.text.sep >= 0 ? c.text.sep : engine.text().line_height(0);
            EXPECT_LE(first.textures_made, kScreenHeight / skip + 2);
            EXPECT_LE(first.widest, kScreenWidth + 64);
            EXPECT_LE(first.tallest, 2 * engine.text().line_height(0));
            EXPECT_EQ(raster.text_stats().textures_made, first.textures_made);  // cached
            // Without this check a rasteriser that drew nothing would pass all the limits above.
            EXPECT_EQ(lit_pixels(target) > 0, c.visible);
        }
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
    }
}

// One text item drawn alone by the software renderer over a given ground.
class Canvas {
public:
    // Members are built in the order of their declaration, and each one needs the one before it:
    // the renderer its surface, the rasteriser its renderer. The declarations must stay in this
    // order.
    explicit Canvas(Engine& engine)
        : target_(SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32,
                                                 SDL_PIXELFORMAT_RGBA32)),
          renderer_(SDL_CreateSoftwareRenderer(target_)),
          raster_(engine, renderer_) {}
    ~Canvas() {
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(target_);
    }
    // ground: RGBA, a = 0 for a clear (fully transparent) canvas.
    void draw(const DrawText& text, SDL_Color ground) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, ground.r, ground.g, ground.b, ground.a);
        // Clearing the whole canvas leaves nothing of the last text, so two draws can be compared
        // pixel by pixel.
        SDL_RenderClear(renderer_);
        raster_.draw_item(text);
        // SDL may hold back queued drawing until the present, so the surface is read only after
        // it.
        SDL_RenderPresent(renderer_);
    }
    // Points at the four bytes of a pixel in the order red, green, blue, alpha. There is no range
    // check: x must be below kScreenWidth and y below kScreenHeight, neither negative.
    const Uint8* at(int x, int y) const {
        return static_cast<const Uint8*>(target_->pixels) + y * target_->pitch + 4 * x;
    }
    Colour colour(int x, int y) const { return {at(x, y)[0], at(x, y)[1], at(x, y)[2]}; }
    // Copies the alpha row by row, so pixel (x, y) is at y * kScreenWidth + x. After a draw on a
    // clear canvas this is the shape of the text without its colours.
    std::vector<Uint8> alpha() const {
        std::vector<Uint8> a;
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x) a.push_back(at(x, y)[3]);
        return a;
    }

private:
    SDL_Surface* target_;
    SDL_Renderer* renderer_;
    Rasteriser raster_;
};

constexpr SDL_Color kClear{0, 0, 0, 0};
const Corners kGraded{rgb(0xFFFFFF), rgb(0xC0C0C0), rgb(0xFFFFFF), rgb(0xC0C0C0)};

TEST(TextColours, CornerColoursKeepTheGlyphsOfAPlainDrawAndBlendFromTheCorners) {
    Engine engine(test_options());
    const FontId font = engine.text().add_font("font_dialogue", "DejaVuSans.ttf", 19);
    const Corners vivid{rgb(0xFF0000), rgb(0x00FF00), rgb(0x0000FF), rgb(0xFFFF00)};
    struct Case {
        const char* name;
        std::string text;
        int wrap;
        Corners colours;
    } cases[] = {
        {"a wrapped line, white to silver",
         "Choose your look. Tap the character to change the current look. Tap Confirm when done.",
         775, kGraded},
        {"thin upright strokes", "IIIIIIII lllllll |||||||", -1, vivid},
        {"a name", "Sophia", -1, {rgb(0xFF00FF), rgb(0xC0C0C0), rgb(0xFF00FF), rgb(0xC0C0C0)}},
        {"line breaks", "Welcome to Brindlewood!#Tap Anywhere to Continue.", 775, vivid},
    };
    Canvas canvas(engine);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawText text{font, c.text, 16, 24, c.wrap, 24, all_corners(rgb(0xFFFFFF)), 1, 0};
        canvas.draw(text, kClear);
        const std::vector<Uint8> plain = canvas.alpha();
        // Nothing but the colours changes between the two draws, so a difference in alpha can come
        // only from the colouring.
        text.colours = c.colours;
        canvas.draw(text, kClear);
        // The very same glyphs, pixel for pixel: no slivers, no shear.
        ASSERT_EQ(canvas.alpha(), plain);

        // Every solid pixel has the blend of the corner colours at its place in
        // the block (the widest line by all lines, the last one a font tall).
        const auto& lines = engine.text().lines(font, c.text, c.wrap);
        // The shade spans the whole block, so a short line takes its colours from the width of the
        // widest one.
        int w = 0;
        for (const auto& l : lines) w = std::max(w, engine.text().width(font, l));
        // Two lines, for example, give 24 plus one font height, not 48.
        const int h = static_cast<int>(lines.size() - 1) * 24 +
                      TTF_FontHeight(static_cast<TTF_Font*>(engine.text().native(font)));
        const TextShade shade{static_cast<double>(w), static_cast<double>(h), c.colours};
        int solid = 0;
        // Only pixels of full alpha are compared. At the soft edge of a glyph the stored colour
        // also depends on how much of the pixel is covered.
        for (int y = 24; y < 24 + h; ++y)
            for (int x = 16; x < 16 + w; ++x)
                if (canvas.at(x, y)[3] == 255) {
                    ++solid;
                    // Subtracting 16 and 24 turns screen places into places in the block, and 0.5
                    // moves to the centre of the pixel: the first one is sampled at (0.5, 0.5).
                    ASSERT_EQ(canvas.colour(x, y), shade.at(x - 16 + 0.5, y - 24 + 0.5))
                        << x << "," << y;
                }
        // The loop above would also pass if it found no solid pixel, so a minimum is required.
        EXPECT_GT(solid, 40);
    }
    // The corners themselves are the four given colours.
    const TextShade s{200, 20, vivid};
    // Places are measured along edges: the right side of a block 200 wide is at 200, while its
    // last pixel is sampled at 199.5.
    EXPECT_EQ(s.at(0, 0), vivid.tl);
    EXPECT_EQ(s.at(200, 0), vivid.tr);
    EXPECT_EQ(s.at(200, 20), vivid.br);
    EXPECT_EQ(s.at(0, 20), vivid.bl);
}

TEST(TextColours, OutlinedNamesAndNoticesStandOutFromWhatIsAroundTheirLetters) {
    Engine engine(test_options());
    const FontId font = engine.text().add_font("font_dialogue", "DejaVuSans.ttf", 19);
    auto name = [](std::uint32_t own) {
        return Corners{rgb(own), rgb(0xC0C0C0), rgb(own), rgb(0xC0C0C0)};
    };
    struct Case {
        const char* text;
        Corners colours;
    } texts[] = {
        {"Peter", name(0xFF0000)},    {"Jacob", name(0x404040)}, {"Sophia", name(0xFF00FF)},
        {"Sid", name(0xFFA040)},      {"Anna", name(0xFFFF00)},  {"Gained Followers +6", kGraded},
        {"Chris Friend -1", kGraded},
    };
    const SDL_Color grounds[] = {
        {89, 89, 255, 255},    // the dialogue box over a white wall
        {232, 224, 208, 255},  // a light floor
        {30, 30, 60, 255},     // a night street
    };
    Canvas canvas(engine);
    for (const Case& c : texts) {
        DrawText text{font, c.text, 300, 200, 784, 24, c.colours, 1, 0};
        canvas.draw(text, kClear);
        // Taken while the outline is still 0, so this map holds the letters alone and can later
        // tell a letter from the outline around it.
        const std::vector<Uint8> letters = canvas.alpha();
        auto letter = [&](int x, int y) { return letters[y * kScreenWidth + x]; };
        text.outline = kTextOutline;
        for (SDL_Color ground : grounds) {
            SCOPED_TRACE(std::string(c.text) + " on " + std::to_string(ground.r));
            canvas.draw(text, ground);
            // Starts at the highest contrast ratio, that of white on black, so that each pair
            // compared can only lower it.
            double worst = 21;
            // The window starts 10 pixels left of and above the text, which keeps the neighbours
            // looked up below inside the canvas.
            for (int y = 190; y < 240; ++y)
                for (int x = 290; x < 560; ++x) {
                    if (letter(x, y) != 255) continue;
                    // A neighbour with no alpha in the plain draw lies outside the letter, so its
                    // colour now is that of the outline or the ground. Partly covered neighbours
                    // are passed over.
                    for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                        if (letter(x + dx, y + dy) == 0)
                            worst = std::min(worst, contrast_ratio(canvas.colour(x, y),
                                                                   canvas.colour(x + dx, y + dy)));
                }
            EXPECT_GE(worst, 4.5);
        }
    }
}

// A save file with only a name and the chapter, written byte for byte.
std::string save_with_name(const std::string& name) {
    const std::string dir = test::fresh_dir();
    // Binary mode keeps the bytes and line ends as given. The stream is a temporary that closes at
    // the end of the statement, so the file is complete before the game reads it.
    std::ofstream(dir + "/savegame.ini", std::ios::binary)
        << "[save1]\nplayer_name=" << name << "\ncurrent_chapter=2\n";
    return dir;
}

// Looks for the words before the name and not for the name itself, which may be cut or hold
// invalid bytes.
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
            // The inner scope ends the game before its save directory is removed.
            test::GameDriver game({.save_dir = dir});
            game.open_screen("myroom_mainmenu");
            ASSERT_TRUE(game.run("press button_continue"));
            // As loaded: a long name comes back cut to what a save can hold.
            const std::string loaded = store(game.engine()).player_name;
            // The cut counts bytes, not characters. The names of 2000 and 300 bytes come back
            // whole; the last one, 3000 times five bytes, keeps 819 full repeats and one more
            // byte. Invalid bytes are kept as they are.
            EXPECT_EQ(loaded, name.substr(0, 4096));
            // Stops at the first frame that shows the line, and gives up after 40 taps so that a
            // missing line cannot hang the test.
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
