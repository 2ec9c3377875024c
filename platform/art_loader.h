#pragma once
// Draws pictures from their files on a thread of its own, ahead of need, so
// that a tap which brings a new backdrop does not wait for it to be drawn.
// Only file-to-pixels work runs there (SVG and PNG decoding into surfaces of
// its own); everything that touches the renderer or the fonts stays on the
// calling thread. A surface handed over belongs to the taker; one nobody
// takes is freed here.
#include <SDL.h>

#include "platform/ahead_loader.h"

namespace bw {

class ArtLoader : public AheadLoader<SDL_Surface*> {
public:
    using Draw = Make;
    explicit ArtLoader(Starter start = own_thread)
        : AheadLoader("pictures", free_surface, std::move(start)) {}

private:
    static void free_surface(SDL_Surface*& surface) {
        if (surface) SDL_FreeSurface(surface);
    }
};

}  // namespace bw
