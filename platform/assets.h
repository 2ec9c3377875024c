#pragma once
// The asset catalogue. Every sprite, backdrop and sound the game uses is
// declared here by the subsystem that owns it, with the size and look its
// placeholder should have. A real file under the assets folder replaces the
// placeholder when there is one:
//   assets/sprites/NAME.png      (the sub-images side by side, each w × h)
//   assets/backgrounds/bg_N.png  (800 × 600)
//   assets/sounds/NAME.ogg or NAME.wav
// Pixels and samples are only made when something is actually drawn or heard.
#include <map>
#include <string>

#include "platform/types.h"

namespace bw {

enum class SpriteKind {
    panel,     // a rounded button panel with the label on it
    portrait,  // a simple figure in `colour` with the label's first letter; a label
               // "Ann|Bob|..." gives one figure per name, one per sub-image
    looks,     // the player's looks: `frames` distinct figure variants
    logo,      // the game's title as a logo
    icon,      // a square app icon with the label
    head,      // a round head picture
    plain,     // a flat tile in `colour`
};

struct SpriteSpec {
    int w = 64, h = 64;
    int frames = 1;
    double ox = 0, oy = 0;  // origin: the point that (x, y) refers to
    SpriteKind kind = SpriteKind::plain;
    Colour colour = rgb(0x808080);
    std::string label = {};
};

struct SoundSpec {
    bool music = false;
    double seconds = 1.0;  // a track's loop length or an effect's length
    int key = 0;           // semitones above A3 for tracks, a pitch hint for effects
    int tempo = 100;       // beats per minute for tracks
    int voice = 0;         // picks the instrument or the effect's shape
};

class Assets {
public:
    explicit Assets(std::string dir) : dir_(std::move(dir)) {}

    void define_sprite(const std::string& name, SpriteSpec spec) {
        sprites_[name] = std::move(spec);
    }
    // Unknown names get a 64 × 64 grey tile.
    const SpriteSpec& sprite(const std::string& name) const;
    bool has_sprite(const std::string& name) const { return sprites_.count(name) != 0; }

    void define_backdrop(int number, std::string place) { backdrops_[number] = std::move(place); }
    // The place a backdrop number shows, or "" when the number is not in use.
    const std::string& backdrop_place(int number) const;

    void define_sound(const std::string& name, SoundSpec spec) { sounds_[name] = spec; }
    const SoundSpec* sound(const std::string& name) const;

    const std::string& dir() const { return dir_; }

private:
    std::string dir_;
    std::map<std::string, SpriteSpec> sprites_;
    std::map<int, std::string> backdrops_;
    std::map<std::string, SoundSpec> sounds_;
};

}  // namespace bw
