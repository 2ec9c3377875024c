/*
 * Lets the player cycle through the portrait looks and settle on one. A press on the figure
 * advances its sub_image and writes it to the store; Confirm writes it once more, moves
 * current_frame on by one and clears the chooser and the choice buttons away. Drawing and hit
 * testing both shift the figure by the same figure_drop, so the two must change together.
 */
#include "runtime/look_chooser.h"

#include <algorithm>

#include "platform/engine.h"
#include "runtime/answer_buttons.h"
#include "runtime/dialogue_view.h"
#include "runtime/portrait_layout.h"
#include "runtime/store.h"

namespace bw {

namespace {

constexpr const char* kLooks =
    "spr_npc_player";  // the same looks, in the same order, as the portrait
constexpr const char* kConfirm = "button_confirm";

}  // namespace

void look_chooser_art(ArtList& art) {
    art.sprite(kLooks, 0);
    art.sprite(kConfirm, 0);
}

PlayerLookChoose::PlayerLookChoose() : Instance("player_look_choose") {
    sprite = kLooks;
    depth = 10;
}

void PlayerLookChoose::on_create(Engine&) {
    x = 200;
    y = 270;
    sub_image = 0;
}

void PlayerLookChoose::on_press(Engine& engine) {
    // At least one frame is assumed, so last never drops below 0. With four frames last is 3, and
    // a press on look 3 wraps to 0.
    const int last = std::max(1, engine.assets().sprite(sprite).frames) - 1;
    sub_image = sub_image < last ? sub_image + 1 : 0;
    store(engine).player_look = sub_image;
}

Rect PlayerLookChoose::hit_box(const Engine& engine) const {
    Rect box = Instance::hit_box(engine);
    box.y += kLookCard.figure_drop;  // a press lands on the figure where it is drawn
    return box;
}

void PlayerLookChoose::on_draw(Engine& engine, DrawList& list) {
    const SpriteSpec& spec = engine.assets().sprite(sprite);
    const double m = kLookCard.margin;
    const double figure_y = y + kLookCard.figure_drop;
    // With a sprite of kPortrait's size and x = 200, y = 270, the card runs from (68, 134) to
    // (332, 546), its bottom on the figure's cut.
    const double left = x - spec.ox - m, top = kBoxBottom + kLookCard.gap_below_box;
    const double right = x - spec.ox + spec.w + m, bottom = figure_y - spec.oy + spec.h;
    const double before = list.alpha();
    list.set_alpha(kLookCard.fill_alpha);
    list.round_rect(left, top, right, bottom, kLookCard.fill, false);
    list.set_alpha(1);
    list.round_rect(left, top, right, bottom, kLookCard.outline, true);
    list.set_alpha(before);
    list.sprite(sprite, sub_image, x, figure_y);
}

ButtonConfirmLook::ButtonConfirmLook() : Instance("button_confirm_look") {
    add_family(kChoiceFamily);
    sprite = kConfirm;
    depth = 10;
}

void ButtonConfirmLook::on_create(Engine&) {
    x = 390;
    y = 200;
}

void ButtonConfirmLook::on_press(Engine& engine) {
    Store& s = store(engine);
    s.current_frame += 1;
    if (auto* chooser = engine.find_as<PlayerLookChoose>("player_look_choose")) {
        // Opening the chooser shows look 0 without touching the store, so this copy records the
        // look even when the figure was never pressed.
        s.player_look = chooser->sub_image;
        engine.remove(*chooser);
    }
    engine.remove_family(kChoiceFamily);
}

void ButtonConfirmLook::on_draw(Engine&, DrawList& list) {
    list.set_alpha(1);
    list.sprite(sprite, 0, x, y);
    draw_caption(list, x, y, "Confirm");
}

}  // namespace bw
