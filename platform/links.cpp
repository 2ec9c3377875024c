#include "platform/links.h"

#include <SDL.h>

namespace bw {

namespace {

// Only secure web pages, whole: a link must never become a way to start other programs, and a
// blank or control character could let a handler read the address as more than one argument.
// Printable ASCII only, since Unicode has blanks and controls of its own (U+0085, U+00A0,
// U+2028, U+202E, U+FEFF) and bytes that are not UTF-8 mean whatever the handler makes of them.
bool is_safe_address(std::string_view url) {
    constexpr std::string_view scheme = "https://";
    if (!url.starts_with(scheme)) return false;
    for (const char c : url) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x21 || u > 0x7E) return false;
    }
    std::string_view authority = url.substr(scheme.size());
    authority = authority.substr(0, authority.find_first_of("/?#"));
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) {
        authority.remove_prefix(at + 1);
    }
    const std::string_view host = authority.starts_with('[')
                                      ? authority.substr(0, authority.find(']') + 1)
                                      : authority.substr(0, authority.find(':'));
    return !host.empty() && host != "[]";
}

}  // namespace

void Links::open(const std::string& url) {
    if (!is_safe_address(url)) return;
    recent_.push_back(url);
    all_.push_back(url);
    if (!headless_) SDL_OpenURL(url.c_str());
}

std::vector<std::string> Links::take_opened() {
    std::vector<std::string> out;
    out.swap(recent_);
    return out;
}

}  // namespace bw
