#pragma once
// Small value types shared by every engine service.
#include <cstdint>

namespace bw {

struct Colour {
    std::uint8_t r = 255, g = 255, b = 255;
    friend bool operator==(const Colour&, const Colour&) = default;
};

constexpr Colour rgb(std::uint32_t hex) {
    return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
            static_cast<std::uint8_t>(hex)};
}

// Text colours are given per corner: top-left, top-right, bottom-right, bottom-left.
struct Corners {
    Colour tl, tr, br, bl;
    friend bool operator==(const Corners&, const Corners&) = default;
};

constexpr Corners all_corners(Colour c) {
    return {c, c, c, c};
}

struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
    bool contains(double px, double py) const {
        return px >= x && py >= y && px < x + w && py < y + h;
    }
};

// The logical screen every layout is written against.
inline constexpr int kScreenWidth = 800;
inline constexpr int kScreenHeight = 600;
inline constexpr int kStepsPerSecond = 60;

}  // namespace bw
