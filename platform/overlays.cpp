#include "platform/overlays.h"

#include <cmath>

#include "platform/art_list.h"
#include "platform/engine.h"

namespace bw {

namespace {

constexpr Colour kWhite = rgb(0xFFFFFF);
constexpr Colour kSilver = rgb(0xC0C0C0);

DrawRoundRect panel(const Rect& r, Colour c, bool outline) {
    return DrawRoundRect{r.x, r.y, r.x + r.w, r.y + r.h, c, 1, outline};
}

// A square wash over the whole screen: the rounded rectangles' corners would let the screen
// beneath show at the four screen corners.
DrawRoundRect scrim(Colour c, double alpha) {
    return DrawRoundRect{0, 0, kScreenWidth, kScreenHeight, c, alpha, false, 0};
}

DrawText label(std::string text, double x, double y, Colour c, int wrap = -1, int sep = -1) {
    return DrawText{.font = kDefaultFont,
                    .text = std::move(text),
                    .x = x,
                    .y = y,
                    .wrap = wrap,
                    .sep = sep,
                    .colours = all_corners(c)};
}

// The card's place on the screen, and where its tag and its word sit on the picture.
constexpr double kAdCardX = (kScreenWidth - kAdCardWidth) / 2.0;
constexpr double kAdCardY = (kScreenHeight - kAdCardHeight) / 2.0;
constexpr double kAdTagCentreX = 44, kAdTagCentreY = 36;
constexpr double kAdWordCentreY = 250;

// A text in the platform's font centred on a point.
DrawText centred(Engine& engine, std::string text, double cx, double cy, Corners colours) {
    const double w = engine.text().width(kDefaultFont, text);
    const double h = engine.text().line_height(kDefaultFont);
    return DrawText{.font = kDefaultFont,
                    .text = std::move(text),
                    .x = std::round(cx - w / 2),
                    .y = std::round(cy - h / 2),
                    .colours = colours};
}

// Framed like the chapter card; the game behind it stays hidden, and nothing on it moves for as
// long as it shows, so the window presents it once.
void ad_card(Engine& engine, std::vector<DrawItem>& items) {
    // Over the plain night-blue wash that stands in for the hidden frame, deepened.
    items.push_back(scrim(rgb(0x05060F), kAdScrimAlpha));
    items.push_back(DrawSprite{.sprite = kAdCardSprite,
                               .x = kAdCardX + kAdCardWidth / 2.0,
                               .y = kAdCardY + kAdCardHeight / 2.0});
    items.push_back(centred(engine, "Ad", kAdCardX + kAdTagCentreX, kAdCardY + kAdTagCentreY,
                            all_corners(rgb(0x2E2430))));
    items.push_back(centred(engine, "Advertisement", kScreenWidth / 2.0, kAdCardY + kAdWordCentreY,
                            Corners{kWhite, kSilver, kWhite, kSilver}));
}

void prompt(Engine& engine, std::vector<DrawItem>& items) {
    const Prompt& p = engine.prompt();
    const Rect& b = Prompt::kBox;
    const Rect& f = Prompt::kField;
    items.push_back(scrim(rgb(0x000000), 0.5));
    items.push_back(panel(b, rgb(0x20204A), false));
    items.push_back(panel(b, kSilver, true));
    items.push_back(label(p.caption(), b.x + 20, b.y + 24, kWhite, static_cast<int>(b.w - 40), 22));
    items.push_back(panel(f, kWhite, false));
    if (p.selected()) {
        // The default text is selected: typing replaces it.
        const double w = engine.text().width(kDefaultFont, p.text());
        items.push_back(
            DrawRoundRect{f.x + 6, f.y + 9, f.x + 14 + w, f.y + f.h - 9, rgb(0x9CC3FF), 1, false});
    }
    items.push_back(label(p.text() + "|", f.x + 10, f.y + 12, rgb(0x000000)));
    for (auto [r, caption] : {std::pair{Prompt::kOk, "OK"}, std::pair{Prompt::kCancel, "Cancel"}}) {
        items.push_back(panel(r, rgb(0x3050A0), false));
        items.push_back(panel(r, kSilver, true));
        const int w = engine.text().width(kDefaultFont, caption);
        items.push_back(label(caption, r.x + (r.w - w) / 2, r.y + 12, kWhite));
    }
}

}  // namespace

void declare_overlay_art(Assets& assets) {
    assets.define_sprite(kAdCardSprite, SpriteSpec{.w = kAdCardWidth,
                                                   .h = kAdCardHeight,
                                                   .ox = kAdCardWidth / 2.0,
                                                   .oy = kAdCardHeight / 2.0});
}

void overlay_art_soon(const Ads& ads, ArtList& art) {
    if (ads.prepared()) art.sprite(kAdCardSprite, 0);
}

std::vector<DrawItem> overlay_items(Engine& engine) {
    std::vector<DrawItem> items;
    if (engine.ads().covering()) ad_card(engine, items);
    if (engine.prompt().is_open()) prompt(engine, items);
    return items;
}

}  // namespace bw
