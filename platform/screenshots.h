#pragma once
// Writes the engine's last built frame into PNG files with SDL's software
// renderer, keeping its textures from one picture to the next. It must go
// before the engine whose fonts and art it draws with.
#include <SDL.h>

#include <memory>
#include <string>

namespace bw {

class Engine;
class Rasteriser;

class Screenshots {
public:
    explicit Screenshots(Engine& engine);
    ~Screenshots();
    Screenshots(const Screenshots&) = delete;
    Screenshots& operator=(const Screenshots&) = delete;
    // False with a message when the picture cannot be drawn or written.
    bool save(const std::string& path, std::string& error);

private:
    Engine& engine_;
    SDL_Surface* target_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Rasteriser> raster_;
};

}  // namespace bw
