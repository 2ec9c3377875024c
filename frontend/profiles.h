#pragma once
// The fourteen character profiles, in the order of the card's pictures.
#include <span>

namespace bw {

struct Profile {
    const char* name;
    const char* portrait;  // the sprite of the character's own portrait
    const char* age;
    const char* zodiak;
    const char* bio;
};

std::span<const Profile> profiles();

}  // namespace bw
