#pragma once
// The web addresses the game opens: the studio's two social pages and
// the store pages of its other apps. They live in the [links] section of the
// game's settings file; a missing file or key gives the built-in address,
// which the build takes from the shipped file (cmake/LinkTable.cmake).
#include <span>
#include <string>
#include <string_view>

namespace bw {

class Engine;

struct LinkSetting {
    const char* key;      // the key in section [links]
    const char* address;  // the built-in address: the shipped file's
};

inline constexpr const char* kLinksSection = "links";

// Every link setting, the social pages first.
std::span<const LinkSetting> link_settings();
// The address of a link setting; "" for a key that is not one.
std::string link_address(const Engine& engine, std::string_view key);
// Opens the page; nothing is reported and the screen stays.
void open_link(Engine& engine, std::string_view key);

}  // namespace bw
