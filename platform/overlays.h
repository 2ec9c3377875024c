#pragma once
// What the window draws over the game's own frame: the stand-in ad card and
// the name prompt, as draw items in their colours and places.
#include <vector>

#include "platform/draw_list.h"

namespace bw {

class Engine;

// Empty when neither shows. The ad card hides the whole frame under it; the
// prompt dims it.
std::vector<DrawItem> overlay_items(Engine& engine);

}  // namespace bw
