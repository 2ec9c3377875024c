#pragma once
// Small conversions the SDL drawing code shares.
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/types.h"

namespace bw {

inline SDL_Color to_sdl(Colour c, double alpha) {
    return {c.r, c.g, c.b, static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255))};
}

// A texture made from a surface, which goes; blended by its alpha.
inline SDL_Texture* texture_from(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

// The same pixels as RGBA32, the one format the drawing code writes; the old surface goes.
inline SDL_Surface* rgba_surface(SDL_Surface* s) {
    if (!s) return nullptr;
    SDL_Surface* out = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    return out;
}

// Drawn pixel for pixel, nearest sampling gives the same picture as filtering at a fraction of
// the cost on software GL; anything scaled is filtered.
inline void set_scale_mode(SDL_Renderer* renderer, SDL_Texture* t, int src_w, int src_h,
                           float dst_w, float dst_h) {
    float kx = 1, ky = 1;
    SDL_RenderGetScale(renderer, &kx, &ky);
    const bool exact = std::abs(dst_w * kx - src_w) < 0.01f && std::abs(dst_h * ky - src_h) < 0.01f;
    const SDL_ScaleMode want = exact ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    SDL_ScaleMode now = SDL_ScaleModeLinear;
    if (SDL_GetTextureScaleMode(t, &now) != 0 || now != want) SDL_SetTextureScaleMode(t, want);
}

inline Uint8* pixel_at(SDL_Surface* s, int x, int y) {
    return static_cast<Uint8*>(s->pixels) + y * s->pitch + 4 * x;
}

}  // namespace bw
