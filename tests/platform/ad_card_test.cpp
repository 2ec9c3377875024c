// The stand-in ad card: a framed card in the game's colours over a square wash that hides the
// whole screen, saying "Advertisement" under a small "Ad" tag, standing still for as long as
// it shows; its picture is the platform's own and is made ready while an ad waits to be shown.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/overlays.h"
#include "platform/rasteriser.h"
#include "tests/support/automation_harness.h"

namespace bw {
namespace {

bool inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// The menu with its ad prepared, then the back button of the extras screen shows it.
void show_the_ad(test::GameDriver& game) {
    game.open_screen("myroom_mainmenu");
    ASSERT_TRUE(game.run("step 90\npress button_extras\nstep 5\npress button_back"));
    ASSERT_TRUE(game.engine().ads().covering());
}

TEST(AdCard, IsAFramedCardOverASquareWashThatStandsStill) {
    test::GameDriver game({.ad_steps = 60});
    Engine& e = game.engine();
    show_the_ad(game);
    const std::vector<DrawItem> card = overlay_items(e);
    ASSERT_GE(card.size(), 4u);

    const auto* wash = std::get_if<DrawRoundRect>(&card[0]);
    ASSERT_TRUE(wash);
    EXPECT_EQ((std::vector<double>{wash->x1, wash->y1, wash->x2, wash->y2, wash->radius}),
              (std::vector<double>{0, 0, kScreenWidth, kScreenHeight, 0}));
    EXPECT_FALSE(wash->outline);

    const auto* picture = std::get_if<DrawSprite>(&card[1]);
    ASSERT_TRUE(picture && picture->sprite == kAdCardSprite);
    const SpriteSpec& spec = e.assets().sprite(kAdCardSprite);
    const Rect frame{picture->x - spec.ox, picture->y - spec.oy, static_cast<double>(spec.w),
                     static_cast<double>(spec.h)};
    EXPECT_EQ(frame.x + frame.w / 2, kScreenWidth / 2.0);
    EXPECT_EQ(frame.y + frame.h / 2, kScreenHeight / 2.0);

    auto box_of = [&](const std::string& text) {
        for (const DrawItem& item : card)
            if (auto* t = std::get_if<DrawText>(&item); t && t->text == text)
                return Rect{t->x, t->y, static_cast<double>(e.text().width(t->font, t->text)),
                            static_cast<double>(e.text().line_height(t->font))};
        ADD_FAILURE() << "no " << text;
        return Rect{};
    };
    const Rect word = box_of("Advertisement"), tag = box_of("Ad");
    EXPECT_TRUE(inside(word, frame));
    EXPECT_NEAR(word.x + word.w / 2, kScreenWidth / 2.0, 1);
    // The tag sits small in the card's top-left corner.
    EXPECT_TRUE(inside(tag, {frame.x, frame.y, frame.w / 4, frame.h / 4}));

    // Still to its last step, which is the card time's: the window presents it once.
    int covering_steps = 1;  // the press's own
    for (int guard = 0; guard < 1000; ++guard) {
        e.run_step();
        if (!e.ads().covering()) break;
        ++covering_steps;
        EXPECT_EQ(overlay_items(e), card) << "step " << covering_steps;
    }
    EXPECT_EQ(covering_steps, 60);
    EXPECT_TRUE(overlay_items(e).empty());
}

// As drawn, nothing of the screen beneath shows at any edge: the corners are the wash's, left
// and right alike, and the card stands out from it.
TEST(AdCard, HidesTheWholeScreenToItsCorners) {
    test::GameDriver game({.ad_steps = 600});
    show_the_ad(game);
    SDL_Surface* target =
        SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_TRUE(renderer) << SDL_GetError();
    {
        Rasteriser raster(game.engine(), renderer);
        raster.render();
        SDL_RenderPresent(renderer);
        auto at = [&](int x, int y) {
            const auto* p =
                static_cast<const std::uint8_t*>(target->pixels) + y * target->pitch + x * 4;
            return std::vector<int>{p[0], p[1], p[2]};
        };
        for (int y : {0, kScreenHeight / 2, kScreenHeight - 1}) {
            SCOPED_TRACE(y);
            EXPECT_EQ(at(0, y), at(kScreenWidth - 1, y));
            const std::vector<int> c = at(0, y);
            EXPECT_LT(*std::max_element(c.begin(), c.end()), 40);
        }
        EXPECT_NE(at(kScreenWidth / 2, kScreenHeight / 2 - 100), at(0, kScreenHeight / 2));
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

bool names_card(const ArtList& art) {
    return std::find(art.sprites.begin(), art.sprites.end(),
                     std::pair<std::string, int>{kAdCardSprite, 0}) != art.sprites.end();
}

TEST(AdCard, ItsPictureIsMadeReadyWhileAnAdWaits) {
    Ads ads;
    ArtList none;
    overlay_art_soon(ads, none);
    EXPECT_FALSE(names_card(none));
    ads.prepare();
    ArtList waiting;
    overlay_art_soon(ads, waiting);
    EXPECT_TRUE(names_card(waiting));
    ads.show();
    ArtList used;
    overlay_art_soon(ads, used);
    EXPECT_FALSE(names_card(used));

    // The main menu prepares one: the card is among what a tap there may bring.
    test::GameDriver game;
    game.open_screen("myroom_mainmenu");
    EXPECT_TRUE(names_card(game.engine().art_soon()));
}

}  // namespace
}  // namespace bw
