#pragma once
// What draw handlers produce each step: a flat list of primitives that the
// rasteriser turns into pixels. Font and alpha are global draw state: a value
// set by one draw handler stays in force for every later draw, in this step
// and the following ones, until someone sets it again.
#include <string>
#include <variant>
#include <vector>

#include "platform/types.h"

namespace bw {

// Fonts are registered with the text service; 0 is the platform default.
using FontId = int;
inline constexpr FontId kDefaultFont = 0;

struct DrawBackdrop {
    int number = 0;
    friend bool operator==(const DrawBackdrop&, const DrawBackdrop&) = default;
};

struct DrawSprite {
    std::string sprite;
    int sub_image = 0;
    double x = 0, y = 0;
    double alpha = 1, xscale = 1, yscale = 1;
    friend bool operator==(const DrawSprite&, const DrawSprite&) = default;
};

// Every rounded rectangle's corner radius, unless it asks for another (0: square).
inline constexpr double kCornerRadius = 12;

// A rectangle from (x1, y1) to (x2, y2), both corners' pixels included.
struct DrawRoundRect {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Colour colour;
    double alpha = 1;
    bool outline = false;
    double radius = kCornerRadius;
    friend bool operator==(const DrawRoundRect&, const DrawRoundRect&) = default;
};

// How far an outlined text's ring reaches beyond its letters, in pixels.
inline constexpr int kTextOutline = 2;

// Text placed by its top-left corner. wrap < 0 means unwrapped, sep < 0 means
// the font's own line height. "#" in the text is a line break. An outlined
// text gets a ring of `outline` pixels around its letters, dark under light
// letters and light under dark ones, so it reads on any backdrop.
struct DrawText {
    FontId font = kDefaultFont;
    std::string text;
    double x = 0, y = 0;
    int wrap = -1;
    int sep = -1;
    Corners colours;
    double alpha = 1;
    int outline = 0;
    friend bool operator==(const DrawText&, const DrawText&) = default;
};

using DrawItem = std::variant<DrawBackdrop, DrawSprite, DrawRoundRect, DrawText>;

struct DrawState {
    FontId font = kDefaultFont;
    double alpha = 1;
};

class DrawList {
public:
    explicit DrawList(DrawState& state) : state_(&state) {}

    void set_font(FontId f) { state_->font = f; }
    void set_alpha(double a) { state_->alpha = a; }
    FontId font() const { return state_->font; }
    double alpha() const { return state_->alpha; }

    void backdrop(int number);
    void sprite(std::string name, int sub_image, double x, double y, double xscale = 1,
                double yscale = 1);
    void round_rect(double x1, double y1, double x2, double y2, Colour c, bool outline);
    // Text in the current font at the current alpha.
    void text(double x, double y, std::string s, Corners colours, int wrap = -1, int sep = -1);
    // The same with a ring of kTextOutline pixels around the letters.
    void outlined_text(double x, double y, std::string s, Corners colours, int wrap = -1,
                       int sep = -1);

    const std::vector<DrawItem>& items() const { return items_; }
    void clear() { items_.clear(); }
    void swap_items(std::vector<DrawItem>& other) { items_.swap(other); }

private:
    DrawState* state_;
    std::vector<DrawItem> items_;
};

}  // namespace bw
