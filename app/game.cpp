/*
 * Runs the subsystem installers in a fixed order, runtime first, and takes the state-line fields
 * from the runtime alone.
 */
#include "app/game.h"

#include "frontend/frontend.h"
#include "platform/automation.h"
#include "runtime/runtime.h"
#include "story/story.h"

namespace bw {

void install_game(Engine& engine) {
    install_runtime(engine);
    install_frontend(engine);
    install_story(engine);
}

void add_game_state(Automation& automation) {
    add_runtime_state(automation);
}

}  // namespace bw
