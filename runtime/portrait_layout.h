#pragma once
// The portraits' geometry and the look chooser's card, kept in one place. They stay in code
// rather than in the SVG files: a portrait file holds the picture, but not the point the game
// places it by, nor the card the chooser stands it on. The size is declared here as every
// sprite's is, as the size the game draws at, and the art test holds each portrait file to it.
#include "platform/types.h"

namespace bw {

// Every portrait, placed by a point near the neck: at the speaker's side of the screen the
// figure then stands on the screen's bottom edge.
struct PortraitLayout {
    int w, h;
    double ox, oy;
};
inline constexpr PortraitLayout kPortrait{.w = 240, .h = 400, .ox = 120, .oy = 136};

// The player's looks when the art folder has no picture for any: the start-up check then names
// the four files it expected.
inline constexpr int kLooksWithoutArt = 4;

// The portraits are cut at the waist for the bottom of the screen; in the look chooser the
// figure stands higher, on a card whose bottom edge is that cut. It reaches `margin` past the
// picture at the sides; its top edge lies `gap_below_box` under the dialogue box's bottom edge, so
// the card stands clear of the box above it. The chooser draws the picture `figure_drop` below the
// point it stands at, so that the tallest look (look 1's bun) keeps as much head room under the
// card's top edge as the others have at their sides. Drawn, like the dialogue box, so it follows
// the portrait's size; opaque, so nothing of the room behind shows through the figure's card.
struct LookCard {
    double margin;
    double gap_below_box;
    double figure_drop;
    Colour fill;
    double fill_alpha;
    Colour outline;
};
inline constexpr LookCard kLookCard{.margin = 12,
                                    .gap_below_box = 10,
                                    .figure_drop = 12,
                                    .fill = rgb(0xF3E9DC),
                                    .fill_alpha = 1,
                                    .outline = rgb(0x2E2430)};

}  // namespace bw
