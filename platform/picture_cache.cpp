/*
 * Turns sprite and backdrop names into SDL textures, made at first request and then served from
 * two maps. prepare hands upcoming pictures to the loader; sprite and backdrop take its surface if
 * there is one, else load on the spot. Sprite textures stay until the cache goes, while backdrops
 * are dropped by least recent use.
 */
#include "platform/picture_cache.h"

#include <algorithm>
#include <cstdio>

#include "platform/art.h"
#include "platform/art_ahead.h"
#include "platform/engine.h"
#include "platform/sdl_helpers.h"

namespace bw {

PictureCache::PictureCache(Engine& engine, SDL_Renderer* renderer)
    : engine_(engine), renderer_(renderer) {}

// Must run before the renderer is destroyed, since SDL frees a renderer's textures with it.
PictureCache::~PictureCache() {
    for (auto& [_, t] : sprites_) SDL_DestroyTexture(t);
    for (auto& [_, t] : backdrops_) SDL_DestroyTexture(t);
}

void PictureCache::prepare(const ArtList& soon) {
    const MadeAlready made{.backdrop = [this](int number) { return backdrops_.count(number) != 0; },
                           .sprite =
                               [this](const std::string& name, int sub) {
                                   // A failed picture has an entry too, so it counts as made.
                                   return sprites_.count({name, sub}) != 0;
                               }};
    loader_.want(art_wishes(soon, engine_.assets(), made));
}

SDL_Texture* PictureCache::sprite(const std::string& name, int sub) {
    const auto key = std::make_pair(name, sub);
    if (auto it = sprites_.find(key); it != sprites_.end()) return it->second;
    std::string error;
    SDL_Surface* surface = nullptr;
    if (loader_.take(sprite_wish(name, sub), surface, error) && surface)
        letter_sub_image(engine_, name, sub, surface);
    else
        surface = load_sub_image(engine_, name, sub, error);
    if (!surface) std::fprintf(stderr, "brindlewood: %s\n", error.c_str());
    // The result is stored even after a failure, so the message prints once and no later frame
    // retries the load.
    return sprites_[key] = texture_from(renderer_, surface);
}

SDL_Texture* PictureCache::backdrop(int number) {
    // Moving the number to the back keeps the list free of duplicates and the requested backdrop
    // last to go. With a limit of 2, asking for 1, 2, 1, 3 drops 2.
    std::erase(backdrop_use_, number);
    backdrop_use_.push_back(number);
    if (auto it = backdrops_.find(number); it != backdrops_.end()) return it->second;
    // Each backdrop is almost 2 MB: only the last few screens' stay.
    while (backdrop_use_.size() > static_cast<std::size_t>(kKeptBackdrops)) {
        if (auto old = backdrops_.find(backdrop_use_.front()); old != backdrops_.end()) {
            SDL_DestroyTexture(old->second);
            backdrops_.erase(old);
        }
        backdrop_use_.erase(backdrop_use_.begin());
    }
    std::string error;
    SDL_Surface* surface = nullptr;
    if (!loader_.take(backdrop_wish(number), surface, error) || !surface)
        surface = load_backdrop(engine_.assets(), number, error);
    if (!surface) std::fprintf(stderr, "brindlewood: %s\n", error.c_str());
    SDL_Texture* t = texture_from(renderer_, surface);
    // Backdrops cover the whole screen: a plain copy is much cheaper than blending.
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    return backdrops_[number] = t;
}

}  // namespace bw
