#pragma once
// Stand-in pictures for sprites and backdrops that have no file yet. They are
// made on first use, so they must be quick and always come out the same.
#include <SDL.h>
#include <SDL_ttf.h>

#include <string>

#include "platform/assets.h"

namespace bw {

// An RGBA32 surface of (spec.w * spec.frames) × spec.h with the sub-images
// side by side. label_font may be null: then no text is drawn. The caller
// owns the surface; null only when SDL cannot allocate it.
SDL_Surface* make_sprite_surface(const std::string& name, const SpriteSpec& spec,
                                 TTF_Font* label_font);

// An 800 × 600 RGBA32 scene for a backdrop number, with the place's name small
// in the top-left corner (skipped when small_font is null or place is empty).
SDL_Surface* make_backdrop_surface(int number, const std::string& place, TTF_Font* small_font);

}  // namespace bw
