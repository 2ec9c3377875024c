/*
 * Draws what a ChapterObject currently holds: the title card on frame 0, then the text box,
 * portrait and speaker name. A speaker key is looked up in one fixed table, which supplies the
 * sprite, side, name and colour. The card helpers are shared by the drawing and the art listing,
 * so both choose the same pictures. The drawing functions pass alpha and font along through the
 * DrawList, which makes their order matter.
 */
#include "runtime/dialogue_view.h"

#include <cmath>

#include "platform/engine.h"
#include "runtime/chapter.h"
#include "runtime/chapter_object.h"
#include "runtime/fonts.h"
#include "runtime/store.h"

namespace bw {

namespace {

// Each row gives the key used in chapter lines, the sprite, whether it stands on the left, the
// name shown and its colour. A null name means the player's own name from the store. Keys match
// exactly, including case: "langley" is lower case although its shown name is not.
constexpr Speaker kSpeakers[] = {
    {"player", "spr_npc_player", true, nullptr, rgb(0x00FF00)},
    {"player_peter", "spr_npc_peter_player", true, "Peter", rgb(0xFF0000)},
    {"player_lily", "spr_npc_lily_player", true, "Lily", rgb(0xFF00FF)},
    {"player_sophia", "spr_npc_sophia_player", true, "Sophia", rgb(0xFF00FF)},
    {"Sophia", "spr_npc_sophia", false, "Sophia", rgb(0xFF00FF)},
    {"Chris", "spr_npc_chris", false, "Chris", rgb(0x00FF00)},
    {"Alyssa", "spr_npc_alyssa", false, "Alyssa", rgb(0x00FFFF)},
    {"Peter", "spr_npc_peter", false, "Peter", rgb(0xFF0000)},
    {"Jacob", "spr_npc_jacob", false, "Jacob", rgb(0x404040)},
    {"William", "spr_npc_william", false, "William", rgb(0xFF0000)},
    {"Chandra", "spr_npc_chandra", false, "Chandra", rgb(0xFF00FF)},
    {"Anna", "spr_npc_anna", false, "Anna", rgb(0xFFFF00)},
    {"Isaac", "spr_npc_isaac", false, "Isaac", rgb(0x00FFFF)},
    {"Lily", "spr_npc_lily", false, "Lily", rgb(0xFF00FF)},
    {"Cory", "spr_npc_cory", false, "Cory", rgb(0xFF00FF)},
    {"Adam", "spr_npc_adam", false, "Adam", rgb(0x00FF00)},
    {"langley", "spr_npc_professor_langley", false, "Professor Langley", rgb(0x00FF00)},
    {"Vicky", "spr_npc_vicky", false, "Professor Vicky", rgb(0x00FF00)},
    {"Estella", "spr_npc_estella", false, "Madam Estella", rgb(0xFF0000)},
    {"Sid", "spr_npc_sid", false, "Sid", rgb(0xFFA040)},
    {"Beth", "spr_npc_beth", false, "Beth", rgb(0xFF0000)},
};

constexpr Colour kBoxBlue = rgb(0x0000FF);
constexpr Colour kSilver = rgb(0xC0C0C0);

}  // namespace

// Null is a normal result: the narrator key "story" has no row.
const Speaker* find_speaker(std::string_view key) {
    for (const Speaker& s : kSpeakers)
        if (key == s.key) return &s;
    return nullptr;
}

int speaker_count() {
    return static_cast<int>(std::size(kSpeakers));
}
// The index is not checked; it must be from 0 to speaker_count() - 1.
const Speaker& speaker_at(int index) {
    return kSpeakers[index];
}

int portrait_sub_image(const Engine& engine, const Speaker& speaker) {
    // The string_view makes this compare characters, where two plain pointers would compare
    // addresses. Only the "player" sprite follows the chosen look; the other rows, player_lily
    // among them, use sub-image 0.
    if (std::string_view(speaker.key) != "player") return 0;
    return sub_image_of(store(engine).player_look, engine.assets().sprite(speaker.sprite).frames);
}

void draw_dialogue(Engine& engine, const ChapterObject& chapter, DrawList& list) {
    if (chapter.dialogue.empty()) return;
    list.set_alpha(0.65);
    list.round_rect(kBoxLeft, kBoxTop, kBoxRight, kBoxBottom, kBoxBlue, false);
    // Only the fill is translucent; the outline and the text need full alpha again.
    list.set_alpha(1);
    list.round_rect(kBoxLeft, kBoxTop, kBoxRight, kBoxBottom, kSilver, true);
    list.set_font(story_fonts(engine).dialogue);
    list.text(16, 24, chapter.dialogue, kWhiteSilver, 775, 24);
}

void define_chapter_card(Assets& assets) {
    assets.define_sprite(kChapterCardSprite, {.w = kScreenWidth,
                                              .h = kScreenHeight,
                                              .frames = static_cast<int>(std::size(kCardFrames))});
}

int card_frame(const Chapter& chapter) {
    // A chapter with its own card text uses sub-image 1, one with the derived "Chapter 07" form
    // uses 0, so kCardFrames must have at least two entries.
    return chapter.card.empty() ? 0 : 1;
}

// Finds the backdrop that leaving frame 0 by a tap would set, so the card already lies over the
// opening scene. Guards and the timer list are not consulted, and the first match wins. The
// optional is tested for presence, so backdrop number 0 would count too.
std::optional<int> card_backdrop(const Chapter& chapter) {
    for (const Block& b : chapter.tap.list)
        if (b.frame == 0 && b.new_backdrop) return b.new_backdrop;
    return std::nullopt;
}

void card_art(const Chapter& chapter, ArtList& art) {
    if (const auto backdrop = card_backdrop(chapter)) art.backdrop(*backdrop);
    art.sprite(kChapterCardSprite, card_frame(chapter));
}

void draw_card_background(Engine&, const ChapterObject& chapter, DrawList& list) {
    const Chapter& c = chapter.chapter();
    if (const auto backdrop = card_backdrop(c)) list.backdrop(*backdrop);
    // Drawn whole whatever alpha was set; the alpha is left as it was.
    const double before = list.alpha();
    list.set_alpha(1);
    list.sprite(kChapterCardSprite, card_frame(c), 0, 0);
    list.set_alpha(before);
}

void draw_chapter_start(Engine& engine, const ChapterObject& chapter, DrawList& list) {
    const StoryFonts fonts = story_fonts(engine);
    list.set_alpha(1);
    list.set_font(fonts.chapter);
    list.text(300, 130, chapter.chapter_number, kWhiteSilver);
    list.set_font(fonts.chapter_title);
    list.text(270, 230, chapter.chapter_title, kWhiteSilver);
    Store& s = store(engine);
    // Drawing the card also writes to the store: the look becomes a whole number, halves going
    // away from zero (1.5 becomes 2), before later frames use it to pick the player's portrait.
    s.player_look = std::round(s.player_look);
}

void draw_character(Engine& engine, const ChapterObject& chapter, DrawList& list) {
    const Speaker* sp = find_speaker(chapter.character);
    // Narration ends here, with no portrait or name.
    if (!sp) return;
    const Store& s = store(engine);
    // The two positions mirror each other about x = 400: 136 on the left, 664 on the right. The
    // portrait is drawn with the alpha already in force, which is 1 after draw_dialogue() has
    // drawn a box.
    list.sprite(sp->sprite, portrait_sub_image(engine, *sp), sp->left ? 136 : 664, 336);
    const std::string name = sp->shown ? std::string(sp->shown) : s.player_name;
    list.set_alpha(1);
    // No font is set here, so beside a visible line the name takes the dialogue font chosen by
    // draw_dialogue().
    list.outlined_text(16, 2, name, {sp->colour, kSilver, sp->colour, kSilver});
}

}  // namespace bw
