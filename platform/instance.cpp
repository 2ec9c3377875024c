/*
 * Gives instances their defaults: a hit box sized and placed from the sprite's spec, and shown art
 * that skips an empty sprite name.
 */
#include "platform/instance.h"

#include "platform/engine.h"

namespace bw {

Rect Instance::hit_box(const Engine& engine) const {
    const SpriteSpec& spec = engine.assets().sprite(sprite);
    return {x - spec.ox, y - spec.oy, static_cast<double>(spec.w), static_cast<double>(spec.h)};
}

void Instance::art_shown(const Engine&, ArtList& art) const {
    if (!sprite.empty()) art.sprite(sprite, sub_image);
}

}  // namespace bw
