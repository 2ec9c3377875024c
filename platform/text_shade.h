#pragma once
// How a text's four corner colours spread over its block, and the ring colour
// that keeps outlined letters readable. Pure colour arithmetic, no SDL.
#include "platform/types.h"

namespace bw {

// The corner colours blended across a w x h block the way a quad drawn as the
// triangles (top-left, top-right, bottom-right) and (top-left, bottom-right,
// bottom-left) blends them. Points are relative to the block's top-left
// corner; points outside it take the colour of the nearest edge.
struct TextShade {
    double w = 1, h = 1;
    Corners c;
    Colour at(double x, double y) const;
};

// WCAG relative luminance (0 black .. 1 white) and contrast ratio (1 .. 21).
double relative_luminance(Colour c);
double contrast_ratio(Colour a, Colour b);

// Black around light letters, white around dark ones: whichever stands out
// more. The two meet where both give about 4.6 : 1.
Colour ring_colour(Colour letters);

}  // namespace bw
