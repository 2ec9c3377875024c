/*
 * Turns the pictures a screen may soon show into keyed draws for the art loader. Backdrops come
 * first, then sprites, and both spend one byte budget. Nothing is drawn here: each wish carries a
 * closure that draws when it is run.
 */
#include "platform/art_ahead.h"

#include <algorithm>

#include "platform/art.h"

namespace bw {

std::string backdrop_wish(int number) {
    return "backdrop " + std::to_string(number);
}

std::string sprite_wish(const std::string& name, int sub) {
    return "sprite " + name + " " + std::to_string(sub);
}

std::vector<std::pair<std::string, ArtLoader::Draw>> art_wishes(const ArtList& soon,
                                                                const Assets& assets,
                                                                const MadeAlready& made) {
    std::vector<std::pair<std::string, ArtLoader::Draw>> wishes;
    std::size_t bytes = 0;
    // The first picture that does not fit ends the whole list, even if a smaller one further on
    // would. An 800 × 600 backdrop takes 1,920,000 bytes, so eight fit in the 16,777,216 and a
    // ninth does not.
    const auto fits = [&bytes](std::size_t more) {
        if (bytes + more > kAheadBytes) return false;
        bytes += more;
        return true;
    };
    for (int number : soon.backdrops) {
        if (made.backdrop(number) || assets.backdrop_place(number).empty()) continue;
        if (!fits(picture_bytes(kScreenWidth, kScreenHeight))) return wishes;
        // Holds the catalogue by reference, so the catalogue must outlive the draw.
        wishes.emplace_back(backdrop_wish(number), [&assets, number](std::string& error) {
            return load_backdrop(assets, number, error);
        });
    }
    for (const auto& [name, wanted] : soon.sprites) {
        if (!assets.has_sprite(name)) continue;
        const SpriteSpec& spec = assets.sprite(name);
        // Wrapped before the key is made: 5 on a 4-frame sprite is wished for as sub-image 1.
        const int sub = sub_image_of(wanted, std::max(1, spec.frames));
        if (made.sprite(name, sub)) continue;
        if (!fits(picture_bytes(drawn_width(spec), drawn_height(spec)))) return wishes;
        // Captured by copy: clang 14 cannot capture a structured binding.
        wishes.emplace_back(sprite_wish(name, sub),
                            [&assets, name = name, sub](std::string& error) {
                                return draw_sub_image(assets, name, sub, error);
                            });
    }
    return wishes;
}

}  // namespace bw
