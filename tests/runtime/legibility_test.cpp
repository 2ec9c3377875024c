// The dialogue line and the answer captions stay readable over every picture
// they are drawn on. The line's silver end is its weakest colour; the box is a
// 65 % blue over the backdrop, so what the letters stand on is the backdrop's
// band under the box seen through that blue.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/art.h"
#include "platform/engine.h"
#include "platform/text_shade.h"
#include "runtime/fonts.h"
#include "tests/support/automation_harness.h"

namespace bw {
namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

constexpr Colour kSilver = rgb(0xC0C0C0);
constexpr double kWanted = 4.5;

Colour colour_at(const SDL_Surface* s, int x, int y) {
    const auto* p = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    return Colour{p[0], p[1], p[2]};
}

// The luminance that 95 % of the samples stay at or under: a few bright
// pixels (a star, a highlight) may pass, a pale band may not.
double bright_end(std::vector<double> luminance) {
    if (luminance.empty()) return 0;
    const std::size_t at = static_cast<std::size_t>(0.95 * static_cast<double>(luminance.size()));
    std::nth_element(luminance.begin(), luminance.begin() + at, luminance.end());
    return luminance[at];
}

double ratio_on(double background_luminance) {
    return (relative_luminance(kSilver) + 0.05) / (background_luminance + 0.05);
}

TEST(Legibility, TheDialogueLineReadsOnEveryBackdrop) {
    test::GameDriver game;
    const Assets& assets = game.engine().assets();
    // The box: #0000FF at 65 % over y 0 .. 123 of the backdrop, x 1 .. 798.
    constexpr double kBoxAlpha = 0.65;
    std::string report;
    for (int number : assets.backdrop_numbers()) {
        std::string error;
        Surface picture(load_backdrop(assets, number, error));
        ASSERT_TRUE(picture) << error;
        std::vector<double> composite;
        for (int y = 0; y <= 123; ++y) {
            for (int x = 1; x <= 798; ++x) {
                const Colour p = colour_at(picture.get(), x, y);
                auto blend = [&](std::uint8_t box, std::uint8_t under) {
                    return static_cast<std::uint8_t>(
                        std::lround(kBoxAlpha * box + (1 - kBoxAlpha) * under));
                };
                composite.push_back(
                    relative_luminance(Colour{blend(0, p.r), blend(0, p.g), blend(255, p.b)}));
            }
        }
        const double ratio = ratio_on(bright_end(std::move(composite)));
        EXPECT_GE(ratio, kWanted) << "bg_" << number << ": silver at " << ratio << " : 1";
    }
}

// The answer buttons and the look chooser's Confirm carry their captions the same way.
TEST(Legibility, CaptionsReadOnTheirPanels) {
    test::GameDriver game;
    Engine& engine = game.engine();
    for (const char* sprite : {"button_choice", "button_confirm"}) {
        SCOPED_TRACE(sprite);
        const SpriteSpec& panel = engine.assets().sprite(sprite);
        std::string error;
        Surface picture(load_sub_image(engine, sprite, 0, error));
        ASSERT_TRUE(picture) << error;
        // A caption is drawn at (x + 2, y - 12) of a panel placed by its origin, one
        // dialogue-font line high, and stops before the panel's mark at its right end.
        const int left = static_cast<int>(panel.ox) + 2, top = static_cast<int>(panel.oy) - 12;
        const int height = engine.text().line_height(story_fonts(engine).dialogue);
        std::vector<double> under;
        for (int y = top; y < std::min(panel.h, top + height); ++y) {
            for (int x = left; x < panel.w - 30; ++x) {
                const auto* p =
                    static_cast<const std::uint8_t*>(picture->pixels) + y * picture->pitch + x * 4;
                if (p[3] == 255)
                    under.push_back(relative_luminance(colour_at(picture.get(), x, y)));
            }
        }
        ASSERT_FALSE(under.empty());
        const double ratio = ratio_on(bright_end(std::move(under)));
        EXPECT_GE(ratio, kWanted) << "silver caption at " << ratio << " : 1";
    }
}

}  // namespace
}  // namespace bw
