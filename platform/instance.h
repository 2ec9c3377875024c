#pragma once
// An instance is one live object on a screen: a button, a chapter, a notice.
// Handlers are virtual functions with empty defaults; an object overrides the
// ones it needs. The engine calls them in a fixed order each step (see
// engine.h).
#include <string>
#include <string_view>
#include <vector>

#include "platform/art_list.h"
#include "platform/draw_list.h"
#include "platform/types.h"

namespace bw {

class Engine;

class Instance {
public:
    explicit Instance(std::string object_name) : object_(std::move(object_name)) {}
    virtual ~Instance() = default;
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;

    // The object's name, e.g. "button_choice_a".
    const std::string& object() const { return object_; }

    // Families let one removal call name several objects ("default_choice").
    void add_family(std::string family) { families_.push_back(std::move(family)); }
    bool in_family(std::string_view family) const {
        for (const auto& f : families_)
            if (f == family) return true;
        return false;
    }

    double x = 0, y = 0;
    // Larger depth draws later, so it lies on top and is the first to get presses.
    int depth = 0;
    // A persistent instance survives screen changes.
    bool persistent = false;

    // Presses: only instances that take presses are hit-tested.
    virtual bool takes_press() const { return false; }
    // The area that takes a press; by default the sprite's box around (x, y).
    virtual Rect hit_box(const Engine& engine) const;
    // The sprite drawn for this instance, used by the default hit box.
    std::string sprite;
    int sub_image = 0;

    // The pictures (and music) this instance shows as it is made (its sprite,
    // unless it says otherwise), and the ones it may show after the next tap
    // or two, screens it may open included: a window makes those ready while
    // the screen stands still.
    virtual void art_shown(const Engine& engine, ArtList& art) const;
    virtual void art_soon(const Engine&, ArtList&) const {}

    virtual void on_create(Engine&) {}
    virtual void on_step(Engine&) {}
    virtual void on_draw(Engine&, DrawList&) {}
    virtual void on_timer(Engine&) {}
    virtual void on_press(Engine&) {}
    virtual void on_tap(Engine&) {}
    // Key names are SDL key names in lower case: "z", "escape", "backspace".
    virtual void on_key(Engine&, std::string_view) {}

    // Counted in steps: set to 10, on_timer runs once in the tenth step after.
    void set_timer(int steps) { timer_ = steps; }
    int timer() const { return timer_; }

    bool removed() const { return removed_; }

private:
    friend class Engine;
    std::string object_;
    std::vector<std::string> families_;
    int timer_ = -1;  // -1: idle
    bool removed_ = false;
    std::uint64_t serial_ = 0;  // creation order
};

}  // namespace bw
