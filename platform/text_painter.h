#pragma once
// Draws text items with an SDL renderer. A text is laid out in lines once;
// each visible line (of a line wider than the screen, only the part on it) is
// rasterised into a texture of its own with its corner colours (and its ring,
// if outlined) baked in pixel by pixel, so coloured text has exactly the
// glyphs of plain text on every renderer, and is drawn at whole pixels.
// Layouts and textures not drawn for a while give their memory back.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/draw_list.h"
#include "platform/view_key.h"

namespace bw {

class Text;

class TextPainter {
public:
    TextPainter(Text& text, SDL_Renderer* renderer);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    void draw(const DrawText& t);
    // Once per rendered frame: counts frames and lets go of what is long unused.
    void next_frame();

    // What text has cost so far: glyph textures made and the largest of them.
    struct Stats {
        int textures_made = 0;
        int widest = 0, tallest = 0;
    };
    const Stats& stats() const { return stats_; }

private:
    // How one line of a text block is coloured: its corner colours over the
    // whole block, where in the block the line lies, and its outline. Plain
    // white lines share one texture that colour modulation tints.
    struct LineLook {
        int outline = 0;
        int block_w = 0, block_h = 0, at_x = 0, at_y = 0;
        std::uint32_t tl = 0, tr = 0, br = 0, bl = 0;
        auto operator<=>(const LineLook&) const = default;
    };
    // One line drawn into a texture with its colours baked in; `pad` is how
    // far the outline reaches out.
    struct LineTexture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0, pad = 0;
        std::uint64_t last_used = 0;
    };
    // A text laid out in lines; only the lines (and of a long line only the
    // part) that can be on the screen are ever rasterised.
    struct Block {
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

    LineTexture* line_texture(FontId font, std::string_view line, const LineLook& look);

    Text& text_;
    SDL_Renderer* renderer_;
    int max_texture_w_ = 0, max_texture_h_ = 0;  // 0: no limit
    std::map<std::tuple<FontId, int, int, std::string>, Block, ViewKeyLess> blocks_;
    std::map<std::tuple<FontId, LineLook, std::string>, LineTexture, ViewKeyLess> lines_;
    Stats stats_;
    std::uint64_t frame_ = 0;
};

}  // namespace bw
