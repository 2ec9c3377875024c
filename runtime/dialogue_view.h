#pragma once
// The chapter card, the dialogue box and the speaker, and the speaker table.
#include <optional>
#include <string>
#include <string_view>

#include "platform/art_list.h"
#include "platform/draw_list.h"
#include "platform/types.h"

namespace bw {

class Assets;
class Engine;
class ChapterObject;
struct Chapter;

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

// The dialogue box, from (kBoxLeft, kBoxTop) to (kBoxRight, kBoxBottom), both corners' pixels
// included.
inline constexpr double kBoxLeft = 1, kBoxTop = 1, kBoxRight = 799, kBoxBottom = 124;
void draw_dialogue(Engine& engine, const ChapterObject& chapter, DrawList& list);
// What the chapter card stands on, drawn just before it: the chapter's first scene, dimmed, under
// a framed card composed around the card's two texts. It only draws: the chapter's backdrop
// number stays unset until the first tap sets it.
void draw_card_background(Engine& engine, const ChapterObject& chapter, DrawList& list);
void draw_chapter_start(Engine& engine, const ChapterObject& chapter, DrawList& list);
void draw_character(Engine& engine, const ChapterObject& chapter, DrawList& list);

// The card's picture: one sub-image per frame size, laid over the whole screen.
inline constexpr const char* kChapterCardSprite = "spr_chapter_card";
void define_chapter_card(Assets& assets);
// The inside of a card frame's gold rule, which both texts stay within, and the divider between
// them (a rule with a diamond, `divider_reach` above and below its line), as the card's pictures
// (spr_chapter_card/N.svg) draw them.
struct CardFrame {
    double left, top, right, bottom;
    double divider_y, divider_reach;
};
inline constexpr CardFrame kCardFrames[] = {
    {.left = 241, .top = 105, .right = 631, .bottom = 303, .divider_y = 210, .divider_reach = 8},
    {.left = 241, .top = 105, .right = 703, .bottom = 303, .divider_y = 210, .divider_reach = 8},
};
// The frame of a chapter's card: the numbered chapters' "Chapter NN" all fit the first; a card
// text of the chapter's own (the bonus chapter's) gets the wider one.
int card_frame(const Chapter& chapter);
// The backdrop the chapter's first tap brings, if it names one.
std::optional<int> card_backdrop(const Chapter& chapter);
// The pictures the card shows as the chapter opens.
void card_art(const Chapter& chapter, ArtList& art);

// Caption pattern shared by buttons and notices: a shadow at (x + 1, y + 1)
// in black, then the text in white shading to silver.
inline constexpr Corners kWhiteSilver{rgb(0xFFFFFF), rgb(0xC0C0C0), rgb(0xFFFFFF), rgb(0xC0C0C0)};
inline constexpr Corners kBlack = all_corners(rgb(0x000000));

}  // namespace bw
