#pragma once
// The textures of sprites and backdrops, each made once from its picture:
// every sprite's sub-images as they are first drawn, and the last few
// backdrops (almost 2 MB each). Pictures the screen may show next are drawn
// ahead on the art loader's thread and taken from it when first needed; a
// picture not drawn ahead, or lost there, is drawn on the spot.
#include <SDL.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/art_list.h"
#include "platform/art_loader.h"

namespace bw {

class Engine;

class PictureCache {
public:
    PictureCache(Engine& engine, SDL_Renderer* renderer);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // Null when the picture cannot be made (the reason is on standard error, once).
    SDL_Texture* sprite(const std::string& name, int sub);
    SDL_Texture* backdrop(int number);
    // Starts drawing what `soon` names that is not made yet; earlier wishes not
    // among them are dropped.
    void prepare(const ArtList& soon);
    // Pictures wished for that the thread has still to draw, and those drawn
    // and waiting to be taken.
    std::size_t drawing_ahead() const { return loader_.unfinished(); }
    std::size_t waiting() const { return loader_.pending() - loader_.unfinished(); }

private:
    Engine& engine_;
    SDL_Renderer* renderer_;
    std::map<std::pair<std::string, int>, SDL_Texture*> sprites_;
    std::map<int, SDL_Texture*> backdrops_;
    std::vector<int> backdrop_use_;  // the kept backdrops, least recently drawn first
    ArtLoader loader_;
};

}  // namespace bw
