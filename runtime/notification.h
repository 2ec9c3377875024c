#pragma once
// `notification`: a floating notice that shows store.notification_message,
// rising from (300, 500) and fading out once above y 400.
#include "platform/instance.h"

namespace bw {

class Notification : public Instance {
public:
    Notification();
    double alpha = 1;
    void on_create(Engine& engine) override;
    void on_step(Engine& engine) override;
    void on_draw(Engine& engine, DrawList& list) override;
};

}  // namespace bw
