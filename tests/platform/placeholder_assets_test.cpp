/*
 * Draws placeholder sprites and backdrops, synthesises placeholder sounds, and checks what comes
 * back by its properties: size, pixel values, peak level, repeatability. The picture tests share
 * one font that is opened for the whole suite; they build a spec, draw it and read the raw RGBA
 * bytes, often reduced to a hash so that two pictures compare as one number. The sound tests take
 * specs from a common table or build their own, and look at interleaved stereo samples. No
 * reference picture or recording is stored, so a change of style passes as long as these
 * properties hold.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/placeholder_art.h"
#include "platform/placeholder_audio.h"

namespace bw {
namespace {

// Lets a unique_ptr own the surface, so it is released even when an ASSERT leaves the test early.
struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// FNV-1a over the visible pixels of a column range, row by row.
std::uint64_t pixel_hash(SDL_Surface* s, int x0 = 0, int x1 = -1) {
    // A negative end means the full surface width, which for a sprite covers all its frames and
    // not just the first.
    if (x1 < 0) x1 = s->w;
    std::uint64_t h = 1469598103934665603ull;
    const auto* px = static_cast<const std::uint8_t*>(s->pixels);
    for (int y = 0; y < s->h; ++y)
        for (int i = x0 * 4; i < x1 * 4; ++i) h = (h ^ px[y * s->pitch + i]) * 1099511628211ull;
    return h;
}

std::uint8_t alpha_at(SDL_Surface* s, int x, int y) {
    // RGBA32 keeps red, green, blue, alpha in that byte order, so alpha is the fourth byte: for x
    // = 2 it is byte 11 of the row.
    return static_cast<const std::uint8_t*>(s->pixels)[y * s->pitch + x * 4 + 3];
}

class PlaceholderArt : public ::testing::Test {
protected:
    // The font is opened once and shared by the tests of this fixture, which only pass it on.
    // TTF_Init has to come first, or the open fails.
    static void SetUpTestSuite() {
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        font_ = TTF_OpenFont(BRINDLEWOOD_BUILD_DIR "/fonts/DejaVuSans.ttf", 16);
        ASSERT_NE(font_, nullptr) << TTF_GetError();
    }
    static void TearDownTestSuite() {
        // The font must be closed while the library is still up, so this comes before TTF_Quit.
        TTF_CloseFont(font_);
        TTF_Quit();
    }
    static TTF_Font* font_;
};
TTF_Font* PlaceholderArt::font_ = nullptr;

// Sizes and frame count go in unchecked, so a test can also pass zero or negative ones.
SpriteSpec spec_of(SpriteKind kind, int w, int h, int frames, std::string label = "",
                   Colour colour = rgb(0x3a7fd0)) {
    SpriteSpec s;
    s.kind = kind, s.w = w, s.h = h, s.frames = frames, s.label = std::move(label);
    s.colour = colour;
    return s;
}

TEST_F(PlaceholderArt, SpritesAreFramesSideBySideInRgba) {
    struct Case {
        SpriteSpec spec;
        // Size of the whole sheet, not of a frame: three panels of 200 give 600, and 0 by -4 with
        // no frames is raised to 1 by 1.
        int w, h;
    } cases[] = {
        {spec_of(SpriteKind::panel, 200, 48, 3, "Continue"), 600, 48},
        {spec_of(SpriteKind::portrait, 180, 300, 2, "Sophia"), 360, 300},
        {spec_of(SpriteKind::looks, 120, 220, 6), 720, 220},
        {spec_of(SpriteKind::logo, 500, 160, 1, "  Brindlewood"), 500, 160},
        {spec_of(SpriteKind::icon, 96, 96, 1, "B"), 96, 96},
        {spec_of(SpriteKind::head, 40, 40, 4), 160, 40},
        {spec_of(SpriteKind::plain, 3, 5, 1), 3, 5},
        {spec_of(SpriteKind::plain, 0, -4, 0), 1, 1},  // nonsense sizes still give a picture
    };
    for (const Case& c : cases) {
        Surface s(make_sprite_surface("x", c.spec, font_));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->w, c.w);
        EXPECT_EQ(s->h, c.h);
        // The byte offsets in pixel_hash and alpha_at hold only for this format.
        EXPECT_EQ(s->format->format, SDL_PIXELFORMAT_RGBA32);
    }
}

TEST_F(PlaceholderArt, PlainTileIsFlatOpaqueColour) {
    Surface s(
        make_sprite_surface("tile", spec_of(SpriteKind::plain, 7, 4, 2, "", rgb(0x12ab34)), font_));
    const auto* px = static_cast<const std::uint8_t*>(s->pixels);
    // Two frames of 7 make the sheet 14 wide, so the loop also covers the second frame and the
    // join between them.
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            const std::uint8_t* p = px + y * s->pitch + x * 4;
            // Going through int vectors makes a failure print numbers instead of characters.
            // ASSERT stops at the first wrong pixel, where EXPECT could report all 56.
            ASSERT_EQ((std::vector<int>{p[0], p[1], p[2], p[3]}),
                      (std::vector<int>{0x12, 0xab, 0x34, 255}))
                << x << "," << y;
        }
}

TEST_F(PlaceholderArt, FiguresStandOnTransparentGround) {
    for (SpriteKind kind : {SpriteKind::portrait, SpriteKind::looks, SpriteKind::head}) {
        Surface s(make_sprite_surface("fig", spec_of(kind, 120, 200, 1, "Ava"), font_));
        // Columns 0 and 119 are the two top corners of a picture 120 wide.
        EXPECT_EQ(alpha_at(s.get(), 0, 0), 0);
        EXPECT_EQ(alpha_at(s.get(), 119, 0), 0);
        EXPECT_EQ(alpha_at(s.get(), 60, 100), 255);  // the middle is drawn
    }
}

TEST_F(PlaceholderArt, LabelsAreDrawn) {
    // The caption changes the picture, and a missing font only drops the text.
    for (SpriteKind kind :
         {SpriteKind::panel, SpriteKind::portrait, SpriteKind::logo, SpriteKind::icon}) {
        // The three calls differ only in label or font, so a changed hash can come from nothing
        // else.
        Surface with(make_sprite_surface("a", spec_of(kind, 160, 160, 1, "Play"), font_));
        Surface other(make_sprite_surface("a", spec_of(kind, 160, 160, 1, "Quit"), font_));
        Surface bare(make_sprite_surface("a", spec_of(kind, 160, 160, 1, "Play"), nullptr));
        ASSERT_NE(bare, nullptr);
        EXPECT_NE(pixel_hash(with.get()), pixel_hash(other.get())) << int(kind);
        EXPECT_NE(pixel_hash(with.get()), pixel_hash(bare.get())) << int(kind);
    }
}

TEST_F(PlaceholderArt, LooksAreDistinctFrames) {
    const int frames = 16;
    Surface s(make_sprite_surface("looks", spec_of(SpriteKind::looks, 80, 160, frames), font_));
    std::set<std::uint64_t> seen;
    // Frame f covers columns f * 80 up to but not including (f + 1) * 80, so frame 1 is 80 to 159.
    // Equal frames would collapse into one set entry and leave the count below 16.
    for (int f = 0; f < frames; ++f) seen.insert(pixel_hash(s.get(), f * 80, (f + 1) * 80));
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(frames));
}

TEST_F(PlaceholderArt, EveryBackdropPlaceLooksDifferent) {
    std::vector<int> numbers;
    for (int n = 0; n <= 24; ++n) numbers.push_back(n);
    // Numbers 25 and 30 are left out here because they get the fallback gradient, which would
    // count as a repeat.
    numbers.push_back(31);
    std::map<std::uint64_t, int> seen;
    for (int n : numbers) {
        Surface s(make_backdrop_surface(n, "place " + std::to_string(n), font_));
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(s->w, 800);
        ASSERT_EQ(s->h, 600);
        EXPECT_EQ(alpha_at(s.get(), 400, 300), 255);
        // Compared without the label, so the scenes themselves differ.
        Surface bare(make_backdrop_surface(n, "", nullptr));
        // emplace keeps the first entry when the hash is already there, so on a clash the iterator
        // still holds the earlier number and the message can name both backdrops.
        auto [it, fresh] = seen.emplace(pixel_hash(bare.get()), n);
        EXPECT_TRUE(fresh) << "backdrop " << n << " repeats backdrop " << it->second;
    }
}

TEST_F(PlaceholderArt, UnknownBackdropIsAGreyGradient) {
    for (int n : {25, 30, -1, 1000}) {
        Surface s(make_backdrop_surface(n, "", font_));
        const auto* px = static_cast<const std::uint8_t*>(s->pixels);
        // Column 400 is the middle of the 800 wide picture; rows 10 and 590 lie close to its top
        // and bottom edges.
        const std::uint8_t* top = px + 10 * s->pitch + 400 * 4;
        const std::uint8_t* bottom = px + 590 * s->pitch + 400 * 4;
        // Grey is judged by red and blue lying less than 16 apart, which leaves room for a slight
        // tint. Red alone then shows that the picture darkens downwards.
        EXPECT_LT(std::abs(top[0] - top[2]), 16) << n;
        EXPECT_GT(top[0], bottom[0]) << n;
    }
}

TEST_F(PlaceholderArt, PicturesAreDeterministic) {
    SpriteSpec looks = spec_of(SpriteKind::looks, 60, 120, 5);
    SpriteSpec portrait = spec_of(SpriteKind::portrait, 90, 150, 2, "Mia", rgb(0xd04a8a));
    // Each pair comes from two separate calls, so state carried from one call to the next, or
    // pixels left unset, would show as different hashes.
    Surface a(make_sprite_surface("p", portrait, font_)),
        b(make_sprite_surface("p", portrait, font_));
    Surface c(make_sprite_surface("l", looks, font_)), d(make_sprite_surface("l", looks, font_));
    Surface e(make_backdrop_surface(19, "the club", font_));
    Surface f(make_backdrop_surface(19, "the club", font_));
    EXPECT_EQ(pixel_hash(a.get()), pixel_hash(b.get()));
    EXPECT_EQ(pixel_hash(c.get()), pixel_hash(d.get()));
    EXPECT_EQ(pixel_hash(e.get()), pixel_hash(f.get()));
}

// --- sounds --------------------------------------------------------------------

constexpr int kRate = 44100;

SoundSpec sound_of(bool music, double seconds, int voice, int key = 0, int tempo = 100) {
    SoundSpec s;
    s.music = music, s.seconds = seconds, s.voice = voice, s.key = key, s.tempo = tempo;
    return s;
}

// Largest absolute sample in the range, or 0 if the range is empty. Samples are widened to int
// first, as the absolute value of -32768 does not fit in 16 bits.
int peak(const std::vector<std::int16_t>& v, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    int p = 0;
    for (std::size_t i = from; i < std::min(to, v.size()); ++i)
        p = std::max(p, std::abs(int(v[i])));
    return p;
}

const SoundSpec kSounds[] = {
    sound_of(true, 8.0, 0, 0, 100), sound_of(true, 6.3, 1, 5, 72),  sound_of(true, 4.0, 2, -3, 140),
    sound_of(true, 1.5, 3, 7, 180), sound_of(true, 8.0, 5, -8, 66), sound_of(true, 8.0, 6, 2, 92),
    sound_of(false, 0.08, 0, 0),    sound_of(false, 0.9, 1, 0),     sound_of(false, 1.2, 2, 2),
    sound_of(false, 0.4, 3, -2),    sound_of(false, 2.5, 4, 0),
};

TEST(PlaceholderAudio, LengthAndLevel) {
    for (const SoundSpec& spec : kSounds) {
        auto s = synth_sound("snd", spec, kRate);
        SCOPED_TRACE(::testing::Message() << "music " << spec.music << " voice " << spec.voice);
        EXPECT_DOUBLE_EQ(synth_length_seconds(spec), spec.seconds);
        // Two samples per frame: 0.08 s is 3528 frames and so 7056 samples. Rounding matters for
        // lengths such as 6.3 s, where the product may land just below a whole number.
        EXPECT_EQ(s.size(), 2 * static_cast<std::size_t>(std::llround(spec.seconds * kRate)));
        int p = peak(s);
        EXPECT_LT(p, 32767 * 3 / 4);  // moderate, with headroom
        EXPECT_GT(p, 32767 / 10);     // and clearly audible
    }
}

TEST(PlaceholderAudio, NothingToPlayGivesNoSamples) {
    EXPECT_TRUE(synth_sound("a", sound_of(false, 0, 0), kRate).empty());
    EXPECT_TRUE(synth_sound("a", sound_of(true, -2, 0), kRate).empty());
    EXPECT_TRUE(synth_sound("a", sound_of(false, 1, 0), 0).empty());
}

TEST(PlaceholderAudio, TracksLoopWithoutASeam) {
    // Across the loop point the wave moves no more than it does anywhere
    // inside the loop.
    for (const SoundSpec& spec : kSounds) {
        if (!spec.music) continue;
        auto s = synth_sound("track", spec, kRate);
        std::size_t n = s.size();
        for (std::size_t ch = 0; ch < 2; ++ch) {
            int inside = 0;
            // The channels alternate, so the previous sample of the same channel is two places
            // back.
            for (std::size_t i = ch + 2; i < n; i += 2)
                inside = std::max(inside, std::abs(s[i] - s[i - 2]));
            // The step a player makes when it jumps from the channel's last sample back to its
            // first.
            int seam = std::abs(s[ch] - s[n - 2 + ch]);
            EXPECT_LE(seam, inside) << "voice " << spec.voice << " channel " << ch;
        }
    }
}

TEST(PlaceholderAudio, EffectsEndInSilence) {
    for (const SoundSpec& spec : kSounds) {
        if (spec.music) continue;
        auto s = synth_sound("fx", spec, kRate);
        EXPECT_LT(std::abs(s[0]), 200) << spec.voice;
        // The last 20 samples are 10 stereo frames. The subtraction needs at least 20 samples,
        // which the shortest effect in the table far exceeds.
        EXPECT_LT(peak(s, s.size() - 20), 200) << spec.voice;
    }
}

TEST(PlaceholderAudio, SamplesAreDeterministicAndVaryByNameAndKey) {
    SoundSpec track = sound_of(true, 3.0, 0, 2, 110);
    auto a = synth_sound("theme", track, kRate);
    EXPECT_EQ(a, synth_sound("theme", track, kRate));
    EXPECT_NE(a, synth_sound("other", track, kRate));
    // The first result was made before this change, so it still stands for key 2.
    track.key = 4;
    EXPECT_NE(a, synth_sound("theme", track, kRate));
    SoundSpec laugh = sound_of(false, 1.0, 2);
    EXPECT_EQ(synth_sound("giggle", laugh, kRate), synth_sound("giggle", laugh, kRate));
}

}  // namespace
}  // namespace bw
