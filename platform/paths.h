#pragma once
// Where the game's own files and the player's save live.
#include <string>

namespace bw {

// The folder of the running executable ("." when it cannot be told).
std::string executable_dir();
// The per-user folder for the save file, created if needed; "" when there is none.
// On Linux $XDG_DATA_HOME/Vellmora/Brindlewood, or ~/.local/share/... when
// XDG_DATA_HOME is unset, empty or not an absolute path.
std::string user_save_dir();

}  // namespace bw
