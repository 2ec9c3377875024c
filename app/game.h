#pragma once
// Puts the whole game together in an engine: runtime, front end and story.
#include <string>

#include "platform/engine.h"

namespace bw {

class Automation;

void install_game(Engine& engine);
// The state-line fields of every subsystem.
void add_game_state(Automation& automation);

}  // namespace bw
