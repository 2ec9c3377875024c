// The player's heads, named on the main menu, and PJ's animated head.
#include "frontend/screens.h"
#include "frontend/widgets.h"
#include "platform/engine.h"
#include "runtime/portrait_layout.h"
#include "runtime/store.h"

namespace bw {

namespace {

// Puts the player's head and PJ's on screen. install_heads defines their two pictures, and the
// create functions then make the instances that draw them. Both player objects share one class,
// which reads the frame count and height back from the defined picture, so the install has to come
// first.
constexpr int kHeadSize = 96;
constexpr int kPjFrames = 4;
constexpr int kPjStepsPerFrame = 10;
// Magenta shading to silver.
constexpr Corners kNameColours{rgb(0xFF00FF), rgb(0xC0C0C0), rgb(0xFF00FF), rgb(0xC0C0C0)};

// Runs as part of install_heads, so the portrait must be defined by then; otherwise the head gets
// kLooksWithoutArt frames.
int player_looks(const Engine& engine) {
    // One head per look of the player's portrait, whatever number of looks it has.
    const Assets& assets = engine.assets();
    return assets.has_sprite("spr_npc_player") ? assets.sprite("spr_npc_player").frames
                                               : kLooksWithoutArt;
}

class PlayerHead : public Instance {
public:
    // takes_look is true for the menu's head alone; the other keeps the sub-image it starts with.
    PlayerHead(const char* object, bool takes_look, double px, double py)
        : Instance(object), takes_look_(takes_look) {
        sprite = "spr_head_player";
        x = px;
        y = py;
        depth = kDepthHead;
    }
    void on_create(Engine& engine) override {
        // Taken once: a later change of the look shows at the next opening.
        if (takes_look_)
            sub_image =
                sub_image_of(store(engine).player_look, engine.assets().sprite(sprite).frames);
    }
    void on_draw(Engine& engine, DrawList& list) override {
        draw_picture(list, sprite, sub_image, x, y);
        if (engine.screen() != kMainMenu) return;
        // The picture is 96 high, so this is 48: the menu's head at 60, 496 has its name drawn at
        // 32, 544.
        const double half_height = engine.assets().sprite(sprite).h / 2.0;
        draw_outlined_text(list, x - 28, y + half_height, store(engine).player_name, kNameColours);
    }

private:
    bool takes_look_;
};

class PjHead : public Instance {
public:
    PjHead(double px, double py) : Instance("head_pj") {
        sprite = "spr_head_pj";
        x = px;
        y = py;
        depth = kDepthHead;
    }
    // The count goes up before the division, so frame 0 shows for steps 1 to 9, frame 1 from step
    // 10, frame 3 up to step 39, and step 40 wraps to 0.
    void on_step(Engine&) override { sub_image = (++steps_ / kPjStepsPerFrame) % kPjFrames; }
    void on_draw(Engine&, DrawList& list) override { draw_picture(list, sprite, sub_image, x, y); }

private:
    int steps_ = 0;
};

}  // namespace

void install_heads(Engine& engine) {
    Assets& assets = engine.assets();
    define_picture(assets, "spr_head_player", SpriteKind::picture, "", kHeadSize, kHeadSize,
                   player_looks(engine));
    define_picture(assets, "spr_head_pj", SpriteKind::picture, "", kHeadSize, kHeadSize, kPjFrames);
}

void create_head_player(Engine& engine, double x, double y) {
    engine.create<PlayerHead>("head_player", false, x, y);
}

void create_head_player_menu(Engine& engine, double x, double y) {
    engine.create<PlayerHead>("head_player_menu", true, x, y);
}

void create_head_pj(Engine& engine, double x, double y) {
    engine.create<PjHead>(x, y);
}

}  // namespace bw
