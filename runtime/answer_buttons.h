#pragma once
// The answer buttons button_choice_a, _b and _c (family default_choice).
#include "platform/instance.h"

namespace bw {

inline constexpr const char* kChoiceFamily = "default_choice";

class ChoiceButton : public Instance {
public:
    explicit ChoiceButton(char answer);
    char answer() const { return answer_; }

    bool takes_press() const override { return true; }
    void on_create(Engine& engine) override;
    void on_press(Engine& engine) override;
    void on_draw(Engine& engine, DrawList& list) override;

private:
    char answer_;
};

// Creates button a and b, and c for a three-way choice.
void create_answer_buttons(Engine& engine, int count);

// The caption drawing shared by the answer buttons and Confirm: a black
// shadow at (x + 3, y - 13), then white shading to silver at (x + 2, y - 12).
void draw_caption(DrawList& list, double x, double y, const std::string& caption);

}  // namespace bw
