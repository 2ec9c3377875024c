#pragma once
// The fourteen character profiles, in the order of the card's pictures.
#include <span>

#include "platform/types.h"

namespace bw {

struct Profile {
    const char* name;
    const char* portrait;  // the sprite of the character's own portrait
    const char* age;
    const char* zodiak;
    const char* bio;
};

std::span<const Profile> profiles();

// The page is one card (spr_bios_card draws it): the texts at its top and the character's
// figure standing in an arched window whose foot is the card's bottom edge. Centred on the
// texts' column, x 114 to 714; the gold rule runs `kProfileCardRule` inside its edge.
inline constexpr Rect kProfileCard{.x = 76, .y = 70, .w = 676, .h = 518};
inline constexpr double kProfileCardRule = 9;

}  // namespace bw
