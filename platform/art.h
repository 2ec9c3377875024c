#pragma once
// The game's pictures, read from their files. Every picture ships as an SVG
// file in the art folder and is rendered at the size the game draws it:
//   sprites/NAME.svg        a sprite with one sub-image
//   sprites/NAME/N.svg      sub-image N (from 0) of a sprite with several
//   backgrounds/bg_N.svg    a backdrop, 800 × 600
// A PNG in the replacement folder (sprites/NAME.png as a strip of the
// sub-images, backgrounds/bg_N.png) is used instead when there is one, scaled
// to the size the game draws it; it may be at most kMaxReplacementScale times
// that size each way (a backdrop at most 3200 × 2400). Replacements are read
// once, by check_art at start-up, and kept in the catalogue at the size they
// are drawn: a file changed or taken away later changes nothing.
// Panel and logo labels are lettered over the picture with the game's fonts,
// since SVG files carry no text.
#include <SDL.h>

#include <cstddef>
#include <string>
#include <vector>

#include "platform/assets.h"

namespace bw {

class Engine;

// 800 × 600 × 4 bytes each: the renderer keeps only this many backdrops.
inline constexpr int kKeptBackdrops = 3;

// What the game's pictures may take in memory: the backdrops the renderer
// keeps, every sprite drawn so far, and the pictures drawn ahead of need that
// wait to be shown, which may take a quarter of it.
inline constexpr std::size_t kArtBudgetBytes = std::size_t{64} << 20;
inline constexpr std::size_t kAheadBytes = kArtBudgetBytes / 4;

// The bytes of a w × h RGBA picture.
inline constexpr std::size_t picture_bytes(int w, int h) {
    return static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
}

// The size a sprite's pictures are made at: its own, times the largest scale
// the game draws it at (SpriteSpec::drawn_scale).
int drawn_width(const SpriteSpec& spec);
int drawn_height(const SpriteSpec& spec);

// Room for sharper art than the game draws, while no replacement decodes into
// more than 16 times the pixels it is drawn with (SDL's scaler fails on pictures
// of more than 2^31 bytes long before memory runs out).
inline constexpr int kMaxReplacementScale = 4;

// The files a sprite is drawn from, one per sub-image (shipped SVG files).
std::vector<std::string> sprite_files(const Assets& assets, const std::string& name);
std::string backdrop_file(const Assets& assets, int number);
// The replacement PNG of a sprite or backdrop in the replacement folder, or
// "" when there is none.
std::string replacement_sprite(const Assets& assets, const std::string& name);
std::string replacement_backdrop(const Assets& assets, int number);
// The keys the catalogue keeps replacements under.
std::string sprite_key(const std::string& name);
std::string backdrop_key(int number);

// How many sub-image files sprites/NAME/ holds: 0.svg, 1.svg, ... without a gap.
int sub_image_files(const std::string& art_dir, const std::string& name);

// Start-up checks: every declared sprite and backdrop has its files and each
// is readable and of its format; replacement PNGs are decoded once and must
// be within kMaxReplacementScale of their drawn size. One line per problem,
// naming the file. Before the catalogue is frozen each replacement is kept in
// it (or why it cannot be used), for every later draw.
std::vector<std::string> check_art(Assets& assets);

// The pictures as RGBA32 surfaces the caller frees, null with `error` set when
// a file cannot be read. One sub-image alone, w × h: a sprite's first frame on
// screen costs one picture, not all of them.
SDL_Surface* load_sub_image(Engine& engine, const std::string& name, int sub, std::string& error);
// The same in two halves: the picture from its file, which only reads the
// catalogue and may run on another thread, then its label lettered on with
// the game's fonts, which must run where the fonts are used.
SDL_Surface* draw_sub_image(const Assets& assets, const std::string& name, int sub,
                            std::string& error);
void letter_sub_image(Engine& engine, const std::string& name, int sub, SDL_Surface* picture);
SDL_Surface* load_backdrop(const Assets& assets, int number, std::string& error);

}  // namespace bw
