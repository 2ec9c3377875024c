/*
 * Answers lookups in the catalogue's maps. A missing name or number gives a shared fallback, an
 * empty string or null, and never adds an entry, so once the catalogue is frozen several threads
 * may read it without a lock.
 */
#include "platform/assets.h"

#include <cmath>
#include <stdexcept>

namespace bw {

int sub_image_of(double value, int frames) {
    if (frames <= 0 || !std::isfinite(value)) return 0;
    // Floored, then wrapped while still a double: with 4 frames, -1.5 becomes -2 and then 2. The
    // remainder is smaller than the frame count, so the cast to int cannot overflow.
    const double wrapped = std::fmod(std::floor(value), frames);
    return static_cast<int>(wrapped < 0 ? wrapped + frames : wrapped);
}

const SpriteSpec& Assets::sprite(const std::string& name) const {
    static const SpriteSpec fallback{};
    auto it = sprites_.find(name);
    return it == sprites_.end() ? fallback : it->second;
}

std::vector<std::string> Assets::sprite_names() const {
    std::vector<std::string> names;
    for (const auto& [name, _] : sprites_) names.push_back(name);
    return names;
}

const std::string& Assets::backdrop_place(int number) const {
    static const std::string none;
    auto it = backdrops_.find(number);
    return it == backdrops_.end() ? none : it->second;
}

std::vector<int> Assets::backdrop_numbers() const {
    std::vector<int> numbers;
    for (const auto& [number, _] : backdrops_) numbers.push_back(number);
    return numbers;
}

// Called first by the define and keep methods, so a refused change leaves the maps as they were.
void Assets::check_open() const {
    if (frozen_) throw std::logic_error("the asset catalogue cannot change once the game runs");
}

const Replacement* Assets::replacement(const std::string& key) const {
    auto it = replacements_.find(key);
    return it == replacements_.end() ? nullptr : &it->second;
}

const SoundSpec* Assets::sound(const std::string& name) const {
    auto it = sounds_.find(name);
    return it == sounds_.end() ? nullptr : &it->second;
}

}  // namespace bw
