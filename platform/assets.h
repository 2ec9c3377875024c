#pragma once
// The asset catalogue. Every sprite, backdrop and sound the game uses is
// declared here by the subsystem that owns it, with the size it is drawn at.
// The pictures ship as SVG files in the art folder (see platform/art.h); a
// replacement folder (--assets) may hold PNG files and sounds that win over them:
//   sprites/NAME.png      (the sub-images side by side, each w × h)
//   backgrounds/bg_N.png  (800 × 600)
//   sounds/NAME.ogg or NAME.wav
// Pixels and samples are only made when something is actually drawn or heard.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/types.h"

namespace bw {

enum class SpriteKind {
    picture,  // the file as drawn
    panel,    // a button panel: the label is lettered on it
    logo,     // a title or logo: the label is lettered large on it
};

struct SpriteSpec {
    int w = 64, h = 64;
    int frames = 1;
    double ox = 0, oy = 0;  // origin: the point that (x, y) refers to
    SpriteKind kind = SpriteKind::picture;
    std::string label = {};
    // A label per sub-image, where they differ (a switch that says its state).
    std::vector<std::string> labels = {};
    // Where a logo's label sits: its centre line and greatest height, as
    // fractions of the picture's height.
    double label_y = 0.5, label_h = 0.4;
    // Where a label is centred across, as a fraction of the width: right of
    // the middle on a panel with an icon at its left.
    double label_x = 0.5;
    // Sub-images drawn from other sprites' one-image files, one name per
    // sub-image, scaled to w × h; empty: the sprite's own files.
    std::vector<std::string> from = {};
    // The largest scale the game draws it at. Its pictures are made at that
    // size and only ever drawn smaller, so a pulsing or shrunken picture stays
    // sharp instead of being stretched or thinned out from another size.
    double drawn_scale = 1;
};

// A sub-image number from a stored value such as player_look: whole and within
// the sprite's frames for any finite value (a save file can hold 1e10 or -3.7);
// anything else is 0. Converting first would be undefined for large values.
int sub_image_of(double value, int frames);

// A picture decoded once and kept, at the size the game draws it: rows of
// w RGBA pixels, no padding. Plain bytes, so any thread may copy from it.
struct Pixels {
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba;
};

// A replacement file as start-up read it: its picture, or why it cannot be used.
struct Replacement {
    std::string path;
    Pixels picture;
    std::string error;  // empty: `picture` holds it
};

struct SoundSpec {
    bool music = false;
    double seconds = 1.0;  // a track's loop length or an effect's length
    int key = 0;           // semitones above A3 for tracks, a pitch hint for effects
    int tempo = 100;       // beats per minute for tracks
    int voice = 0;         // picks the instrument or the effect's shape
};

// Declared while the game is put together; frozen when it starts, since from
// then on pictures are drawn from it on another thread too. A change after
// that throws std::logic_error.
class Assets {
public:
    // art_dir: the shipped art; replacement_dir: PNG art and sounds that win
    // over it ("" for none).
    explicit Assets(std::string art_dir, std::string replacement_dir = {})
        : art_dir_(std::move(art_dir)), replacement_dir_(std::move(replacement_dir)) {}

    void define_sprite(const std::string& name, SpriteSpec spec) {
        check_open();
        sprites_[name] = std::move(spec);
    }
    // Unknown names get a 64 × 64 sprite with no file.
    const SpriteSpec& sprite(const std::string& name) const;
    bool has_sprite(const std::string& name) const { return sprites_.count(name) != 0; }
    std::vector<std::string> sprite_names() const;

    void define_backdrop(int number, std::string place) {
        check_open();
        backdrops_[number] = std::move(place);
    }
    // The place a backdrop number shows, or "" when the number is not in use.
    const std::string& backdrop_place(int number) const;
    std::vector<int> backdrop_numbers() const;

    void define_sound(const std::string& name, SoundSpec spec) {
        check_open();
        sounds_[name] = spec;
    }
    const SoundSpec* sound(const std::string& name) const;

    // Replacement pictures, by the key of what they replace (see platform/art.h).
    void keep_replacement(const std::string& key, Replacement replacement) {
        check_open();
        replacements_[key] = std::move(replacement);
    }
    // Null when start-up kept none for that key.
    const Replacement* replacement(const std::string& key) const;

    void freeze() { frozen_ = true; }
    bool frozen() const { return frozen_; }

    const std::string& art_dir() const { return art_dir_; }
    const std::string& replacement_dir() const { return replacement_dir_; }
    // The folder sounds are read from: the replacement folder when there is one.
    const std::string& dir() const {
        return replacement_dir_.empty() ? art_dir_ : replacement_dir_;
    }

private:
    void check_open() const;

    std::string art_dir_, replacement_dir_;
    std::map<std::string, SpriteSpec> sprites_;
    std::map<int, std::string> backdrops_;
    std::map<std::string, SoundSpec> sounds_;
    std::map<std::string, Replacement> replacements_;
    bool frozen_ = false;
};

}  // namespace bw
