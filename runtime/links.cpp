#include "runtime/links.h"

#include <array>

#include "platform/engine.h"

namespace bw {

namespace {

constexpr std::array<LinkSetting, 12> kLinks{{
    {"twitter", "https://twitter.com/vellmorastudio"},
    {"facebook", "https://www.facebook.com/vellmorastudio"},
    {"kelvoran", "https://play.google.com/store/apps/details?id=com.vellmora.kelvoran"},
    {"tamsiver", "https://play.google.com/store/apps/details?id=com.vellmora.tamsiver"},
    {"ondralis", "https://play.google.com/store/apps/details?id=com.vellmora.ondralis"},
    {"brevanth", "https://play.google.com/store/apps/details?id=com.vellmora.brevanth"},
    {"gribbleton", "https://play.google.com/store/apps/details?id=com.vellmora.gribbleton"},
    {"quorvale", "https://play.google.com/store/apps/details?id=com.vellmora.quorvale"},
    {"zenthrop", "https://play.google.com/store/apps/details?id=com.vellmora.zenthrop"},
    {"lorimund", "https://play.google.com/store/apps/details?id=com.vellmora.lorimund"},
    {"pellucan", "https://play.google.com/store/apps/details?id=com.vellmora.pellucan"},
    {"vorlaine", "https://play.google.com/store/apps/details?id=com.vellmora.vorlaine"},
}};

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
