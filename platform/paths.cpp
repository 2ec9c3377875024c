#include "platform/paths.h"

#include <SDL.h>

#if defined(__linux__) && !defined(__ANDROID__)
#include <unistd.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace bw {

namespace {

constexpr const char* kOrganisation = "Vellmora";
constexpr const char* kGame = "Brindlewood";

std::string without_trailing_slashes(std::string dir) {
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

}  // namespace

std::string executable_dir() {
    char* base = SDL_GetBasePath();
    if (!base) return ".";
    std::string dir = base;
    SDL_free(base);
    return without_trailing_slashes(dir);
}

#if defined(__linux__) && !defined(__ANDROID__)

std::string user_save_dir_for(const char* xdg_data_home, const char* home) {
    // The XDG base-directory rules ignore an empty or relative XDG_DATA_HOME, and a HOME that
    // is empty or relative names no home at all: taken as they stand they would put the save
    // at the root of the file system or below whatever folder the game was started from.
    std::string data;
    if (xdg_data_home && xdg_data_home[0] == '/')
        data = xdg_data_home;
    else if (home && home[0] == '/')
        data = without_trailing_slashes(home) + "/.local/share";
    else
        return {};
    return without_trailing_slashes(data) + "/" + kOrganisation + "/" + kGame;
}

SaveDir user_save_dir() {
    SaveDir out;
    out.usual = user_save_dir_for(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (out.usual.empty()) {
        out.problem = "there is no home folder (HOME is unset, empty or not an absolute path)";
        return out;
    }
    std::error_code ec;
    std::filesystem::create_directories(out.usual, ec);
    if (!std::filesystem::is_directory(out.usual)) {
        out.problem = "cannot make " + out.usual + (ec ? ": " + ec.message() : std::string());
        return out;
    }
    if (::access(out.usual.c_str(), W_OK | X_OK) != 0) {
        out.problem = "cannot write in " + out.usual;
        return out;
    }
    out.dir = out.usual;
    return out;
}

#else

SaveDir user_save_dir() {
    SaveDir out;
    char* pref = SDL_GetPrefPath(kOrganisation, kGame);
    if (!pref) {
        out.problem = std::string("no per-user folder: ") + SDL_GetError();
        return out;
    }
    out.usual = out.dir = without_trailing_slashes(pref);
    SDL_free(pref);
    return out;
}

#endif

}  // namespace bw
