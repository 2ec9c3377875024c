#pragma once
// The chapter card, the dialogue box and the speaker, and the speaker table.
#include <optional>
#include <string>
#include <string_view>

#include "platform/draw_list.h"
#include "platform/types.h"

namespace bw {

class Engine;
class ChapterObject;

struct Speaker {
    const char* key;
    const char* sprite;
    bool left;          // the player's side, at (136, 336); others at (664, 336)
    const char* shown;  // nullptr: the player's own name
    Colour colour;
};

// The entry of a speaker key (exact match, letter case included), or nullptr.
const Speaker* find_speaker(std::string_view key);
int speaker_count();
const Speaker& speaker_at(int index);

// The sub-image of a speaker's portrait: the chosen look for the player, the
// first picture for everyone else.
int portrait_sub_image(const Engine& engine, const Speaker& speaker);

void draw_dialogue(Engine& engine, const ChapterObject& chapter, DrawList& list);
void draw_chapter_start(Engine& engine, const ChapterObject& chapter, DrawList& list);
void draw_character(Engine& engine, const ChapterObject& chapter, DrawList& list);

// Caption pattern shared by buttons and notices: a shadow at (x + 1, y + 1)
// in black, then the text in white shading to silver.
inline constexpr Corners kWhiteSilver{rgb(0xFFFFFF), rgb(0xC0C0C0), rgb(0xFFFFFF), rgb(0xC0C0C0)};
inline constexpr Corners kBlack = all_corners(rgb(0x000000));

}  // namespace bw
