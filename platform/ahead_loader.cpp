/*
 * Starts a loader's thread and reports a failed start, neither depending on the type of thing
 * made.
 */
#include "platform/ahead_loader.h"

#include <cstdio>

namespace bw {

std::thread own_thread(std::function<void()> run) {
    return std::thread(std::move(run));
}

void say_made_as_needed(const std::string& what, const std::exception& why) {
    std::fprintf(stderr, "brindlewood: %s are made as needed only: %s\n", what.c_str(), why.what());
}

}  // namespace bw
