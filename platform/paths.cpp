#include "platform/paths.h"

#include <SDL.h>
#include <stdlib.h>

#include <cstdlib>

namespace bw {

std::string executable_dir() {
    char* base = SDL_GetBasePath();
    if (!base) return ".";
    std::string dir = base;
    SDL_free(base);
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

std::string user_save_dir() {
#ifndef _WIN32
    // The XDG base-directory rules ignore an empty or relative XDG_DATA_HOME; SDL would take it as
    // it stands and make the save folder at the root of the file system or below the current one.
    if (const char* data_home = std::getenv("XDG_DATA_HOME"); data_home && data_home[0] != '/')
        ::unsetenv("XDG_DATA_HOME");
#endif
    char* pref = SDL_GetPrefPath("Vellmora", "Brindlewood");
    if (!pref) return "";
    std::string dir = pref;
    SDL_free(pref);
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

}  // namespace bw
