#include "platform/links.h"

#include <SDL.h>

namespace bw {

void Links::open(const std::string& url) {
    // Only secure web pages: a link must never become a way to start other programs.
    if (url.rfind("https://", 0) != 0) return;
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
