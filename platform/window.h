#pragma once
// The windowed game: a resizable, letterboxed window, 60 steps a second,
// mouse and touch presses, keys and text input. Sleeps when nothing changes.
#include <string>

namespace bw {

class Engine;

// Whether a real display can be opened. SDL quietly falls back to its
// offscreen driver when there is none; that counts as no display unless the
// player asked for it through SDL_VIDEODRIVER.
bool display_available();

// Returns the process exit status. Without a display it returns 1 after one
// line on standard error.
int run_window(Engine& engine);

}  // namespace bw
