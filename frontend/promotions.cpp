// The promotion screens of the three holiday episodes, and the buttons and
// icons that open the store pages of the studio's other apps.
#include <string>

#include "frontend/screens.h"
#include "frontend/widgets.h"
#include "platform/engine.h"
#include "runtime/dialogue_view.h"
#include "runtime/links.h"

namespace bw {

namespace {

// Defines the art for the logo, the teaser and the store buttons and icons, builds one promotion
// screen per row of a table, and offers create functions so that other screens can place the same
// pieces. An app's link key ties it all together: object names, sprite names and the link opened
// are made from that one string. install_promotions defines the sprites under those names, so a
// key must be spelled alike in the tables and at the callers.
constexpr int kLogoFrames = 8;
// The teaser is 600 px art shown at about a third of its size.
constexpr Pulse kTeaserPulse{.lower = 0.3, .upper = 0.4, .scale = 0.35};
constexpr int kLogoStepsPerFrame = 5;
constexpr int kStoreButtonWidth = 240;

class Logo : public Instance {
public:
    Logo(double px, double py) : Instance("vellmora_logo") {
        sprite = "spr_vellmora_logo";
        x = px;
        y = py;
        depth = kDepthPicture;
    }
    // Each frame lasts 5 steps, so the 8 frames repeat every 40: step 4 still shows frame 0, step
    // 5 shows frame 1, and step 40 is back at 0.
    void on_step(Engine&) override { sub_image = (++steps_ / kLogoStepsPerFrame) % kLogoFrames; }
    void on_draw(Engine&, DrawList& list) override { draw_picture(list, sprite, sub_image, x, y); }

private:
    int steps_ = 0;
};

struct Promotion {
    const char* screen;
    const char* app;  // its link key, and the name in its objects
    const char* title;
    const char* blurb;
};

// A new row here gets its picture and screen from the loops in install_promotions, but its key
// must also be in kStoreButtons, since its screen makes a store button.
constexpr Promotion kPromotions[] = {
    {kKelvoranScreen, "kelvoran", "Kelvoran",
     "The winter holidays with your friends from the dorm, in their own episode."},
    {kTamsiverScreen, "tamsiver", "Tamsiver",
     "Spring break at last: sun, sand and a week nobody will forget."},
    {kOndralisScreen, "ondralis", "Ondralis",
     "The summer after the first year, and everything it brings."},
};

// The big picture of a promotion screen, with a line about the episode.
class PromotionPicture : public Picture {
public:
    // For "kelvoran" the object is promo_kelvoran and the sprite spr_promo_kelvoran. Only the
    // pointer to the blurb is kept, which is enough because the blurbs are string literals.
    explicit PromotionPicture(const Promotion& p)
        : Picture(std::string("promo_") + p.app, std::string("spr_promo_") + p.app, 400, 230),
          blurb_(p.blurb) {}
    void on_draw(Engine& engine, DrawList& list) override {
        // The base draws the picture first, then the line is added. The picture is 240 high around
        // y 230, so at full size it ends at 350, 30 above the line's position.
        Picture::on_draw(engine, list);
        draw_caption(engine, list, 400, 380, blurb_);
    }

private:
    const char* blurb_;
};

std::string capitalised(const char* app) {
    std::string name = app;
    // Works for a first letter from a to z, as all the keys here have: 'k' - 'a' + 'A' is 'K'. An
    // empty name is returned as it is.
    if (!name.empty()) name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name;
}

// create_store_button can show its own art only for the keys in this list, and create_store_icon
// only for those in the next. A key may stand in both, as brevanth does, because the sprite
// prefixes differ.
constexpr const char* kStoreButtons[] = {"kelvoran", "tamsiver", "ondralis", "brevanth",
                                         "gribbleton"};
constexpr const char* kStoreIcons[] = {"brevanth", "quorvale", "zenthrop",
                                       "lorimund", "pellucan", "vorlaine"};

}  // namespace

void create_logo(Engine& engine, double x, double y) {
    engine.create<Logo>(x, y);
}

void create_teaser(Engine& engine, double x, double y) {
    engine.create<PulsingPicture>("quorvale_teaser", "spr_quorvale_teaser", x, y, kTeaserPulse);
}

// The action keeps the pointer `app`, not a copy of its text, so the string must outlive the
// button. A literal or a table entry does; the c_str() of a local string would not.
void create_store_button(Engine& engine, const char* app, double x, double y) {
    const std::string object = std::string("button_") + app;
    engine.create<Button>(ButtonSpec{.object = object,
                                     .sprite = "spr_" + object,
                                     .x = x,
                                     .y = y,
                                     .sound = "sfx_button",
                                     .action = [app](Engine& e) { open_link(e, app); }});
}

// Has the same rule for the lifetime of `app` as the store button, but sets no sound of its own.
void create_store_icon(Engine& engine, const char* app, double x, double y) {
    const std::string object = std::string("icon_") + app;
    engine.create<Button>(ButtonSpec{
        .object = object, .sprite = "spr_" + object, .x = x, .y = y, .action = [app](Engine& e) {
            open_link(e, app);
        }});
}

void install_promotions(Engine& engine) {
    Assets& assets = engine.assets();
    // The frame count must be the one Logo::on_step wraps at, hence the shared constant.
    define_picture(assets, "spr_vellmora_logo", SpriteKind::logo, "Vellmora Studio", 360, 140,
                   kLogoFrames);
    // Its name on the banner across the picture's middle.
    assets.define_sprite("spr_quorvale_teaser", SpriteSpec{.w = 600,
                                                           .h = 300,
                                                           .ox = 300,
                                                           .oy = 150,
                                                           .kind = SpriteKind::logo,
                                                           .label = "Quorvale",
                                                           .label_h = 0.17,
                                                           .drawn_scale = kTeaserPulse.largest()});
    // Wide enough that "Get Gribbleton", the longest caption, keeps clear of the sparkles.
    for (const char* app : kStoreButtons)
        define_panel(assets, std::string("spr_button_") + app, "Get " + capitalised(app),
                     kStoreButtonWidth);
    for (const char* app : kStoreIcons)
        define_picture(assets, std::string("spr_icon_") + app, SpriteKind::picture, "", 96, 96);
    // The episode's name on the calm band across the picture's middle.
    for (const Promotion& p : kPromotions)
        assets.define_sprite(std::string("spr_promo_") + p.app, SpriteSpec{.w = 520,
                                                                           .h = 240,
                                                                           .ox = 260,
                                                                           .oy = 120,
                                                                           .kind = SpriteKind::logo,
                                                                           .label = p.title,
                                                                           .label_h = 0.16});

    for (const Promotion& p : kPromotions) {
        // `p` refers to the row in kPromotions, not to a copy made by the loop. The table is
        // static, so the reference still holds when the screen is built after this function has
        // returned.
        engine.add_screen(p.screen, [&p](Engine& e) {
            e.create<PromotionPicture>(p);
            // Stands below the picture and its line at 380, and opens the link for the same key
            // that named the picture.
            create_store_button(e, p.app, 400, 470);
            create_back_button(e);
        });
    }
}

}  // namespace bw
