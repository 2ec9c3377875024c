// The game's pictures come from their files, at the size the game draws them.
#include "platform/art.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/rasteriser.h"
#include "runtime/dialogue_view.h"
#include "tests/support/automation_harness.h"
#include "tests/support/sprite_strip.h"

namespace bw {
namespace {

namespace fs = std::filesystem;

// Frees a surface through SDL when its owner goes out of scope, so an ASSERT that returns early
// from a test does not leak it. unique_ptr skips the call for a null pointer, which is how a
// failed load is held.
struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Takes a 32-bit RGBA32 surface, whose bytes lie in memory as R, G, B, A, so alpha is the fourth
// byte of a pixel. Rows are found by pitch, which may be wider than 4 * w. Neither x nor y is
// checked against the surface.
std::uint8_t alpha_at(const SDL_Surface* s, int x, int y) {
    return static_cast<const std::uint8_t*>(s->pixels)[y * s->pitch + x * 4 + 3];
}

// A w × h box's pixels from (x0, 0), row by row, as RGBA bytes.
std::vector<std::uint8_t> pixels_of(const SDL_Surface* s, int x0, int w, int h) {
    std::vector<std::uint8_t> out;
    for (int y = 0; y < std::min(h, s->h); ++y) {
        // Copying row by row leaves out any padding, so a box inside a wide strip compares equal
        // to the same picture on a surface of its own. The height is clamped to the surface but
        // the width is not: x0 + w must stay within it.
        const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x0 * 4;
        out.insert(out.end(), row, row + w * 4);
    }
    return out;
}

// The width and height on a file's <svg> element.
std::pair<int, int> declared_size(const std::string& path) {
    std::ifstream f(path);
    std::stringstream ss;
    ss << f.rdbuf();
    std::smatch m;
    const std::string text = ss.str();
    // Matches whole numbers without units, in double quotes, with height straight after width;
    // [^>]* keeps the search inside the opening tag. A root element written any other way, or a
    // file that cannot be read, gives 0 x 0, which fails the size comparisons.
    static const std::regex root(R"re(<svg[^>]*\swidth="(\d+)"\s+height="(\d+)")re");
    if (!std::regex_search(text, m, root)) return {0, 0};
    return {std::stoi(m[1]), std::stoi(m[2])};
}

// Draws an SVG at the given size with no lettering added, as the yardstick for what the engine
// makes of the same file. The result is converted to RGBA32 because the pixel helpers rely on that
// byte order; null means the file could not be opened or drawn.
Surface plain_render(const std::string& path, int w, int h) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return nullptr;
    Surface raw(IMG_LoadSizedSVG_RW(rw, w, h));
    // The SVG loader leaves the stream open, so it is closed here whether or not the drawing
    // worked.
    SDL_RWclose(rw);
    return raw ? Surface(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0)) : nullptr;
}

// Each test gets a game of its own, so a backdrop set or a step run in one does not reach the
// next.
class Art : public ::testing::Test {
protected:
    test::GameDriver game;
    Engine& engine() { return game.engine(); }
    // Returns all sub-images side by side in one surface. A failed load is recorded as a test
    // failure but still returns null, so callers check the result before they read pixels.
    Surface sprite(const std::string& name) {
        std::string error;
        Surface s(test::sprite_strip(engine(), name, error));
        EXPECT_TRUE(s) << name << ": " << error;
        return s;
    }
};

TEST_F(Art, TheGameDeclaresItsPicturesAtTheirSizes) {
    struct Case {
        const char* sprite;
        int w, h, frames;
        // The origin is the point of the picture that lands on the draw position. Most here are
        // the middle, as 260, 180 for a 520 x 360 card, but the choice button's is 10 in from its
        // left edge and halfway down.
        double ox, oy;
    } cases[] = {
        {"spr_npc_sophia", 240, 400, 1, 120, 136},
        {"spr_npc_professor_langley", 240, 400, 1, 120, 136},
        {"spr_npc_peter_player", 240, 400, 1, 120, 136},
        {"spr_npc_player", 240, 400, 4, 120, 136},  // one look per file in its folder
        {"spr_npc_bios", 180, 300, 14, 90, 170},
        {"spr_head_player", 96, 96, 4, 48, 48},
        {"spr_head_pj", 96, 96, 4, 48, 48},
        {"spr_vellmora_logo", 360, 140, 8, 180, 70},
        {"spr_title", 520, 200, 1, 260, 100},
        {"spr_button_sound", 220, 52, 2, 110, 26},
        {"button_choice", 214, 60, 1, 10, 30},
        {"spr_icon_vorlaine", 96, 96, 1, 48, 48},
        {"spr_promo_ondralis", 520, 240, 1, 260, 120},
        {"spr_ad_card", 520, 360, 1, 260, 180},  // the platform's own, for the ad card
        {"spr_logo_seal", 520, 520, 1, 260, 260},
        {"spr_credits_card", 580, 434, 1, 290, 217},
        {"spr_staytuned_backdrop", 800, 600, 1, 400, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite);
        ASSERT_TRUE(engine().assets().has_sprite(c.sprite));
        const SpriteSpec& spec = engine().assets().sprite(c.sprite);
        EXPECT_EQ(spec.w, c.w);
        EXPECT_EQ(spec.h, c.h);
        EXPECT_EQ(spec.frames, c.frames);
        EXPECT_EQ(spec.ox, c.ox);
        EXPECT_EQ(spec.oy, c.oy);
    }
    // The list is compared whole, so the order counts as well, and a backdrop added to the game or
    // taken from it has to be entered here: 0 to 24, then 31.
    std::vector<int> expected;
    for (int n = 0; n <= 24; ++n) expected.push_back(n);
    expected.push_back(31);
    EXPECT_EQ(engine().assets().backdrop_numbers(), expected);
}

TEST_F(Art, EveryDeclaredPictureLoadsFromItsFilesAtItsSize) {
    Assets& assets = engine().assets();
    // Comparing with an empty list, rather than asking for emptiness, makes a failure print the
    // problems found.
    EXPECT_EQ(check_art(assets), std::vector<std::string>{});
    for (const std::string& name : assets.sprite_names()) {
        SCOPED_TRACE(name);
        const SpriteSpec& spec = assets.sprite(name);
        Surface s = sprite(name);
        ASSERT_TRUE(s);
        // For example, the 14 profile pictures of 180 x 300 make one strip 2520 wide and 300 high.
        EXPECT_EQ(s->w, spec.w * spec.frames);
        EXPECT_EQ(s->h, spec.h);
        EXPECT_EQ(s->format->format, SDL_PIXELFORMAT_RGBA32);
        const std::vector<std::string> files = sprite_files(assets, name);
        ASSERT_EQ(files.size(), static_cast<std::size_t>(spec.frames));
        for (int f = 0; f < spec.frames; ++f) {
            // Drawn from its own file at that file's size, or scaled from a
            // portrait's; and something is drawn in every sub-image.
            if (spec.from.empty()) {
                EXPECT_EQ(declared_size(files[f]), std::pair(spec.w, spec.h)) << files[f];
            }
            // This is a sum of alpha values, not a count of pixels, taken at each fourth pixel
            // both ways. f * spec.w moves to the sub-image, so one blank look in a strip is caught
            // even when its neighbours are drawn.
            int opaque = 0;
            for (int y = 0; y < spec.h; y += 4)
                for (int x = 0; x < spec.w; x += 4) opaque += alpha_at(s.get(), f * spec.w + x, y);
            EXPECT_GT(opaque, 0) << "sub-image " << f << " is empty";
        }
    }
    for (int number : assets.backdrop_numbers()) {
        SCOPED_TRACE(number);
        EXPECT_EQ(declared_size(backdrop_file(assets, number)), std::pair(800, 600));
        std::string error;
        Surface s(load_backdrop(assets, number, error));
        ASSERT_TRUE(s) << error;
        EXPECT_EQ(s->w, 800);
        EXPECT_EQ(s->h, 600);
        // Counts sampled pixels that are anything but fully opaque; a single one fails the
        // backdrop.
        int see_through = 0;  // a backdrop is copied, not blended: it must cover the screen
        for (int y = 0; y < 600; y += 3)
            for (int x = 0; x < 800; x += 3) see_through += alpha_at(s.get(), x, y) != 255;
        EXPECT_EQ(see_through, 0);
    }
}

TEST_F(Art, PanelsAndLogosCarryTheirLabelAndPicturesOnlyTheirFile) {
    const Assets& assets = engine().assets();
    int lettered = 0;
    for (const std::string& name : assets.sprite_names()) {
        const SpriteSpec& spec = assets.sprite(name);
        // Sprites made from other sprites' files are compared with those files in the profile test
        // instead.
        if (!spec.from.empty()) continue;
        SCOPED_TRACE(name);
        Surface s = sprite(name);
        // The first file is set against the strip's first sub-image, at x = 0; the later
        // sub-images are not compared here.
        const std::string file = sprite_files(assets, name).front();
        Surface bare = plain_render(file, spec.w, spec.h);
        ASSERT_TRUE(s && bare);
        // Lettering is expected when the sprite is not a plain picture and has either one label or
        // a label per sub-image. A label on a plain picture must leave its pixels as they are in
        // the file.
        const bool labelled =
            spec.kind != SpriteKind::picture && (!spec.label.empty() || !spec.labels.empty());
        // The check works both ways: a lettered sprite must differ from its bare file, and any
        // other must match it byte for byte. That second half needs the engine and plain_render to
        // draw an SVG identically.
        EXPECT_EQ(pixels_of(s.get(), 0, spec.w, spec.h) != pixels_of(bare.get(), 0, spec.w, spec.h),
                  labelled);
        lettered += labelled;
    }
    // Without a floor the loop would still pass if the declarations lost all their labels, since
    // each sprite would then rightly equal its bare file.
    EXPECT_GE(lettered, 20);  // every menu button, title, logo and promotion
    EXPECT_EQ(assets.sprite("spr_icon_brevanth").kind, SpriteKind::picture);
    EXPECT_EQ(assets.sprite("spr_button_newgame").label, "New Game");
    // The sound switch is lettered with the state each sub-image shows, in
    // the same face as every other panel.
    EXPECT_EQ(assets.sprite("spr_button_sound").labels,
              (std::vector<std::string>{"Sound: Off", "Sound: On"}));
}

TEST_F(Art, ProfilesShowEachCharactersOwnPortrait) {
    const SpriteSpec& bios = engine().assets().sprite("spr_npc_bios");
    // The size has to hold before the entries are used: front() and back() need a list that is not
    // empty.
    ASSERT_EQ(bios.from.size(), 14u);
    EXPECT_EQ(bios.from.front(), "spr_npc_sophia");
    EXPECT_EQ(bios.from.back(), "spr_npc_sid");
    Surface strip = sprite("spr_npc_bios");
    for (std::size_t i = 0; i < bios.from.size(); ++i) {
        SCOPED_TRACE(bios.from[i]);
        // The path is built from the sprite's name, so each entry has to be a single-file sprite.
        // It is drawn at the profile's size, 180 x 300, not at the portrait's own 240 x 400.
        Surface own = plain_render(
            engine().assets().art_dir() + "/sprites/" + bios.from[i] + ".svg", bios.w, bios.h);
        ASSERT_TRUE(own);
        // Sub-image i starts at i * 180, so the third profile is read from x = 360. A wrong order
        // in the strip fails here even if all the portraits are present.
        EXPECT_EQ(pixels_of(strip.get(), static_cast<int>(i) * bios.w, bios.w, bios.h),
                  pixels_of(own.get(), 0, bios.w, bios.h));
    }
}

TEST_F(Art, BackdropsStayRightAsTheRendererDropsOldOnes) {
    // More backdrops than the renderer keeps, twice round: each frame shows
    // its own backdrop, also when it has to be made again.
    SDL_Surface* target =
        SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32, SDL_PIXELFORMAT_RGBA32);
    // A software renderer draws into the target surface itself, so the finished frame can be read
    // straight from its pixels.
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_TRUE(renderer) << SDL_GetError();
    {
        // The inner block ends the rasteriser's life before the renderer and the surface it draws
        // to are destroyed below.
        Rasteriser raster(engine(), renderer);
        const std::vector<int> numbers = engine().assets().backdrop_numbers();
        for (int round = 0; round < 2; ++round) {
            for (int number : numbers) {
                SCOPED_TRACE(number);
                std::string error;
                Surface expected(load_backdrop(engine().assets(), number, error));
                ASSERT_TRUE(expected) << error;
                engine().set_backdrop(number);
                engine().run_step();
                raster.render();
                // Two spots near opposite sides stand for the whole frame. Colour is compared and
                // alpha is not, and anything the game drew over either spot would break the match.
                for (auto [x, y] : {std::pair{4, 596}, std::pair{796, 130}}) {
                    const auto* want = static_cast<const std::uint8_t*>(expected->pixels) +
                                       y * expected->pitch + x * 4;
                    const auto* got = static_cast<const std::uint8_t*>(target->pixels) +
                                      y * target->pitch + x * 4;
                    EXPECT_EQ((std::vector<int>{got[0], got[1], got[2]}),
                              (std::vector<int>{want[0], want[1], want[2]}))
                        << x << "," << y;
                }
            }
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

// Takes the colour as 0xRRGGBBAA, so 0xC02020FF is red 0xC0, green and blue 0x20, fully opaque. An
// ASSERT needs a function returning void, and it leaves this function alone: the caller goes on
// even if the file was not written.
void solid_png(const std::string& path, int w, int h, Uint32 rgba) {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    ASSERT_TRUE(s) << SDL_GetError();
    SDL_FillRect(
        s.get(), nullptr,
        SDL_MapRGBA(s->format, rgba >> 24, (rgba >> 16) & 255, (rgba >> 8) & 255, rgba & 255));
    ASSERT_EQ(IMG_SavePNG(s.get(), path.c_str()), 0);
}

std::string file_bytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// A small PNG's bytes, and the same file spoilt in one way.
std::string png_bytes(int w, int h) {
    const std::string path = test::fresh_dir() + "/picture.png";
    solid_png(path, w, h, 0x808080FF);
    return file_bytes(path);
}
// The header claims another size; nothing past it changes (so it would not decode either).
std::string claiming_size(std::string png, std::uint32_t w, std::uint32_t h) {
    // In a PNG the width is the four bytes from 16 and the height the four from 20, highest byte
    // first: 23200 is 0x5AA0 and is written 00 00 5A A0. The input must therefore be at least 24
    // bytes long.
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = static_cast<char>(w >> (24 - 8 * i));
        png[20 + i] = static_cast<char>(h >> (24 - 8 * i));
    }
    return png;
}
std::string with_broken_data(std::string png) {
    // Skips the chunk's four-letter name and flips all the bits of the first eight data bytes. The
    // header stays true, so the picture passes a check of its size and fails when it is decoded.
    // The input must hold an IDAT chunk.
    const std::size_t data = png.find("IDAT") + 4;
    for (std::size_t i = data; i < data + 8 && i < png.size(); ++i)
        png[i] = static_cast<char>(~png[i]);
    return png;
}

// Gives ints rather than bytes so that a failed comparison prints numbers.
std::vector<int> rgba_at(const SDL_Surface* s, int x, int y) {
    const auto* p = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    return std::vector<int>{p[0], p[1], p[2], p[3]};
}

// An engine on the shipped art and a replacement folder, declaring a button and two backdrops.
struct ReplacementGame {
    // The folders are there when the engine starts, but still empty. Tests write their pictures
    // after this constructor and before check_art, so replacements must not be looked up for good
    // while the sprites and backdrops are being declared.
    ReplacementGame() {
        fs::create_directories(dir + "/sprites");
        fs::create_directories(dir + "/backgrounds");
        EngineOptions o;
        o.fonts_dir = BRINDLEWOOD_BUILD_DIR "/fonts";
        o.assets_dir = BRINDLEWOOD_SOURCE_DIR "/assets";
        o.replacement_dir = dir;
        engine = std::make_unique<Engine>(o);
        Assets& assets = engine->assets();
        // This one is a panel with a label so that lettering put over a replacement would have
        // something to show.
        assets.define_sprite("spr_button_back",
                             {.w = 140, .h = 48, .kind = SpriteKind::panel, .label = "Back"});
        assets.define_sprite("spr_button_newgame", {.w = 220, .h = 52});
        assets.define_sprite("spr_head_player", {.w = 96, .h = 96, .frames = 4});
        assets.define_backdrop(5, "Outside the dorms");
        assets.define_backdrop(6, "Dorm parking garage");
    }
    const std::string dir = test::fresh_dir();
    std::unique_ptr<Engine> engine;
};

TEST(ArtReplacement, PngFilesWinOverTheShippedArt) {
    ReplacementGame game;
    const std::string& dir = game.dir;
    solid_png(dir + "/sprites/spr_button_back.png", 140, 48, 0xC02020FF);
    // Backdrop 6 gets no replacement, which lets the test see that its picture still comes from
    // the shipped art.
    solid_png(dir + "/backgrounds/bg_5.png", 800, 600, 0x2040C0FF);
    Engine& engine = *game.engine;
    // Has to run after the two files are written and before they are changed further down.
    EXPECT_EQ(check_art(engine.assets()), std::vector<std::string>{});

    std::string error;
    Surface back(test::sprite_strip(engine, "spr_button_back", error));
    Surface bg5(load_backdrop(engine.assets(), 5, error));
    Surface bg6(load_backdrop(engine.assets(), 6, error));
    ASSERT_TRUE(back && bg5 && bg6) << error;
    // The replacement as it is: no label lettered over it.
    EXPECT_EQ(rgba_at(back.get(), 70, 24), (std::vector<int>{0xC0, 0x20, 0x20, 0xFF}));
    EXPECT_EQ(rgba_at(bg5.get(), 400, 300), (std::vector<int>{0x20, 0x40, 0xC0, 0xFF}));
    EXPECT_NE(rgba_at(bg6.get(), 400, 300), (std::vector<int>{0x20, 0x40, 0xC0, 0xFF}));

    // Read once at start: a file swapped or taken away afterwards changes nothing.
    solid_png(dir + "/sprites/spr_button_back.png", 140, 48, 0x000000FF);
    fs::remove(dir + "/backgrounds/bg_5.png");
    Surface back_again(test::sprite_strip(engine, "spr_button_back", error));
    Surface bg5_again(load_backdrop(engine.assets(), 5, error));
    ASSERT_TRUE(back_again && bg5_again) << error;
    EXPECT_EQ(rgba_at(back_again.get(), 70, 24), (std::vector<int>{0xC0, 0x20, 0x20, 0xFF}));
    EXPECT_EQ(rgba_at(bg5_again.get(), 400, 300), (std::vector<int>{0x20, 0x40, 0xC0, 0xFF}));
}

TEST(ArtReplacement, ABackdropOfAnyUsableSizeIsFittedToTheScreen) {
    // From a single pixel up to 3200 x 2400, four times the screen each way. 1000 x 600 has
    // another shape than the 4:3 screen, so it cannot be fitted by one even scale without bars or
    // cropping.
    const std::pair<int, int> sizes[] = {{800, 600}, {1600, 1200}, {3200, 2400},
                                         {400, 300}, {1000, 600},  {1, 1}};
    for (auto [w, h] : sizes) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        // Replacements are kept once read, so each size needs an engine of its own.
        ReplacementGame game;
        solid_png(game.dir + "/backgrounds/bg_5.png", w, h, 0x2040C0FF);
        EXPECT_EQ(check_art(game.engine->assets()), std::vector<std::string>{});
        std::string error;
        Surface bg(load_backdrop(game.engine->assets(), 5, error));
        ASSERT_TRUE(bg) << error;
        EXPECT_EQ(bg->w, 800);
        EXPECT_EQ(bg->h, 600);
        // The picture is one solid colour, so scaling must not alter it, and the two opposite
        // corners would show any strip left bare at the edges. Whether the picture is stretched or
        // cropped is not told apart.
        for (auto [x, y] : {std::pair{0, 0}, std::pair{799, 599}, std::pair{400, 300}})
            EXPECT_EQ(rgba_at(bg.get(), x, y), (std::vector<int>{0x20, 0x40, 0xC0, 0xFF}));
    }
}

// A replacement the game cannot use is named at start-up, before any of it is decoded whole.
TEST(ArtReplacement, AReplacementTheGameCannotUseIsNamedAtStartUp) {
    const std::string small = png_bytes(40, 30);
    // The limit is four times the declared size each way: 3200 x 2400 for a backdrop, 560 x 192
    // for the 140 x 48 button, and 1536 x 384 for four heads of 96 x 96 in a row. Several cases
    // are one pixel over. The 20-byte case ends after the width, before the height. A width of
    // 0xFFFFFFFF must be reported as 4294967295, so it has to be read as unsigned.
    const struct {
        const char* file;  // under the replacement folder
        std::string bytes;
        const char* says;
    } cases[] = {
        {"backgrounds/bg_6.png", "not a picture", "is not a PNG picture"},
        {"backgrounds/bg_6.png", small.substr(0, 8) + "no header here, only junk",
         "is not a PNG picture"},
        {"backgrounds/bg_6.png", small.substr(0, 20), "is not a PNG picture"},
        {"backgrounds/bg_6.png", claiming_size(small, 23200, 23200),
         "is 23200 x 23200 pixels, more than the 3200 x 2400 the game can use"},
        {"backgrounds/bg_6.png", claiming_size(small, 3201, 2400), "is 3201 x 2400 pixels"},
        {"backgrounds/bg_6.png", claiming_size(small, 3200, 2401), "is 3200 x 2401 pixels"},
        {"backgrounds/bg_6.png", claiming_size(small, 0xFFFFFFFF, 1), "is 4294967295 x 1 pixels"},
        {"sprites/spr_button_back.png", claiming_size(small, 561, 48),
         "is 561 x 48 pixels, more than the 560 x 192"},
        {"sprites/spr_head_player.png", claiming_size(small, 1537, 96),
         "more than the 1536 x 384"},  // four sub-images side by side
        {"backgrounds/bg_6.png", with_broken_data(small), "cannot read art file"},
        {"backgrounds/bg_6.png", small.substr(0, small.size() / 2), "cannot read art file"},
        {"sprites/spr_button_back.png", with_broken_data(small), "cannot read art file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.says);
        ReplacementGame game;
        const std::string path = game.dir + "/" + c.file;
        // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
        // before check_art reads them.
        std::ofstream(path, std::ios::binary) << c.bytes;
        const auto problems = check_art(game.engine->assets());
        // Exactly one problem: the sprites and backdrops that are left alone must raise none.
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find(path), std::string::npos) << problems[0];
        EXPECT_NE(problems[0].find(c.says), std::string::npos) << problems[0];
        // Drawing it anyway gives no picture, never a crash.
        std::string error;
        // A sprite's name is the file name without folder and extension. Every other case draws
        // backdrop 6, so a case for another backdrop number would need a change here.
        Surface drawn(
            std::string(c.file).starts_with("sprites/")
                ? test::sprite_strip(*game.engine, fs::path(c.file).stem().string(), error)
                : load_backdrop(game.engine->assets(), 6, error));
        EXPECT_FALSE(drawn);
        EXPECT_NE(error.find(path), std::string::npos) << error;
    }
}

// The game binary with its fonts, settings and a copy of the shipped art in a
// folder of its own, so a case can take a file away.
class ShippedArt : public ::testing::Test {
protected:
    // The binary, fonts and settings are copied once for the suite, as no test changes them. The
    // art is left to SetUp, since tests spoil it.
    static void SetUpTestSuite() {
        home_ = new std::string(test::fresh_dir());
        fs::copy_file(BRINDLEWOOD_BINARY, *home_ + "/brindlewood");
        fs::copy(BRINDLEWOOD_BUILD_DIR "/fonts", *home_ + "/fonts", fs::copy_options::recursive);
        fs::copy(BRINDLEWOOD_BUILD_DIR "/config", *home_ + "/config", fs::copy_options::recursive);
    }
    static void TearDownTestSuite() {
        fs::remove_all(*home_);
        delete home_;
    }
    // Clears the art folder before copying, so that neither a removed nor a rewritten file carries
    // over from the test before.
    void SetUp() override {
        fs::remove_all(*home_ + "/assets");
        fs::copy(BRINDLEWOOD_SOURCE_DIR "/assets", *home_ + "/assets", fs::copy_options::recursive);
    }
    // Runs the copy headless on a one-line script; returns the exit status.
    int run(std::string& err, const std::string& more_args = "") {
        // A new folder for each run holds the script, the saves and the error output, so no run
        // starts from another's saves.
        const std::string dir = test::fresh_dir();
        std::ofstream(dir + "/script.txt") << "step 2\n";
        // Paths stand in single quotes for the shell, so they must not contain one. more_args goes
        // in as it is, and callers quote their own paths.
        const std::string cmd = "'" + *home_ + "/brindlewood' --headless --script '" + dir +
                                "/script.txt' --save-dir '" + dir + "' " + more_args +
                                " > /dev/null 2> '" + dir + "/err.txt'";
        const int status = std::system(cmd.c_str());
        std::ifstream f(dir + "/err.txt");
        std::stringstream ss;
        ss << f.rdbuf();
        err = ss.str();
        // An exit code can be read only if the process ended by itself. A crash comes back as -1,
        // or as the shell's 128 plus the signal number, such as 139 for signal 11; neither can
        // pass for the 0 or 1 the tests expect.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    static std::string* home_;
};
std::string* ShippedArt::home_ = nullptr;

TEST_F(ShippedArt, TheWholeArtStarts) {
    std::string err;
    EXPECT_EQ(run(err), 0) << err;
    // The start must also be silent: a mere warning on the error stream fails this.
    EXPECT_EQ(err, "");
}

TEST_F(ShippedArt, AMissingOrUnreadableFileStopsTheStartNamingIt) {
    struct Case {
        const char* file;     // under assets/
        const char* content;  // nullptr: the file is taken away
        const char* says;
    } cases[] = {
        {"sprites/spr_npc_sophia.svg", nullptr, "missing art file"},
        {"sprites/spr_vellmora_logo/3.svg", nullptr, "missing art file"},
        {"sprites/spr_ad_card.svg", nullptr, "missing art file"},
        {"sprites/spr_npc_player/0.svg", nullptr, "missing art file"},  // no looks at all
        {"backgrounds/bg_31.svg", nullptr, "missing art file"},
        {"backgrounds/bg_7.svg", "<html>not a picture</html>", "is not an SVG picture"},
        {"sprites/spr_button_back.svg", "", "is not an SVG picture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Puts the art back before each case, so that just one file is wrong and the message can
        // be about no other.
        SetUp();
        const std::string path = *home_ + "/assets/" + c.file;
        // Catches a case whose file has been renamed or dropped from the art; otherwise writing to
        // the path would create a file the game may never ask for.
        ASSERT_TRUE(fs::exists(path));
        // Null and the empty string differ: null removes the file, while "" leaves it there with
        // no bytes in it.
        if (c.content) {
            std::ofstream(path, std::ios::trunc) << c.content;
        } else {
            fs::remove(path);
        }
        std::string err;
        EXPECT_EQ(run(err), 1);
        EXPECT_NE(err.find("brindlewood: "), std::string::npos) << err;
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
        EXPECT_NE(err.find(path), std::string::npos) << err;
    }
}

TEST_F(ShippedArt, AReplacementTheGameCannotUseStopsTheStartNamingIt) {
    const std::string small = png_bytes(40, 30);
    // At four bytes a pixel, 23200 x 23200 would come to 2,152,960,000 bytes, just past what a
    // signed 32-bit number holds, and 16000 x 16000 to 1,024,000,000, which fits. Both must be
    // turned down by the size they claim.
    const struct {
        std::string bytes;
        const char* says;
    } cases[] = {
        {claiming_size(small, 23200, 23200), "is 23200 x 23200 pixels"},
        {claiming_size(small, 16000, 16000), "is 16000 x 16000 pixels"},
        {with_broken_data(small), "cannot read art file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        const std::string dir = test::fresh_dir();
        fs::create_directories(dir + "/backgrounds");
        const std::string path = dir + "/backgrounds/bg_9.png";
        std::ofstream(path, std::ios::binary) << c.bytes;
        std::string err;
        EXPECT_EQ(run(err, "--assets '" + dir + "'"), 1);
        EXPECT_NE(err.find("brindlewood: "), std::string::npos) << err;
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
        EXPECT_NE(err.find(path), std::string::npos) << err;
    }
    // The largest usable backdrop starts.
    const std::string dir = test::fresh_dir();
    fs::create_directories(dir + "/backgrounds");
    // Here the size is real, not just claimed, and lies exactly on the limit, so the limit itself
    // must be accepted.
    solid_png(dir + "/backgrounds/bg_9.png", 3200, 2400, 0x2040C0FF);
    std::string err;
    EXPECT_EQ(run(err, "--assets '" + dir + "'"), 0) << err;
}

// --- every speaker is a different shape -----------------------------------------

struct Portrait {
    std::string sprite;
    int sub_image;
    std::string twin;  // the same person facing the other way, or ""
};

// Lists each speaker once, and the player once per look. Twins are linked in two passes: the name
// gives the link one way, so spr_npc_peter_player points to spr_npc_peter, and the loop at the end
// adds the link back.
std::vector<Portrait> portraits() {
    std::vector<Portrait> all;
    for (int i = 0; i < speaker_count(); ++i) {
        const std::string sprite = speaker_at(i).sprite;
        // Has to come before the suffix check, because this name ends in "_player" too and would
        // be given a twin called "spr_npc".
        if (sprite == "spr_npc_player") {
            for (int look = 0; look < 4; ++look) all.push_back({sprite, look, ""});
            continue;
        }
        const std::string suffix = "_player";
        std::string twin;
        if (sprite.ends_with(suffix)) twin = sprite.substr(0, sprite.size() - suffix.size());
        all.push_back({sprite, 0, twin});
    }
    for (Portrait& p : all)
        for (const Portrait& q : all)
            if (q.twin == p.sprite) p.twin = q.sprite;
    return all;
}

// The player's looks share one sprite name, so the look is added, as in spr_npc_player/2. This
// must be unique for each portrait: it is the key of the mask map and the source of the test
// names.
std::string label_of(const Portrait& p) {
    return p.sprite == "spr_npc_player" ? p.sprite + "/" + std::to_string(p.sub_image) : p.sprite;
}

// GoogleTest finds this by the argument's type, so it has to stay in Portrait's namespace.
// Failures then show the label instead of raw bytes.
void PrintTo(const Portrait& p, std::ostream* os) {
    *os << label_of(p);
}

// Where a portrait is drawn at all (alpha over one half), 240 × 400.
using Mask = std::vector<bool>;

class SpeakerShape : public ::testing::TestWithParam<Portrait> {
protected:
    // Each test compares its portrait with all the others, so the outlines are made once for the
    // whole suite and shared.
    static void SetUpTestSuite() {
        game_ = new test::GameDriver();
        for (const Portrait& p : portraits()) {
            std::string error;
            Surface s(test::sprite_strip(game_->engine(), p.sprite, error));
            ASSERT_TRUE(s) << error;
            // One entry per pixel, 96,000 in all, row by row. Look 2 of the player is read from x
            // = 480 of its strip. The sizes are fixed here, so every portrait must be 240 x 400.
            Mask m(240 * 400);
            for (int y = 0; y < 400; ++y)
                for (int x = 0; x < 240; ++x)
                    m[y * 240 + x] = alpha_at(s.get(), p.sub_image * 240 + x, y) > 127;
            (*masks_)[label_of(p)] = std::move(m);
        }
    }
    static void TearDownTestSuite() {
        delete game_;
        // The map is emptied and not deleted, because it is created with the program and has to be
        // there if the suite is set up again.
        masks_->clear();
    }
    // Gives the share of pixels drawn in one mask but not in the other, from 0 to 1. With
    // mirror_b, column 0 of a is held against column 239 of b, column 1 against 238, and so on.
    static double differing(const Mask& a, const Mask& b, bool mirror_b) {
        int n = 0;
        for (int y = 0; y < 400; ++y)
            for (int x = 0; x < 240; ++x)
                n += a[y * 240 + x] != b[y * 240 + (mirror_b ? 239 - x : x)];
        return n / (240.0 * 400.0);
    }
    static test::GameDriver* game_;
    static std::map<std::string, Mask>* masks_;
};
test::GameDriver* SpeakerShape::game_ = nullptr;
std::map<std::string, Mask>* SpeakerShape::masks_ = new std::map<std::string, Mask>();

// Colour alone does not tell two people apart at a glance: their outlines must
// differ in a clear share of the picture. A mirrored portrait is its twin's
// outline, turned.
constexpr double kMinShapeDifference = 0.02;
constexpr double kMaxMirrorDifference = 0.01;

TEST_P(SpeakerShape, DiffersFromEveryOtherSpeakerInShape) {
    const Portrait& p = GetParam();
    const Mask& mine = masks_->at(label_of(p));
    for (const Portrait& q : portraits()) {
        // Compares labels, not sprite names, so the player's four looks are also held against one
        // another.
        if (label_of(q) == label_of(p)) continue;
        const Mask& theirs = masks_->at(label_of(q));
        // A twin is judged by its mirrored outline alone. It is spared the least difference asked
        // of others, since a nearly symmetrical person looks much the same turned round.
        if (q.sprite == p.twin) {
            EXPECT_LE(differing(mine, theirs, true), kMaxMirrorDifference)
                << label_of(q) << " is not " << label_of(p) << " mirrored";
            continue;
        }
        EXPECT_GE(differing(mine, theirs, false), kMinShapeDifference)
            << label_of(p) << " has nearly the outline of " << label_of(q);
    }
}

// The list is built while tests are registered, before the suite's setup has made a game, so
// portraits() must work without an engine and give the same list at each call.
INSTANTIATE_TEST_SUITE_P(Portraits, SpeakerShape, ::testing::ValuesIn(portraits()),
                         [](const auto& info) {
                             // Test names may hold just letters, digits and underscores, so
                             // spr_npc_player/2 becomes spr_npc_player_2. Two labels must not
                             // become the same name this way. The cast is needed because isalnum
                             // is undefined for negative values.
                             std::string name = label_of(info.param);
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
}  // namespace bw
