// The main menu: its title, which loads the save every time the menu opens,
// the twelve buttons and the player's head.

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "frontend/screens.h"
#include "frontend/widgets.h"
#include "platform/engine.h"
#include "runtime/links.h"
#include "runtime/scripts.h"
#include "runtime/store.h"

namespace bw {

namespace {

std::string chapter_screen(int number);
std::string continue_screen(double chapter);

// Created first on the menu, so the save is loaded before any button tests
// its threshold and before the head takes the look.
class MenuTitle : public PulsingPicture {
public:
    MenuTitle()
        : PulsingPicture("menu_title", "spr_menu_title", 400, 92,
                         Pulse{.lower = 0.65, .upper = 0.75, .scale = 0.7}) {}

    void on_create(Engine& engine) override {
        // The menu music from the title, credits or profiles runs on; a
        // chapter's music gives way to it.
        if (!engine.audio().is_playing("bgm_menu")) {
            engine.audio().stop_all();
            engine.audio().play_music("bgm_menu", true);
        }
        engine.ads().prepare();
        pulse.grow = 0;
        load_game(engine);
    }
    // New Game and Continue open a chapter: its card and its music are made
    // ready meanwhile, as the other buttons' screens are.
    void art_soon(const Engine& engine, ArtList& art) const override {
        art.screen(chapter_screen(1));
        if (std::string next = continue_screen(store(engine).current_chapter); !next.empty())
            art.screen(next);
    }
};

// Shows sub-image 1 while the sound is on and 0 while it is off.
class SoundSwitch : public Instance {
public:
    SoundSwitch(double px, double py) : Instance("button_sound") {
        sprite = "spr_button_sound";
        x = px;
        y = py;
        depth = kDepthButton;
    }
    bool takes_press() const override { return true; }
    void on_create(Engine& engine) override { show(engine); }
    void on_step(Engine& engine) override { show(engine); }
    void on_press(Engine& engine) override {
        Store& s = store(engine);
        s.master_volume = s.master_volume == 0 ? 1 : 0;
        engine.audio().set_master_gain(s.master_volume);
    }
    void on_draw(Engine&, DrawList& list) override { draw_picture(list, sprite, sub_image, x, y); }

private:
    void show(Engine& engine) { sub_image = store(engine).master_volume == 0 ? 0 : 1; }
};

std::string chapter_screen(int number) {
    return fmt::format("myroom_chapter_{:02}", number);
}

// Continue opens a chapter's own screen for 1 to 43 and the extras for 44;
// any other value (only the chapter keys can save one) opens nothing.
std::string continue_screen(double chapter) {
    if (chapter == 44) return kExtrasScreen;
    if (chapter >= 1 && chapter <= 43 && chapter == std::floor(chapter))
        return chapter_screen(static_cast<int>(chapter));
    return {};
}

void new_game(Engine& engine) {
    store_reset(store(engine));
    open_if_present(engine, chapter_screen(1));
}

void continue_game(Engine& engine) {
    load_game(engine);
    const std::string screen = continue_screen(store(engine).current_chapter);
    if (!screen.empty()) open_if_present(engine, screen);
}

void quit_game(Engine& engine) {
    call_ads(engine);
    engine.end_game();
}

auto links_to(const char* key) {
    return [key](Engine& engine) { open_link(engine, key); };
}

constexpr double kFade = 0.02;
constexpr int kCampusBackdrop = 9;
constexpr double kCentre = 400, kLeft = 130, kRight = 670;

struct MenuButton {
    const char* object;
    const char* caption;
    double x, y;
    std::optional<double> min_chapter;
    std::optional<double> fade;
    const char* sound;
    std::function<void(Engine&)> action;  // or, for a button that only opens a screen:
    const char* opens = nullptr;
};

const std::vector<MenuButton>& menu_buttons() {
    const char* click = "sfx_button";
    static const std::vector<MenuButton> buttons = {
        {"button_newgame", "New Game", kCentre, 200, {}, kFade, click, new_game},
        {"button_continue", "Continue", kCentre, 262, {}, kFade, click, continue_game},
        {"button_extras", "Extras", kCentre, 324, {}, {}, click, {}, kExtrasScreen},
        {"button_credits", "Credits", kCentre, 386, {}, kFade, click, {}, kCreditsScreen},
        {"button_quit", "Quit", kCentre, 448, {}, kFade, "", quit_game},
        {"button_bios", "Profiles", kLeft, 200, 2, {}, click, {}, kBiosScreen},
        {"button_menu_kelvoran", "Kelvoran", kLeft, 262, 18, {}, click, {}, kKelvoranScreen},
        {"button_menu_tamsiver", "Tamsiver", kLeft, 324, 32, {}, click, {}, kTamsiverScreen},
        {"button_menu_ondralis", "Ondralis", kLeft, 386, 40, {}, click, {}, kOndralisScreen},
        {"button_main_twitter", "Twitter", kRight, 386, 15, {}, "", links_to("twitter")},
        {"button_main_facebook", "Facebook", kRight, 448, 15, {}, "", links_to("facebook")},
    };
    return buttons;
}

std::function<void(Engine&)> press_action(const MenuButton& b) {
    if (!b.opens) return b.action;
    return [screen = std::string(b.opens)](Engine& engine) { engine.goto_screen(screen); };
}

std::string sprite_of(const char* object) {
    return std::string("spr_") + object;
}

}  // namespace

void install_main_menu(Engine& engine) {
    Assets& assets = engine.assets();
    define_picture(assets, "spr_menu_title", SpriteKind::logo, "Brindlewood", 520, 200);
    for (const MenuButton& b : menu_buttons()) define_panel(assets, sprite_of(b.object), b.caption);
    // Each sub-image is lettered with the state it shows, like every other panel.
    assets.define_sprite("spr_button_sound", SpriteSpec{.w = 220,
                                                        .h = 52,
                                                        .frames = 2,
                                                        .ox = 110,
                                                        .oy = 26,
                                                        .kind = SpriteKind::panel,
                                                        .labels = {"Sound: Off", "Sound: On"},
                                                        .label_x = 0.59});

    engine.add_screen(kMainMenu, [](Engine& e) {
        e.set_backdrop(kCampusBackdrop);
        e.create<MenuTitle>();
        for (const MenuButton& b : menu_buttons()) {
            e.create<Button>(ButtonSpec{.object = b.object,
                                        .sprite = sprite_of(b.object),
                                        .x = b.x,
                                        .y = b.y,
                                        .min_chapter = b.min_chapter,
                                        .fade_rate = b.fade,
                                        .sound = b.sound,
                                        .action = press_action(b),
                                        .leads_to = b.opens ? b.opens : ""});
        }
        e.create<SoundSwitch>(kRight, 324);
        create_head_player_menu(e, kRight, 200);
    });
}

}  // namespace bw
