#pragma once
// The windowed game: a resizable, letterboxed window, 60 steps a second,
// mouse and touch presses, keys and text input. Sleeps when nothing changes.
#include <string>

namespace bw {

class Engine;

// Returns the process exit status. Without a display it returns 1 after one
// line on standard error.
int run_window(Engine& engine);

}  // namespace bw
