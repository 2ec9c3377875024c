#include "platform/draw_list.h"

namespace bw {

// GCC 12 wrongly warns about the strings inside draw items moved when the
// list grows; kept out of line so it does so in one place only.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

void DrawList::backdrop(int number) {
    items_.push_back(DrawBackdrop{number});
}

void DrawList::sprite(std::string name, int sub_image, double x, double y, double xscale,
                      double yscale) {
    items_.push_back(DrawSprite{std::move(name), sub_image, x, y, state_->alpha, xscale, yscale});
}

void DrawList::round_rect(double x1, double y1, double x2, double y2, Colour c, bool outline) {
    items_.push_back(DrawRoundRect{x1, y1, x2, y2, c, state_->alpha, outline});
}

void DrawList::text(double x, double y, std::string s, Corners colours, int wrap, int sep) {
    items_.push_back(
        DrawText{state_->font, std::move(s), x, y, wrap, sep, colours, state_->alpha, 0});
}

void DrawList::outlined_text(double x, double y, std::string s, Corners colours, int wrap,
                             int sep) {
    items_.push_back(DrawText{state_->font, std::move(s), x, y, wrap, sep, colours, state_->alpha,
                              kTextOutline});
}

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

}  // namespace bw
