#pragma once
// What the window draws over the game's own frame: the stand-in ad card and
// the name prompt, as draw items in their colours and places.
#include <vector>

#include "platform/draw_list.h"

namespace bw {

class Ads;
class Assets;
class Engine;
struct ArtList;

// The ad card's picture, which the platform owns: a framed card centred on the screen.
inline constexpr const char* kAdCardSprite = "spr_ad_card";
inline constexpr int kAdCardWidth = 520, kAdCardHeight = 360;
// The square wash under it, over the whole screen.
inline constexpr double kAdScrimAlpha = 0.7;

// Declares the pictures the overlays draw, so start-up checks them like any other.
void declare_overlay_art(Assets& assets);
// While an ad is prepared its card may show at the next tap: its picture is named ahead.
void overlay_art_soon(const Ads& ads, ArtList& art);

// Empty when neither shows. The ad card hides the whole frame under it; the
// prompt dims it.
std::vector<DrawItem> overlay_items(Engine& engine);

}  // namespace bw
