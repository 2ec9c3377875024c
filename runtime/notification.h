#pragma once
// `notification`: a floating notice that shows store.notification_message,
// rising from (300, 500) and fading out once above y 400. A notice made with
// a text of its own (the failed-save notice) shows that text instead, so that
// it never rewrites the notices already on the screen.
#include <optional>
#include <string>

#include "platform/instance.h"

namespace bw {

class Notification : public Instance {
public:
    explicit Notification(std::optional<std::string> own_text = std::nullopt);
    double alpha = 1;
    std::optional<std::string> own_text;
    void on_create(Engine& engine) override;
    void on_step(Engine& engine) override;
    void on_draw(Engine& engine, DrawList& list) override;

protected:
    // One step of the fade every notice ends with, gone once it is clear.
    void fade(Engine& engine);
};

}  // namespace bw
