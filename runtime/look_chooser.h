/*
 * Declares two pressable objects that meet in the store and by instance name: the chooser records
 * a look at each press, and the button finds the chooser, saves its current look and removes it.
 */
#pragma once
// Chapter 1's look chooser and its Confirm button.
#include "platform/instance.h"

namespace bw {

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
