#pragma once
// The pieces every front-end screen is made of: pictures that pulse, buttons
// that fade in, and the drawing rules they share. The front end never sets a
// font: its texts use whichever font was set last.
#include <functional>
#include <optional>
#include <string>

#include "platform/assets.h"
#include "platform/draw_list.h"
#include "platform/instance.h"

namespace bw {

class Engine;

// Draw order on the front-end screens.
inline constexpr int kDepthPicture = 0;
inline constexpr int kDepthHead = 5;
inline constexpr int kDepthButton = 10;

// A picture that swings in size between two bounds, kPulseStep per step.
inline constexpr double kPulseStep = 0.001;
struct Pulse {
    double lower = 1, upper = 1;
    double scale = 1;
    int grow = 0;  // 0 while growing, 1 while shrinking
    void step();
    // The largest scale it is ever drawn at: it turns only once past the upper bound, one step
    // over it, unless it starts larger still. Its picture is made at that size (drawn_scale).
    constexpr double largest() const {
        return scale > upper + kPulseStep ? scale : upper + kPulseStep;
    }
};

// An alpha that starts at 0 and rises by `rate` each step up to 1.
struct FadeIn {
    double rate = 1;
    int steps = 0;
    double alpha() const;
    void step() {
        if (alpha() < 1) ++steps;
    }
};

// A sprite at its own alpha and scale. The alpha is the picture's, not the
// global draw alpha, which is left as it was.
void draw_picture(DrawList& list, const std::string& sprite, int sub_image, double x, double y,
                  double alpha = 1, double scale = 1);
// A fully opaque text in the current font; the global alpha is left as it was.
void draw_text(DrawList& list, double x, double y, std::string text, Corners colours, int wrap = -1,
               int sep = -1);
// The same with a ring around the letters, for texts over busy pictures.
void draw_outlined_text(DrawList& list, double x, double y, std::string text, Corners colours,
                        int wrap = -1, int sep = -1);
// A caption centred on a point, with a black shadow under it.
void draw_caption(Engine& engine, DrawList& list, double cx, double cy, const std::string& text);

// Declares a button panel that carries its caption, centred on its position. One that is drawn
// larger or smaller than its own size says the largest scale it is drawn at.
void define_panel(Assets& assets, const std::string& sprite, const std::string& caption,
                  int w = 220, int h = 52, int frames = 1, double drawn_scale = 1);
// Declares a centred picture; a logo carries its label lettered on it.
void define_picture(Assets& assets, const std::string& sprite, SpriteKind kind,
                    const std::string& label, int w, int h, int frames = 1, double drawn_scale = 1);

// The picture's box of an instance drawn at `scale`, about its origin.
Rect scaled_box(const Engine& engine, const Instance& instance, double scale);

// A still picture that reacts to nothing.
class Picture : public Instance {
public:
    Picture(std::string object, std::string sprite_name, double px, double py);
    void on_draw(Engine& engine, DrawList& list) override;
};

// A picture that pulses in size.
class PulsingPicture : public Instance {
public:
    PulsingPicture(std::string object, std::string sprite_name, double px, double py, Pulse pulse);
    void on_step(Engine&) override { pulse.step(); }
    void on_draw(Engine& engine, DrawList& list) override;
    Pulse pulse;
};

// Everything a button needs to know before its create handler runs.
struct ButtonSpec {
    std::string object = {};
    std::string sprite = {};
    double x = 0, y = 0;
    // Present only once the loaded store.current_chapter has reached it.
    std::optional<double> min_chapter = {};
    std::optional<double> fade_rate = {};  // none: opaque from the start
    std::optional<Pulse> pulse = {};       // none: drawn at its own size
    // Without a pulse, the scale it is drawn at; its press area follows it.
    double scale = 1;
    std::string sound = {};  // played once on a press, "" for none
    std::function<void(Engine&)> action = {};
    // The screen a press opens, if any: its pictures are made ready meanwhile.
    std::string leads_to = {};
    // The same for a button whose screen depends on the game as it stands
    // (Continue opens the saved chapter); "" for none.
    std::function<std::string(const Engine&)> leads_to_now = {};
};

// A pressable picture. A press acts at every alpha, also while fading in.
class Button : public Instance {
public:
    void art_soon(const Engine& engine, ArtList& art) const override;
    explicit Button(ButtonSpec spec);
    bool takes_press() const override { return true; }
    Rect hit_box(const Engine& engine) const override;
    void on_create(Engine& engine) override;
    void on_step(Engine& engine) override;
    void on_draw(Engine& engine, DrawList& list) override;
    void on_press(Engine& engine) override;

    double alpha() const { return fade_ ? fade_->alpha() : 1.0; }
    double scale() const { return pulse_ ? pulse_->scale : spec_.scale; }

private:
    ButtonSpec spec_;
    std::optional<FadeIn> fade_;
    std::optional<Pulse> pulse_;
};

// Opens a screen if the game has it; a missing screen changes nothing.
void open_if_present(Engine& engine, const std::string& screen);

}  // namespace bw
