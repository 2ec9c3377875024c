// The main menu: its title, which loads the save every time the menu opens,
// the twelve buttons in their groups and the player's head.

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "frontend/screens.h"
#include "frontend/widgets.h"
#include "platform/engine.h"
#include "runtime/links.h"
#include "runtime/scripts.h"
#include "runtime/store.h"

namespace bw {

namespace {

constexpr Pulse kMenuTitlePulse{.lower = 0.65, .upper = 0.75, .scale = 0.7};

// Created first on the menu, so the save is loaded before any button tests
// its threshold and before the head takes the look.
class MenuTitle : public PulsingPicture {
public:
    MenuTitle() : PulsingPicture("menu_title", "spr_menu_title", 400, 92, kMenuTitlePulse) {}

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
};

// The sound switch and the two social buttons are small, and stand together in the top-right
// corner: each is drawn, and takes presses, at this scale of its picture.
constexpr double kCornerScale = 0.7;
// Their captions are centred right of the badge at their left end.
constexpr double kCornerLabelX = 0.595;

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
    Rect hit_box(const Engine& engine) const override {
        return scaled_box(engine, *this, kCornerScale);
    }
    void on_create(Engine& engine) override { show(engine); }
    void on_step(Engine& engine) override { show(engine); }
    void on_press(Engine& engine) override {
        Store& s = store(engine);
        s.master_volume = s.master_volume == 0 ? 1 : 0;
        engine.audio().set_master_gain(s.master_volume);
    }
    void on_draw(Engine&, DrawList& list) override {
        draw_picture(list, sprite, sub_image, x, y, 1, kCornerScale);
    }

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

// Where New game and Continue lead, so that the chapter card they open is ready before the press.
std::string new_game_screen(const Engine&) {
    return chapter_screen(1);
}
std::string continue_target(const Engine& engine) {
    return continue_screen(store(engine).current_chapter);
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
// The player's head stands in the bottom-left corner, below and left of the buttons: its name runs
// to the right from 28 left of it, across the free band under the last row, so even 24 of the
// widest letters stay on the screen and clear of every button.
constexpr double kHeadX = 60, kHeadY = 496;

// The menu's groups, by use.
enum class Group {
    story,   // New Game and Continue: large, in the middle
    cover,   // the holiday episodes: small covers in a row
    row,     // Profiles, Extras, Credits, Quit: one row of plain buttons
    corner,  // the social buttons, with the sound switch, in the top-right corner
};

struct MenuButton {
    const char* object;
    const char* caption;
    Group group;
    std::optional<double> min_chapter;
    std::optional<double> fade;
    const char* sound;
    std::function<void(Engine&)> action;  // or, for a button that only opens a screen:
    const char* opens = nullptr;
    std::function<std::string(const Engine&)> leads_to = {};  // where the action leads
};

const std::vector<MenuButton>& menu_buttons() {
    const char* click = "sfx_button";
    static const std::vector<MenuButton> buttons = {
        {"button_newgame",
         "New Game",
         Group::story,
         {},
         kFade,
         click,
         new_game,
         nullptr,
         new_game_screen},
        {"button_continue",
         "Continue",
         Group::story,
         {},
         kFade,
         click,
         continue_game,
         nullptr,
         continue_target},
        {"button_menu_kelvoran", "Kelvoran", Group::cover, 18, {}, click, {}, kKelvoranScreen},
        {"button_menu_tamsiver", "Tamsiver", Group::cover, 32, {}, click, {}, kTamsiverScreen},
        {"button_menu_ondralis", "Ondralis", Group::cover, 40, {}, click, {}, kOndralisScreen},
        {"button_bios", "Profiles", Group::row, 2, {}, click, {}, kBiosScreen},
        {"button_extras", "Extras", Group::row, {}, {}, click, {}, kExtrasScreen},
        {"button_credits", "Credits", Group::row, {}, kFade, click, {}, kCreditsScreen},
        {"button_quit", "Quit", Group::row, {}, kFade, "", quit_game},
        {"button_main_twitter", "Twitter", Group::corner, 15, {}, "", links_to("twitter")},
        {"button_main_facebook", "Facebook", Group::corner, 15, {}, "", links_to("facebook")},
    };
    return buttons;
}

// The size of a group's buttons and the room between two of them.
struct GroupShape {
    int w, h;
    double gap;
};
constexpr GroupShape shape_of(Group g) {
    switch (g) {
        case Group::story:
            return {300, 58, 12};
        case Group::cover:
            return {128, 88, 18};
        case Group::row:
            return {126, 44, 14};
        case Group::corner:
            return {220, 52, 0};
    }
    return {};
}

// The room the middle groups share: under the title at the top of its pulse, above the band where
// the player's name runs under the head.
constexpr double kRoomTop = 172, kRoomBottom = 540;
constexpr double kGroupGap = 24;
// The corner's buttons, top to bottom from the sound switch, 8 apart at their drawn size.
constexpr double kCornerX = kScreenWidth - 12 - 220 * kCornerScale / 2;
constexpr double kCornerTop = 14 + 52 * kCornerScale / 2, kCornerStep = 52 * kCornerScale + 8;

// A saved chapter that brings every button.
constexpr double kEveryButton = 44;

bool present(const MenuButton& b, double chapter) {
    return !b.min_chapter || chapter >= *b.min_chapter;
}

// Where each button stands for the saved chapter. Only the buttons the chapter brings take a
// place: the story buttons stack, the covers and the row are each centred across the screen, and
// the groups together are centred in the room between the title and the name, so the screen
// balances with six buttons as well as with twelve. A button the chapter does not bring removes
// itself as it is made; until then it stands where it would in the full menu.
std::map<std::string, std::pair<double, double>> menu_places(double chapter) {
    std::map<Group, std::vector<const MenuButton*>> shown;
    for (const MenuButton& b : menu_buttons())
        if (present(b, chapter)) shown[b.group].push_back(&b);
    const auto height = [&](Group g) {
        const GroupShape s = shape_of(g);
        const auto n = static_cast<double>(shown[g].size());
        return g == Group::story ? n * s.h + (n - 1) * s.gap : s.h;
    };
    const Group middle[] = {Group::story, Group::cover, Group::row};
    double total = -kGroupGap;
    for (Group g : middle)
        if (!shown[g].empty()) total += height(g) + kGroupGap;
    double top = kRoomTop + (kRoomBottom - kRoomTop - total) / 2;

    std::map<std::string, std::pair<double, double>> places;
    for (Group g : middle) {
        if (shown[g].empty()) continue;
        const GroupShape s = shape_of(g);
        const auto& list = shown[g];
        const auto n = static_cast<double>(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            const auto k = static_cast<double>(i);
            places[list[i]->object] =
                g == Group::story
                    ? std::pair(kScreenWidth / 2.0, top + s.h / 2.0 + k * (s.h + s.gap))
                    : std::pair(kScreenWidth / 2.0 + (k - (n - 1) / 2) * (s.w + s.gap),
                                top + s.h / 2.0);
        }
        top += height(g) + kGroupGap;
    }
    places["button_sound"] = {kCornerX, kCornerTop};
    double corner_y = kCornerTop;
    for (const MenuButton* b : shown[Group::corner])
        places[b->object] = {kCornerX, corner_y += kCornerStep};
    if (places.size() <= menu_buttons().size())  // some button is not brought (sound is always)
        for (const auto& [object, place] : menu_places(kEveryButton))
            places.try_emplace(object, place);
    return places;
}

std::function<void(Engine&)> press_action(const MenuButton& b) {
    if (!b.opens) return b.action;
    return [screen = std::string(b.opens)](Engine& engine) { engine.goto_screen(screen); };
}

std::string sprite_of(const char* object) {
    return std::string("spr_") + object;
}

void define_button(Assets& assets, const MenuButton& b) {
    const GroupShape s = shape_of(b.group);
    switch (b.group) {
        case Group::story:
        case Group::row:
            define_panel(assets, sprite_of(b.object), b.caption, s.w, s.h);
            break;
        case Group::cover:
            // A little cover of the episode, its name on the band at its foot.
            assets.define_sprite(sprite_of(b.object), SpriteSpec{.w = s.w,
                                                                 .h = s.h,
                                                                 .ox = s.w / 2.0,
                                                                 .oy = s.h / 2.0,
                                                                 .kind = SpriteKind::logo,
                                                                 .label = b.caption,
                                                                 .label_y = 0.8,
                                                                 .label_h = 0.2});
            break;
        case Group::corner:
            assets.define_sprite(sprite_of(b.object), SpriteSpec{.w = s.w,
                                                                 .h = s.h,
                                                                 .ox = s.w / 2.0,
                                                                 .oy = s.h / 2.0,
                                                                 .kind = SpriteKind::panel,
                                                                 .label = b.caption,
                                                                 .label_x = kCornerLabelX,
                                                                 .drawn_scale = kCornerScale});
            break;
    }
}

}  // namespace

void install_main_menu(Engine& engine) {
    Assets& assets = engine.assets();
    define_picture(assets, "spr_menu_title", SpriteKind::logo, "Brindlewood", 520, 200, 1,
                   kMenuTitlePulse.largest());
    for (const MenuButton& b : menu_buttons()) define_button(assets, b);
    // Each sub-image is lettered with the state it shows, like every other panel.
    assets.define_sprite("spr_button_sound", SpriteSpec{.w = 220,
                                                        .h = 52,
                                                        .frames = 2,
                                                        .ox = 110,
                                                        .oy = 26,
                                                        .kind = SpriteKind::panel,
                                                        .labels = {"Sound: Off", "Sound: On"},
                                                        .label_x = kCornerLabelX,
                                                        .drawn_scale = kCornerScale});

    engine.add_screen(kMainMenu, [](Engine& e) {
        e.set_backdrop(kCampusBackdrop);
        e.create<MenuTitle>();  // loads the save: the places follow the chapter it holds
        // Built aside to name its pictures ahead, the screen has no store: lay out the full menu.
        const Store* s = e.find_as<Store>("store");
        const auto places = menu_places(s ? s->current_chapter : kEveryButton);
        for (const MenuButton& b : menu_buttons()) {
            const auto [x, y] = places.at(b.object);
            e.create<Button>(ButtonSpec{.object = b.object,
                                        .sprite = sprite_of(b.object),
                                        .x = x,
                                        .y = y,
                                        .min_chapter = b.min_chapter,
                                        .fade_rate = b.fade,
                                        .scale = b.group == Group::corner ? kCornerScale : 1,
                                        .sound = b.sound,
                                        .action = press_action(b),
                                        .leads_to = b.opens ? b.opens : "",
                                        .leads_to_now = b.leads_to});
        }
        const auto [sx, sy] = places.at("button_sound");
        e.create<SoundSwitch>(sx, sy);
        create_head_player_menu(e, kHeadX, kHeadY);
    });
}

}  // namespace bw
