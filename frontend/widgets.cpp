/*
 * Draws, times and presses the pieces of the front-end screens. Sprites go through draw_picture
 * and texts through opaque, and both put the list's alpha back as they found it. Steps advance the
 * counters in Pulse and FadeIn, and drawing only reads them. A Button takes its place, fade and
 * pulse from its ButtonSpec when built, and turns to the kept spec later for its scale, chapter
 * threshold, sound, action and next screens.
 */
#include "frontend/widgets.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "runtime/dialogue_view.h"
#include "runtime/store.h"

namespace bw {

// The scale moves before the bounds are tested, so it never rests: even with both bounds at 1 it
// keeps swinging about a step around 1.
void Pulse::step() {
    scale += grow == 0 ? kPulseStep : -kPulseStep;
    if (scale > upper) grow = 1;
    if (scale < lower) grow = 0;
}

double FadeIn::alpha() const {
    // Worked out from the step count, so no rounding error builds up. The cap matters on the last
    // step: a rate of 0.3 gives 0.3, 0.6, 0.9, then 1 rather than 1.2.
    return std::min(1.0, steps * rate);
}

void draw_picture(DrawList& list, const std::string& sprite, int sub_image, double x, double y,
                  double alpha, double scale) {
    // The alpha set on the list outlasts this call, so without the restore below it would carry
    // over to whatever is drawn next.
    const double before = list.alpha();
    list.set_alpha(alpha);
    list.sprite(sprite, sub_image, x, y, scale, scale);
    list.set_alpha(before);
}

namespace {

// Texts of the front end are fully opaque whatever alpha a picture left set.
template <class Draw>
void opaque(DrawList& list, Draw draw) {
    const double before = list.alpha();
    list.set_alpha(1);
    draw();
    list.set_alpha(before);
}

}  // namespace

void draw_text(DrawList& list, double x, double y, std::string text, Corners colours, int wrap,
               int sep) {
    // The lambda runs once, before opaque returns, so it can capture by reference and move the
    // text out.
    opaque(list, [&] { list.text(x, y, std::move(text), colours, wrap, sep); });
}

void draw_outlined_text(DrawList& list, double x, double y, std::string text, Corners colours,
                        int wrap, int sep) {
    opaque(list, [&] { list.outlined_text(x, y, std::move(text), colours, wrap, sep); });
}

void draw_caption(Engine& engine, DrawList& list, double cx, double cy, const std::string& text) {
    // Measured in the font the list will draw with; any other would put the caption off centre. A
    // text 100 wide and 20 high centred on (400, 500) starts at (350, 490).
    const FontId font = list.font();
    const double x = cx - engine.text().width(font, text) / 2.0;
    const double y = cy - engine.text().line_height(font) / 2.0;
    // The shadow goes first so that the light text covers it.
    draw_text(list, x + 1, y + 1, text, kBlack);
    draw_text(list, x, y, text, kWhiteSilver);
}

void define_panel(Assets& assets, const std::string& sprite, const std::string& caption, int w,
                  int h, int frames, double drawn_scale) {
    assets.define_sprite(sprite, SpriteSpec{.w = w,
                                            .h = h,
                                            .frames = frames,
                                            .ox = w / 2.0,
                                            .oy = h / 2.0,
                                            .kind = SpriteKind::panel,
                                            .label = caption,
                                            .drawn_scale = drawn_scale});
}

void define_picture(Assets& assets, const std::string& sprite, SpriteKind kind,
                    const std::string& label, int w, int h, int frames, double drawn_scale) {
    assets.define_sprite(sprite, SpriteSpec{.w = w,
                                            .h = h,
                                            .frames = frames,
                                            .ox = w / 2.0,
                                            .oy = h / 2.0,
                                            .kind = kind,
                                            .label = label,
                                            .drawn_scale = drawn_scale});
}

// The origin's offset scales with the size, so the origin stays put: a 220 x 52 panel centred on
// (400, 250) at scale 0.5 gives a box 110 x 26 from (345, 237).
Rect scaled_box(const Engine& engine, const Instance& instance, double scale) {
    const SpriteSpec& spec = engine.assets().sprite(instance.sprite);
    return {instance.x - spec.ox * scale, instance.y - spec.oy * scale, spec.w * scale,
            spec.h * scale};
}

Picture::Picture(std::string object, std::string sprite_name, double px, double py)
    : Instance(std::move(object)) {
    sprite = std::move(sprite_name);
    x = px;
    y = py;
    depth = kDepthPicture;
}

void Picture::on_draw(Engine&, DrawList& list) {
    draw_picture(list, sprite, sub_image, x, y);
}

PulsingPicture::PulsingPicture(std::string object, std::string sprite_name, double px, double py,
                               Pulse p)
    : Instance(std::move(object)), pulse(p) {
    sprite = std::move(sprite_name);
    x = px;
    y = py;
    depth = kDepthPicture;
}

void PulsingPicture::on_draw(Engine&, DrawList& list) {
    draw_picture(list, sprite, sub_image, x, y, 1, pulse.scale);
}

// The base is initialised before spec_, so spec.object is read before the spec is moved away.
Button::Button(ButtonSpec spec) : Instance(spec.object), spec_(std::move(spec)) {
    sprite = spec_.sprite;
    x = spec_.x;
    y = spec_.y;
    depth = kDepthButton;
    if (spec_.fade_rate) fade_ = FadeIn{.rate = *spec_.fade_rate};
    // The button steps its own copy; the pulse in spec_ keeps its starting values.
    pulse_ = spec_.pulse;
}

Rect Button::hit_box(const Engine& engine) const {
    // A pulsing button takes presses over its whole picture, as it did before it pulsed.
    if (pulse_ || spec_.scale == 1) return Instance::hit_box(engine);
    return scaled_box(engine, *this, spec_.scale);
}

void Button::on_create(Engine& engine) {
    // The threshold is tested once: a change of the chapter while the screen
    // is open shows only the next time it opens.
    if (spec_.min_chapter && store(engine).current_chapter < *spec_.min_chapter)
        engine.remove(*this);
}

void Button::on_step(Engine&) {
    if (fade_) fade_->step();
    if (pulse_) pulse_->step();
}

void Button::on_draw(Engine&, DrawList& list) {
    draw_picture(list, sprite, sub_image, x, y, alpha(), scale());
}

// leads_to is fixed, while leads_to_now is asked afresh on each call, so its answer follows the
// game's state. A button may give both.
void Button::art_soon(const Engine& engine, ArtList& art) const {
    if (!spec_.leads_to.empty()) art.screen(spec_.leads_to);
    if (spec_.leads_to_now) {
        if (std::string screen = spec_.leads_to_now(engine); !screen.empty()) art.screen(screen);
    }
}

void Button::on_press(Engine& engine) {
    if (!spec_.sound.empty()) engine.audio().play_sound(spec_.sound);
    // Calling an empty std::function throws, so a button without an action is tested for here.
    if (spec_.action) spec_.action(engine);
}

void open_if_present(Engine& engine, const std::string& screen) {
    if (engine.has_screen(screen)) engine.goto_screen(screen);
}

}  // namespace bw
