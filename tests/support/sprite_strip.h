#pragma once
// A sprite's sub-images side by side (frames × w by h), as the tests compare
// them; the game itself only ever draws one sub-image at a time.
#include <SDL.h>

#include <algorithm>
#include <string>

#include "platform/art.h"
#include "platform/engine.h"

namespace bw::test {

inline SDL_Surface* sprite_strip(Engine& engine, const std::string& name, std::string& error) {
    if (!engine.assets().has_sprite(name)) {
        error = "no sprite named " + name;
        return nullptr;
    }
    const SpriteSpec& spec = engine.assets().sprite(name);
    const int frames = std::max(1, spec.frames);
    SDL_Surface* strip =
        SDL_CreateRGBSurfaceWithFormat(0, spec.w * frames, spec.h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!strip) {
        error = SDL_GetError();
        return nullptr;
    }
    for (int i = 0; i < frames; ++i) {
        SDL_Surface* picture = load_sub_image(engine, name, i, error);
        if (!picture) {
            SDL_FreeSurface(strip);
            return nullptr;
        }
        SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
        SDL_Rect dst{i * spec.w, 0, spec.w, spec.h};
        SDL_BlitSurface(picture, nullptr, strip, &dst);
        SDL_FreeSurface(picture);
    }
    return strip;
}

}  // namespace bw::test
