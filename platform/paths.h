#pragma once
// Where the game's own files and the player's save live.
#include <string>

namespace bw {

// The folder of the running executable ("." when it cannot be told).
std::string executable_dir();

// The per-user folder for the save file, made if needed. On Linux
// $XDG_DATA_HOME/Vellmora/Brindlewood, or ~/.local/share/Vellmora/Brindlewood
// when XDG_DATA_HOME is unset, empty or not an absolute path; a HOME that is
// unset, empty or not an absolute path means there is no such folder. The
// process environment is read, never changed.
struct SaveDir {
    std::string dir;      // the folder to use; "" when the usual one cannot be used
    std::string usual;    // the folder it should be ("" when there is none)
    std::string problem;  // why `dir` is empty
};
SaveDir user_save_dir();

#if defined(__linux__) && !defined(__ANDROID__)
// The usual folder for these two variables (either may be null), "" for none.
std::string user_save_dir_for(const char* xdg_data_home, const char* home);
#endif

}  // namespace bw
