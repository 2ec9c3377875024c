// Notices, follower gains, ads and the end of a chapter.
#include "runtime/scripts.h"

#include <cmath>

#include "platform/engine.h"
#include "platform/number_text.h"
#include "runtime/dialogue_view.h"
#include "runtime/notification.h"
#include "runtime/store.h"

namespace bw {

Notification::Notification(std::optional<std::string> text)
    : Instance("notification"), own_text(std::move(text)) {
    // Over the chapter's box and portraits, under the answer buttons: a notice
    // rising through the buttons passes behind them, not over their captions.
    depth = 5;
}

void Notification::on_create(Engine&) {
    x = 300;
    y = 500;
    alpha = 1;
}

void Notification::on_step(Engine& engine) {
    y -= 1;
    if (y < 400) fade(engine);
}

void Notification::fade(Engine& engine) {
    alpha -= 0.005;
    // 200 steps of fading bring alpha to zero; allow for rounding in the sum.
    if (alpha < 1e-9) engine.remove(*this);
}

void Notification::on_draw(Engine& engine, DrawList& list) {
    const std::string& message = own_text ? *own_text : store(engine).notification_message;
    list.set_alpha(alpha);
    list.text(x + 1, y + 1, message, kBlack, 784, 24);
    list.outlined_text(x, y, message, kWhiteSilver, 784, 24);
}

namespace {

// A notice with a text of its own (the failed save) has a place of its own: under the dialogue
// box, in line with its text, where no rising notice ever comes (they go at y 200) and clear of
// the answer buttons. It stands still there as long as a rising notice lives, at full opacity for
// as long as one rises opaque, then fades the same way. A save fails at a chapter's end just as
// the ad card opens over the game, so the notice waits whole under the card and only starts its
// time once the card has gone: the player reads all of it over the end scene.
class OwnNotice : public Notification {
public:
    explicit OwnNotice(std::string text) : Notification(std::move(text)) {}
    static constexpr double kX = 16, kY = kBoxBottom + 8;
    void on_create(Engine&) override {
        x = kX;
        y = kY;
        alpha = 1;
    }
    void on_step(Engine& engine) override {
        if (engine.ads().covering()) return;
        if (++steps_ > kOpaqueSteps) fade(engine);
    }

private:
    static constexpr int kOpaqueSteps = 100;
    int steps_ = 0;
};

}  // namespace

void show_notice(Engine& engine, const std::string& text) {
    store(engine).notification_message = text;
    engine.create<Notification>();
}

void show_own_notice(Engine& engine, std::string text) {
    // The same text again (a second failed save) takes the place of the first, not a second
    // layer over it.
    for (Instance* i : engine.live()) {
        if (auto* n = dynamic_cast<OwnNotice*>(i); n && n->own_text == text) engine.remove(*n);
    }
    engine.create<OwnNotice>(std::move(text));
}

void gain_random_followers(Engine& engine) {
    Store& s = store(engine);
    // A uniform real from 1 to 5, rounded: 1 and 5 come half as often as 2, 3 and 4.
    double gain = std::round(engine.random().real(1, 5)) + s.popularity;
    s.followers += gain;
    show_notice(engine, "Gained Followers +" + number_text(gain));
}

void call_ads(Engine& engine) {
    engine.ads().show();
}

void end_chapter(Engine& engine) {
    store(engine).current_chapter += 1;
    save_game(engine);
    call_ads(engine);
}

}  // namespace bw
