// Pictures drawn ahead of need, end to end with the game's own art: wished for, drawn on the
// loader's thread, taken when first needed, lettered where the fonts are, and then exactly the
// picture a direct load gives.
#include "platform/picture_cache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "platform/art.h"
#include "platform/engine.h"
#include "platform/sdl_helpers.h"
#include "tests/support/automation_harness.h"

namespace bw {
namespace {

// A texture's pixels, copied as they are onto a cleared software target.
std::vector<std::uint8_t> pixels_of(SDL_Renderer* renderer, SDL_Surface* target, SDL_Texture* t) {
    int w = 0, h = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    const SDL_Rect dst{0, 0, w, h};
    SDL_RenderCopy(renderer, t, nullptr, &dst);
    SDL_RenderPresent(renderer);
    std::vector<std::uint8_t> out;
    for (int y = 0; y < h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(target->pixels) + y * target->pitch;
        out.insert(out.end(), row, row + w * 4);
    }
    return out;
}

TEST(PicturesAhead, ThoseDrawnOnTheThreadShowAsADirectLoadWould) {
    test::GameDriver game;
    Engine& engine = game.engine();
    SDL_Surface* target =
        SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_TRUE(target && renderer) << SDL_GetError();
    {
        PictureCache cache(engine, renderer);
        // A backdrop, a portrait, a look, a lettered panel and a logo made larger than its size.
        ArtList soon;
        soon.backdrop(9);
        soon.sprite("spr_npc_sophia", 0);
        soon.sprite("spr_npc_player", 2);
        soon.sprite("spr_button_newgame", 0);
        soon.sprite("spr_title", 0);
        cache.prepare(soon);
        for (int i = 0; i < 2000 && cache.drawing_ahead() > 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_EQ(cache.drawing_ahead(), 0u);
        ASSERT_EQ(cache.waiting(), 5u);  // all drawn ahead, none drawn here

        struct Picture {
            const char* sprite;  // nullptr: the backdrop
            int sub;
        };
        for (const Picture p :
             {Picture{nullptr, 9}, Picture{"spr_npc_sophia", 0}, Picture{"spr_npc_player", 2},
              Picture{"spr_button_newgame", 0}, Picture{"spr_title", 0}}) {
            SCOPED_TRACE(p.sprite ? p.sprite : "backdrop");
            SDL_Texture* ahead = p.sprite ? cache.sprite(p.sprite, p.sub) : cache.backdrop(p.sub);
            ASSERT_NE(ahead, nullptr);
            std::string error;
            SDL_Surface* direct = p.sprite ? load_sub_image(engine, p.sprite, p.sub, error)
                                           : load_backdrop(engine.assets(), p.sub, error);
            ASSERT_NE(direct, nullptr) << error;
            SDL_Texture* expected = texture_from(renderer, direct);
            EXPECT_EQ(pixels_of(renderer, target, ahead), pixels_of(renderer, target, expected));
            SDL_DestroyTexture(expected);
        }
        EXPECT_EQ(cache.waiting(), 0u);  // each handed over once
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

}  // namespace
}  // namespace bw
