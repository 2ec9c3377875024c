/*
 * Blends four corner colours over a block and picks black or white as the ring colour by comparing
 * contrast ratios. ring_colour() builds on contrast_ratio(), which builds on relative_luminance();
 * TextShade::at() stands apart from them.
 */
#include "platform/text_shade.h"

#include <algorithm>
#include <cmath>

namespace bw {

Colour TextShade::at(double x, double y) const {
    // A block without width or height uses its left or top edge, which avoids dividing by zero.
    const double s = w > 0 ? std::clamp(x / w, 0.0, 1.0) : 0;
    const double t = h > 0 ? std::clamp(y / h, 0.0, 1.0) : 0;
    auto mix = [&](std::uint8_t tl, std::uint8_t tr, std::uint8_t br, std::uint8_t bl) {
        // With tl 0, tr 100, br 200, s 0.75 and t 0.25 this gives 0 + 75 + 25 = 100. On the
        // diagonal both formulas agree, so no seam shows.
        const double v = s >= t ? tl + s * (tr - tl) + t * (br - tr)  // upper-right triangle
                                : tl + t * (bl - tl) + s * (br - bl);
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 255.0)));
    };
    return {mix(c.tl.r, c.tr.r, c.br.r, c.bl.r), mix(c.tl.g, c.tr.g, c.br.g, c.bl.g),
            mix(c.tl.b, c.tr.b, c.br.b, c.bl.b)};
}

double relative_luminance(Colour c) {
    auto linear = [](std::uint8_t v) {
        const double x = v / 255.0;
        return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

double contrast_ratio(Colour a, Colour b) {
    const double la = relative_luminance(a), lb = relative_luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Colour ring_colour(Colour letters) {
    const Colour black{0, 0, 0}, white{255, 255, 255};
    // A tie goes to black.
    return contrast_ratio(letters, black) >= contrast_ratio(letters, white) ? black : white;
}

}  // namespace bw
