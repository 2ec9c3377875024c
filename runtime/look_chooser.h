#pragma once
// Chapter 1's look chooser and its Confirm button.
#include "platform/instance.h"

namespace bw {

// A sub-image number from a stored value such as player_look: whole and within
// the sprite's frames for any finite value (a save file can hold 1e10 or -3.7);
// anything else is 0. Converting first would be undefined for large values.
int sub_image_of(double value, int frames);

class PlayerLookChoose : public Instance {
public:
    PlayerLookChoose();
    bool takes_press() const override { return true; }
    void on_create(Engine& engine) override;
    void on_press(Engine& engine) override;
    void on_draw(Engine& engine, DrawList& list) override;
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
