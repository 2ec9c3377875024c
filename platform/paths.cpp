#include "platform/paths.h"

#include <SDL.h>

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
    char* pref = SDL_GetPrefPath("Vellmora", "Brindlewood");
    if (!pref) return "";
    std::string dir = pref;
    SDL_free(pref);
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

}  // namespace bw
