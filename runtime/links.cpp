#include "runtime/links.h"

#include "platform/engine.h"

namespace bw {

namespace {

// The shipped settings file's addresses, so that a missing file or key opens the same page.
constexpr LinkSetting kLinks[] = {
#include "runtime/link_table.inc"
};

}  // namespace

std::span<const LinkSetting> link_settings() {
    return kLinks;
}

std::string link_address(const Engine& engine, std::string_view key) {
    for (const LinkSetting& link : kLinks)
        if (key == link.key) return engine.config().get_text(kLinksSection, key, link.address);
    return {};
}

void open_link(Engine& engine, std::string_view key) {
    // Links::open refuses anything but https, so an edited settings file
    // cannot make a button start some other program.
    const std::string address = link_address(engine, key);
    if (!address.empty()) engine.links().open(address);
}

}  // namespace bw
