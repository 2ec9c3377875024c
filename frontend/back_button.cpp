// The back button that leads home to the main menu, shared by the extras, profiles and promotion
// screens; its own file, so that none of them depends on another for it.
#include "frontend/screens.h"
#include "frontend/widgets.h"
#include "platform/engine.h"
#include "runtime/scripts.h"

namespace bw {

namespace {

void go_back(Engine& engine) {
    call_ads(engine);
    engine.goto_screen(kMainMenu);
}

}  // namespace

void install_back_button(Engine& engine) {
    define_panel(engine.assets(), "spr_button_back", "Back", 140, 48);
}

void create_back_button(Engine& engine) {
    engine.create<Button>(ButtonSpec{.object = "button_back",
                                     .sprite = "spr_button_back",
                                     .x = 90,
                                     .y = 40,
                                     .sound = "sfx_girl_laugh",
                                     .action = go_back});
}

}  // namespace bw
