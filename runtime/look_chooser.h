#pragma once
// Chapter 1's look chooser and its Confirm button.
#include "platform/art_list.h"
#include "platform/instance.h"

namespace bw {

// What the chooser shows as it opens: the first look and the Confirm button.
void look_chooser_art(ArtList& art);

class PlayerLookChoose : public Instance {
public:
    PlayerLookChoose();
    bool takes_press() const override { return true; }
    void on_create(Engine& engine) override;
    void on_press(Engine& engine) override;
    void on_draw(Engine& engine, DrawList& list) override;
    Rect hit_box(const Engine& engine) const override;
};

class ButtonConfirmLook : public Instance {
public:
    ButtonConfirmLook();
    bool takes_press() const override { return true; }
    void on_create(Engine& engine) override;
    void on_press(Engine& engine) override;
    void on_draw(Engine& engine, DrawList& list) override;
};

}  // namespace bw
