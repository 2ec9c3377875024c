#pragma once
// Turns a draw list into pixels with an SDL renderer. Textures for sprites,
// backdrops and text are made once and cached.
#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/art_list.h"
#include "platform/art_loader.h"
#include "platform/draw_list.h"
#include "platform/view_key.h"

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
    void prepare(const ArtList& soon);
    // Whether the picture render() would draw differs from the one this was
    // last asked about (sprites are drawn snapped to whole pixels).
    bool picture_changed();

    // What text has cost so far: glyph textures made and the largest of them.
    struct TextStats {
        int textures_made = 0;
        int widest = 0, tallest = 0;
    };
    const TextStats& text_stats() const { return text_stats_; }

private:
    void item(const DrawBackdrop& b);
    void item(const DrawSprite& s);
    void item(const DrawRoundRect& r);
    void item(const DrawText& t);
    void overlays();
    void text_quad(FontId font, const std::string& text, double x, double y, int wrap, int sep,
                   Corners colours, double alpha, int outline = 0);
    // How one line of a text block is coloured: its corner colours over the
    // whole block, where in the block the line lies, and its outline. Plain
    // white lines share one texture that colour modulation tints.
    struct LineLook {
        int outline = 0;
        int block_w = 0, block_h = 0, at_x = 0, at_y = 0;
        std::uint32_t tl = 0, tr = 0, br = 0, bl = 0;
        auto operator<=>(const LineLook&) const = default;
    };
    // One line drawn into a texture with its colours baked in, so that every
    // renderer copies the very glyphs of a plain draw; made once and kept
    // while it is drawn. `pad` is how far the outline reaches out.
    struct TextTexture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0, pad = 0;
        std::uint64_t last_used = 0;
    };
    TextTexture* line_texture(FontId font, std::string_view line, const LineLook& look);
    SDL_FRect sprite_rect(const DrawSprite& s) const;
    void set_scale_mode(SDL_Texture* t, int src_w, int src_h, float dst_w, float dst_h);
    SDL_Texture* sprite_texture(const std::string& name, int sub);
    SDL_Texture* backdrop_texture(int number);

    Engine& engine_;
    SDL_Renderer* renderer_;
    std::map<std::pair<std::string, int>, SDL_Texture*> sprites_;  // one per sub-image
    std::map<int, SDL_Texture*> backdrops_;
    std::vector<int> backdrop_use_;  // the kept backdrops, least recently drawn first
    // A text laid out in lines; only the lines (and of a long line only the
    // part) that can be on the screen are ever rasterised.
    struct TextBlock {
        std::vector<std::string> lines;
        std::vector<int> widths;
        int w = 0, h = 0, skip = 0;
        // The visible part of an overflowing line, for the x it was cut at.
        struct Cut {
            long x = 0;
            std::size_t begin = 0, end = 0;
            int pen = 0;
            bool valid = false;
        };
        std::vector<Cut> cuts;
        std::uint64_t last_used = 0;
    };
    std::map<std::tuple<FontId, int, int, std::string>, TextBlock, ViewKeyLess> blocks_;
    std::map<std::tuple<FontId, LineLook, std::string>, TextTexture, ViewKeyLess> line_textures_;
    int max_texture_w_ = 0, max_texture_h_ = 0;  // 0: no limit
    ArtLoader loader_;
    TextStats text_stats_;
    std::vector<DrawItem> presented_;
    std::uint64_t frame_counter_ = 0;
};

// Writes the engine's last built frame into PNG files with SDL's software
// renderer, keeping its textures from one picture to the next. It must go
// before the engine whose fonts and art it draws with.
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
