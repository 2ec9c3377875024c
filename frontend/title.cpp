// The studio logo that opens the game, and the title screen after it.
#include "frontend/screens.h"
#include "frontend/widgets.h"
#include "platform/engine.h"
#include "runtime/store.h"

namespace bw {

namespace {

constexpr int kLogoSteps = 2 * kStepsPerSecond;
constexpr int kLogoSealSize = 520;  // its light fades out inside the square
constexpr int kCampusBackdrop = 9;
constexpr Pulse kTitlePulse{.lower = 0.9, .upper = 1.1};

// Holds the logo screen for two seconds; a tap skips it.
class LogoIntro : public Instance {
public:
    LogoIntro() : Instance("logo_intro") {}
    void on_create(Engine&) override { set_timer(kLogoSteps); }
    void on_timer(Engine& engine) override { engine.goto_screen(kTitleScreen); }
    void on_tap(Engine& engine) override { engine.goto_screen(kTitleScreen); }
    void art_soon(const Engine&, ArtList& art) const override { art.screen(kTitleScreen); }
};

class Title : public PulsingPicture {
public:
    Title() : PulsingPicture("title", "spr_title", 400, 250, kTitlePulse) {}

    void on_create(Engine& engine) override {
        engine.audio().stop_all();
        engine.audio().play_music("bgm_menu", true);
        pulse.grow = 0;
    }
    void on_tap(Engine& engine) override { engine.goto_screen(kMainMenu); }
    void art_soon(const Engine&, ArtList& art) const override { art.screen(kMainMenu); }
    // Its music starts with it: the logo before it has the track made.
    void art_shown(const Engine& engine, ArtList& art) const override {
        PulsingPicture::art_shown(engine, art);
        art.track("bgm_menu");
    }
    // Here the phone's back key leaves the game; everywhere else it restarts it.
    void on_key(Engine& engine, std::string_view key) override {
        if (is_back_key(key)) engine.end_game();
    }
    void on_draw(Engine& engine, DrawList& list) override {
        PulsingPicture::on_draw(engine, list);
        // A dark plate keeps the hint readable over any backdrop.
        const double before = list.alpha();
        list.set_alpha(0.55);
        list.round_rect(290, 482, 510, 518, rgb(0x000000), false);
        list.set_alpha(before);
        draw_caption(engine, list, 400, 500, "Tap anywhere to start");
    }
};

}  // namespace

void install_title(Engine& engine) {
    Assets& assets = engine.assets();
    define_picture(assets, "spr_title", SpriteKind::logo, "Brindlewood", 520, 200, 1,
                   kTitlePulse.largest());

    // The logo lies across a large seal drawn for it, in the middle of the night-blue wash.
    define_picture(assets, "spr_logo_seal", SpriteKind::picture, "", kLogoSealSize, kLogoSealSize);

    engine.add_screen(kLogoScreen, [](Engine& e) {
        e.create<Picture>("logo_seal", "spr_logo_seal", kScreenWidth / 2.0, kScreenHeight / 2.0);
        create_logo(e, kScreenWidth / 2.0, kScreenHeight / 2.0);
        e.create<LogoIntro>();
    });
    engine.add_screen(kTitleScreen, [](Engine& e) {
        e.set_backdrop(kCampusBackdrop);
        e.create<Title>();
    });
}

}  // namespace bw
