// The credits, the extras page of the studio's other games and the stay-tuned
// screen.
#include "frontend/screens.h"
#include "frontend/widgets.h"
#include "platform/engine.h"
#include "runtime/dialogue_view.h"
#include "runtime/links.h"
#include "runtime/store.h"

namespace bw {

namespace {

// Each # ends a line, and ## also leaves an empty one between groups.
constexpr const char* kCredits =
    "Brindlewood, a Vellmora Studio game##"
    "Story and writing: the Vellmora Studio writers#"
    "Design and programming: the Vellmora Studio developers#"
    "Art: the Vellmora Studio art team#"
    "Music and sound: the Vellmora Studio artists##"
    "Made with free software, with our thanks:#"
    "SDL2, SDL2_ttf, SDL2_mixer and SDL2_image (zlib license)#"
    "DejaVu fonts (Bitstream Vera license)#"
    "inih (BSD license)#"
    "nlohmann/json (MIT license)#"
    "CLI11 (BSD license)#"
    "{fmt} (MIT license)##"
    "Tap anywhere to return";

class CreditsText : public Instance {
public:
    CreditsText() : Instance("credits_text") {
        x = 110;
        y = 116;
        depth = kDepthPicture;
    }
    void on_draw(Engine&, DrawList& list) override {
        // The black copy, one pixel right and down, has to be drawn first: the light text then
        // covers it and leaves only a shadow at the edges.
        draw_text(list, x + 1, y + 1, kCredits, kBlack, 580, 22);
        draw_text(list, x, y, kCredits, kWhiteSilver, 580, 22);
    }
};

// The way back to the menu sits on the title, since CreditsText handles no tap of its own.
class CreditsTitle : public Picture {
public:
    CreditsTitle() : Picture("menu_title_credits", "spr_menu_title_credits", 400, 60) {}
    void on_tap(Engine& engine) override { engine.goto_screen(kMainMenu); }
};

class StayTunedTitle : public Picture {
public:
    StayTunedTitle() : Picture("menu_title_staytuned", "spr_menu_title_staytuned", 400, 200) {}
    // Only the chapter keys can leave 19 or 33 here; in play it is 44 or 300.
    void on_tap(Engine& engine) override { engine.goto_screen(stay_tuned_next(engine)); }
};

// The sprite name is built from the object name: "button_credits_twitter" gives
// "spr_button_credits_twitter", which install_credits_extras must have defined. The action keeps
// the bare key pointer, so pass a string literal or other text that outlives the button.
void social_button(Engine& engine, const char* object, const char* key, double x, double y) {
    engine.create<Button>(ButtonSpec{.object = object,
                                     .sprite = std::string("spr_") + object,
                                     .x = x,
                                     .y = y,
                                     .action = [key](Engine& e) { open_link(e, key); }});
}

}  // namespace

// Reads the chapter at the moment of the call and compares it exactly: 19 and 33 lead to their
// promotion screens, while 20, 44 or 300 lead to the main menu.
const char* stay_tuned_next(const Engine& engine) {
    const double chapter = store(engine).current_chapter;
    if (chapter == 19) return kKelvoranScreen;
    if (chapter == 33) return kTamsiverScreen;
    return kMainMenu;
}

// Defines the pictures at once but only registers the screens; each function given to add_screen
// creates its objects later, on the engine passed to it.
void install_credits_extras(Engine& engine) {
    Assets& assets = engine.assets();
    define_picture(assets, "spr_menu_title_credits", SpriteKind::logo, "Credits", 360, 80);
    define_picture(assets, "spr_menu_title_staytuned", SpriteKind::logo, "Stay Tuned!", 480, 160);
    define_picture(assets, "spr_menu_title_extras", SpriteKind::logo, "More Games", 360, 80);
    define_panel(assets, "spr_button_credits_twitter", "Twitter", 200, 52);
    define_panel(assets, "spr_button_credits_facebook", "Facebook", 200, 52);

    engine.add_screen(kCreditsScreen, [](Engine& e) {
        e.create<CreditsTitle>();
        e.create<CreditsText>();
        social_button(e, "button_credits_twitter", "twitter", 270, 540);
        social_button(e, "button_credits_facebook", "facebook", 530, 540);
    });

    // A "more games" page: the studio's other apps.
    engine.add_screen(kExtrasScreen, [](Engine& e) {
        e.create<Picture>("menu_title_extras", "spr_menu_title_extras", 400, 50);
        create_teaser(e, 400, 178);
        const char* icons[] = {"brevanth", "quorvale", "zenthrop",
                               "lorimund", "pellucan", "vorlaine"};
        // The centres run from 100 to 700 in steps of 120, which puts the row evenly around x =
        // 400. The bound 6 must match the number of names above.
        for (int i = 0; i < 6; ++i) create_store_icon(e, icons[i], 100 + 120 * i, 320);
        // The two store buttons stand 130 to either side of x = 400.
        create_store_button(e, "brevanth", 270, 450);
        create_store_button(e, "gribbleton", 530, 450);
        create_back_button(e);
    });

    // The title picks the next screen when tapped, so nothing about the chapter is fixed here. The
    // heads stand 70 to either side of x = 400.
    engine.add_screen(kStayTunedScreen, [](Engine& e) {
        e.create<StayTunedTitle>();
        create_head_player(e, 330, 400);
        create_head_pj(e, 470, 400);
    });
}

}  // namespace bw
