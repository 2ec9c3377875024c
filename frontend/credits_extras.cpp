// The credits, the extras page of the studio's other games and the stay-tuned
// screen.
#include "frontend/credits_extras.h"

#include <cmath>
#include <string>

#include "frontend/screens.h"
#include "frontend/widgets.h"
#include "platform/engine.h"
#include "runtime/dialogue_view.h"
#include "runtime/links.h"
#include "runtime/store.h"

namespace bw {

namespace {

// The credits as a centred list on their card, in two groups under gold headings. A line may
// set part of itself off in a softer ink: a role before its people, a licence after its work.
constexpr Colour kGold = rgb(0xE9C46A);
constexpr Corners kHeadingInk = all_corners(kGold);
constexpr Corners kSoftInk = all_corners(rgb(0xAFB8E2));
constexpr Corners kHintInk = all_corners(rgb(0xB8BFDF));

struct CreditLine {
    const char* lead;
    Corners lead_ink;
    const char* rest;  // "" for a line in one ink
    Corners rest_ink;
    double cy;           // the line's centre; the card's dividers stand between the groups
    bool title = false;  // the game's own line, in the ribbon's serif
};

constexpr const char* kTitleFont = "font_credits_title";

constexpr double kRow = 22;
constexpr double kPeople = 176, kSoftware = 324;

constexpr CreditLine kCredits[] = {
    {"Brindlewood, a Vellmora Studio game", kHeadingInk, "", {}, 118, true},
    {"Story and writing:", kSoftInk, "the Vellmora Studio writers", kWhiteSilver, kPeople},
    {"Design and programming:", kSoftInk, "the Vellmora Studio developers", kWhiteSilver,
     kPeople + kRow},
    {"Art:", kSoftInk, "the Vellmora Studio art team", kWhiteSilver, kPeople + 2 * kRow},
    {"Music and sound:", kSoftInk, "the Vellmora Studio artists", kWhiteSilver, kPeople + 3 * kRow},
    {"Made with free software, with our thanks:", kHeadingInk, "", {}, 296},
    {"SDL2, SDL2_ttf, SDL2_mixer and SDL2_image", kWhiteSilver, "(zlib license)", kSoftInk,
     kSoftware},
    {"DejaVu fonts", kWhiteSilver, "(Bitstream Vera license)", kSoftInk, kSoftware + kRow},
    {"inih", kWhiteSilver, "(BSD license)", kSoftInk, kSoftware + 2 * kRow},
    {"nlohmann/json", kWhiteSilver, "(MIT license)", kSoftInk, kSoftware + 3 * kRow},
    {"CLI11", kWhiteSilver, "(BSD license)", kSoftInk, kSoftware + 4 * kRow},
    {"{fmt}", kWhiteSilver, "(MIT license)", kSoftInk, kSoftware + 5 * kRow},
    {"Tap anywhere to return", kHintInk, "", {}, 484},
};

class CreditsText : public Instance {
public:
    CreditsText() : Instance("credits_text") { depth = kDepthPicture; }
    // In fonts of its own, not whichever a chapter set last, so the list keeps to its card and
    // its rows; the font in force is given back for whatever is drawn after it.
    void on_draw(Engine& engine, DrawList& list) override {
        const FontId before = list.font();
        Text& text = engine.text();
        for (const CreditLine& line : kCredits) {
            const FontId font = line.title ? text.font(kTitleFont) : kDefaultFont;
            list.set_font(font);
            const std::string lead = line.lead, rest = line.rest;
            const double lead_w = text.width(font, rest.empty() ? lead : lead + " ");
            const double w = lead_w + text.width(font, rest);
            const double x = std::round(kScreenWidth / 2.0 - w / 2);
            const double y = std::round(line.cy - text.line_height(font) / 2.0);
            draw_text(list, x, y, lead, line.lead_ink);
            if (!rest.empty()) draw_text(list, x + lead_w, y, rest, line.rest_ink);
        }
        list.set_font(before);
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

// The cue that a tap moves on, on a dark plate that keeps it readable over the lawn.
class StayTunedHint : public Instance {
public:
    StayTunedHint() : Instance("staytuned_hint") { depth = kDepthPicture; }
    void on_draw(Engine& engine, DrawList& list) override {
        const FontId font_before = list.font();
        const double alpha_before = list.alpha();
        list.set_font(kDefaultFont);
        const double w = engine.text().width(kDefaultFont, kText);
        list.set_alpha(0.55);
        list.round_rect(std::round(400 - w / 2 - 20), kCentreY - 18, std::round(400 + w / 2 + 20),
                        kCentreY + 18, rgb(0x000000), false);
        list.set_alpha(alpha_before);
        draw_caption(engine, list, 400, kCentreY, kText);
        list.set_font(font_before);
    }
    static constexpr const char* kText = "Tap anywhere to continue";
    static constexpr double kCentreY = 566;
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

void install_credits_extras(Engine& engine) {
    Assets& assets = engine.assets();
    define_picture(assets, "spr_menu_title_credits", SpriteKind::logo, "Credits", 360, 80);
    define_picture(assets, "spr_menu_title_staytuned", SpriteKind::logo, "Stay Tuned!", 480, 160);
    define_picture(assets, "spr_menu_title_extras", SpriteKind::logo, "More Games", 360, 80);
    define_panel(assets, "spr_button_credits_twitter", "Twitter", 200, 52);
    define_panel(assets, "spr_button_credits_facebook", "Facebook", 200, 52);

    engine.text().add_font(kTitleFont, "DejaVuSerif-Bold.ttf", 20);
    define_picture(assets, "spr_credits_card", SpriteKind::picture, "",
                   static_cast<int>(kCreditsCard.w), static_cast<int>(kCreditsCard.h));

    engine.add_screen(kCreditsScreen, [](Engine& e) {
        e.create<Picture>("credits_card", "spr_credits_card", kCreditsCard.x + kCreditsCard.w / 2,
                          kCreditsCard.y + kCreditsCard.h / 2);
        e.create<CreditsTitle>();
        e.create<CreditsText>();
        social_button(e, "button_credits_twitter", "twitter", 270, 550);
        social_button(e, "button_credits_facebook", "facebook", 530, 550);
    });

    // A "more games" page: the studio's other apps.
    engine.add_screen(kExtrasScreen, [](Engine& e) {
        e.create<Picture>("menu_title_extras", "spr_menu_title_extras", 400, 50);
        create_teaser(e, 400, 178);
        const char* icons[] = {"brevanth", "quorvale", "zenthrop",
                               "lorimund", "pellucan", "vorlaine"};
        for (int i = 0; i < 6; ++i) create_store_icon(e, icons[i], 100 + 120 * i, 320);
        create_store_button(e, "brevanth", 270, 450);
        create_store_button(e, "gribbleton", 530, 450);
        create_back_button(e);
    });

    define_picture(assets, "spr_staytuned_backdrop", SpriteKind::picture, "", kScreenWidth,
                   kScreenHeight);

    engine.add_screen(kStayTunedScreen, [](Engine& e) {
        e.create<Picture>("staytuned_backdrop", "spr_staytuned_backdrop", kScreenWidth / 2.0,
                          kScreenHeight / 2.0);
        e.create<StayTunedTitle>();
        e.create<StayTunedHint>();
        create_head_player(e, kStayTunedPlayerX, kStayTunedHeadsY);
        create_head_pj(e, kStayTunedPjX, kStayTunedHeadsY);
    });
}

}  // namespace bw
