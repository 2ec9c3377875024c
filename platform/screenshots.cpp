/*
 * The first save makes a surface, a software renderer drawing into it and a rasteriser; later
 * saves reuse all three.
 */
#include "platform/screenshots.h"

#include <SDL_image.h>

#include "platform/engine.h"
#include "platform/rasteriser.h"

namespace bw {

Screenshots::Screenshots(Engine& engine) : engine_(engine) {}

Screenshots::~Screenshots() {
    // Reverse order of making: the rasteriser's textures belong to the renderer, which draws into
    // the surface.
    raster_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (target_) SDL_FreeSurface(target_);
}

bool Screenshots::save(const std::string& path, std::string& error) {
    // Set last, so after a failure the next save retries, keeping any surface already made.
    if (!raster_) {
        if (!target_)
            target_ = SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32,
                                                     SDL_PIXELFORMAT_RGBA32);
        if (target_ && !renderer_) renderer_ = SDL_CreateSoftwareRenderer(target_);
        if (!target_ || !renderer_) {
            error = SDL_GetError();
            return false;
        }
        raster_ = std::make_unique<Rasteriser>(engine_, renderer_);
    }
    raster_->render();
    // Flushes SDL's queued drawing into target_ before its pixels are read.
    SDL_RenderPresent(renderer_);
    if (IMG_SavePNG(target_, path.c_str()) == 0) return true;
    error = IMG_GetError();
    return false;
}

}  // namespace bw
