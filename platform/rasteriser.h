#pragma once
// Turns the engine's frame, with the ad card or the prompt over it, into
// pixels with an SDL renderer. Sprites and backdrops come from the picture
// cache, text from the text painter; rounded rectangles are drawn from
// anti-aliased shape textures made once per size.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "platform/art_list.h"
#include "platform/draw_list.h"
#include "platform/picture_cache.h"
#include "platform/text_painter.h"

namespace bw {

class Engine;

class Rasteriser {
public:
    Rasteriser(Engine& engine, SDL_Renderer* renderer);
    ~Rasteriser();
    Rasteriser(const Rasteriser&) = delete;
    Rasteriser& operator=(const Rasteriser&) = delete;

    // The engine's current frame, with the ad card and the prompt over it.
    void render();
    // One item over whatever the renderer holds (render() draws every item so).
    void draw_item(const DrawItem& item);
    // Starts drawing, on a thread of its own, the pictures the screen may show
    // next that are not made yet; earlier wishes not among them are dropped.
    void prepare(const ArtList& soon) { pictures_.prepare(soon); }
    // Whether the picture render() would draw differs from the one this was
    // last asked about (sprites are drawn snapped to whole pixels).
    bool picture_changed();

    const TextPainter::Stats& text_stats() const { return text_.stats(); }

private:
    void item(const DrawBackdrop& b);
    void item(const DrawSprite& s);
    void item(const DrawRoundRect& r);
    void item(const DrawText& t) { text_.draw(t); }
    SDL_FRect sprite_rect(const DrawSprite& s) const;
    // A rounded rectangle's coverage, white, w × h with corner radius r: filled, or its
    // one-pixel outline.
    SDL_Texture* shape(int w, int h, int r, bool outline);

    Engine& engine_;
    SDL_Renderer* renderer_;
    PictureCache pictures_;
    TextPainter text_;
    struct Shape {
        SDL_Texture* texture = nullptr;
        std::uint64_t last_used = 0;
    };
    std::map<std::tuple<int, int, int, bool>, Shape> shapes_;
    std::vector<DrawItem> presented_;
    std::uint64_t frame_ = 0;
};

}  // namespace bw
