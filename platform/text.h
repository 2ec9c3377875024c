#pragma once
// Fonts, measuring and wrapping. Wrapping is needed by headless runs too (the
// story checks measure every line), so it works without a window. Text that is
// not valid UTF-8 is measured and wrapped with its invalid bytes replaced.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/draw_list.h"
#include "platform/view_key.h"

namespace bw {

class Text {
public:
    // fonts_dir holds the .ttf files; the platform default font is
    // DejaVuSans at 16 px.
    explicit Text(std::string fonts_dir);
    ~Text();

    FontId add_font(const std::string& name, const std::string& file, int pixel_size);
    FontId font(std::string_view name) const;  // kDefaultFont when unknown

    // Short texts' widths are cached (captions are measured every step).
    int width(FontId font, std::string_view utf8);
    int line_height(FontId font);
    // Splits at "#" and wraps at spaces to lines no wider than wrap pixels
    // (wrap < 0: only at "#"). A word wider than the wrap width is broken
    // between characters. Linear in the text's length. Results are cached.
    const std::vector<std::string>& lines(FontId font, std::string_view utf8, int wrap);

    // The longest start of s (valid UTF-8), at least one character, no wider
    // than max_width: its length in bytes. Costs about the length of what
    // fits, not of s.
    std::size_t fitting_prefix(FontId font, std::string_view s, int max_width);

    // For the rasteriser: the TTF_Font* of a font, and of the same face drawn
    // as its letters' outline grown by `outline` pixels (opened on first use).
    void* native(FontId font);
    void* native_outline(FontId font, int outline);

private:
    struct Face;
    int measure(FontId font, std::string_view valid_utf8);
    int advance(FontId font, std::string_view valid_utf8, std::size_t i, std::size_t n);

    std::string dir_;
    std::vector<std::unique_ptr<Face>> faces_;
    std::map<std::tuple<FontId, int, std::string>, std::vector<std::string>, ViewKeyLess> cache_;
    std::map<std::tuple<FontId, std::string>, int, ViewKeyLess> widths_;
};

}  // namespace bw
