#pragma once
// Fonts, measuring and wrapping. Wrapping is needed by headless runs too (the
// story checks measure every line), so it works without a window.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/draw_list.h"

namespace bw {

class Text {
public:
    // fonts_dir holds the .ttf files; the platform default font is
    // DejaVuSans at 16 px.
    explicit Text(std::string fonts_dir);
    ~Text();

    FontId add_font(const std::string& name, const std::string& file, int pixel_size);
    FontId font(std::string_view name) const;  // kDefaultFont when unknown

    int width(FontId font, std::string_view utf8);
    int line_height(FontId font);
    // Splits at "#" and wraps at spaces to lines no wider than wrap pixels
    // (wrap < 0: only at "#"). A word wider than the wrap width is broken
    // between characters. Results are cached.
    const std::vector<std::string>& lines(FontId font, std::string_view utf8, int wrap);

    // For the rasteriser: the TTF_Font* of a font.
    void* native(FontId font);

private:
    struct Face;
    std::string dir_;
    std::vector<std::unique_ptr<Face>> faces_;
    std::map<std::tuple<FontId, int, std::string>, std::vector<std::string>, std::less<>> cache_;
};

}  // namespace bw
