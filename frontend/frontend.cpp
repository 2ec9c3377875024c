#include "frontend/frontend.h"

#include "frontend/screens.h"
#include "platform/engine.h"

namespace bw {

namespace {

// Declared by the runtime as a rule; declared here too so the front end
// never plays a sound the catalogue lacks.
void declare_sounds(Assets& assets) {
    if (!assets.sound("bgm_menu"))
        assets.define_sound("bgm_menu", SoundSpec{.music = true, .seconds = 8, .tempo = 96});
    if (!assets.sound("sfx_button")) assets.define_sound("sfx_button", SoundSpec{.seconds = 0.15});
    if (!assets.sound("sfx_girl_laugh"))
        assets.define_sound("sfx_girl_laugh", SoundSpec{.seconds = 1.2, .voice = 2});
}

}  // namespace

void install_frontend(Engine& engine) {
    declare_sounds(engine.assets());
    install_heads(engine);
    install_back_button(engine);
    install_title(engine);
    install_main_menu(engine);
    install_credits_extras(engine);
    install_profiles(engine);
    install_promotions(engine);

    // store.master_volume starts at 1 on every start and restart; the gain
    // must agree with it, also after a restart from a silenced game.
    engine.add_game_start([](Engine& e) { e.audio().set_master_gain(1); });
    engine.set_first_screen(kLogoScreen);
}

}  // namespace bw
