// The link settings: the shipped file and the built-in addresses agree, and an
// edited file changes what a button opens, but never to anything but https.
#include "runtime/links.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "platform/engine.h"
#include "platform/settings_file.h"
#include "tests/support/automation_harness.h"

namespace bw::test {
namespace {

// Follows link addresses from the built-in table and the settings file to the record of opened
// pages. The first two tests walk the table from link_settings(), comparing it with the shipped
// file and checking the form of its addresses. The last writes small settings files and opens a
// link through an engine that loads them.
TEST(LinkSettings, TheShippedFileHoldsTheBuiltInAddresses) {
    const SettingsFile shipped = SettingsFile::load(BRINDLEWOOD_SOURCE_DIR "/config/settings.ini");
    for (const LinkSetting& link : link_settings()) {
        EXPECT_TRUE(shipped.has(kLinksSection, link.key)) << link.key;
        EXPECT_EQ(shipped.get_text(kLinksSection, link.key, ""), link.address) << link.key;
    }
}

TEST(LinkSettings, StorePagesAreSecureDetailsPagesWithTheirOwnIds) {
    const std::string prefix = "https://";
    const std::string path = "/store/apps/details?id=";
    std::set<std::string> ids;
    for (const LinkSetting& link : link_settings()) {
        const std::string address = link.address;
        EXPECT_EQ(address.rfind(prefix, 0), 0u) << address;
        // These two are no store pages, so the https prefix is the only rule they share with the
        // rest.
        if (std::string(link.key) == "twitter" || std::string(link.key) == "facebook") continue;
        const auto at = address.find(path);
        ASSERT_NE(at, std::string::npos) << address;
        // The search starts at index 8, just past the prefix, so the first slash after the host
        // must begin the store path.
        EXPECT_EQ(address.find('/', prefix.size()), at) << address;  // right after the host
        const std::string id = address.substr(at + path.size());
        EXPECT_EQ(id, std::string("com.vellmora.") + link.key) << address;
        ids.insert(id);
    }
    // The set drops duplicates, so this count also changes when a store link is added or removed.
    EXPECT_EQ(ids.size(), 10u);
}

struct EditedCase {
    // The line may edit another key than the one opened, as the facebook case does to show that
    // twitter keeps its address.
    std::string file_line;  // under [links]
    std::vector<std::string> opened;
};

TEST(LinkSettings, AnEditedFileChangesThePageButOnlyHttpsOpens) {
    const std::string fonts = BRINDLEWOOD_BUILD_DIR "/fonts";
    const std::string builtin =
        link_address(Engine(EngineOptions{.fonts_dir = fonts, .config_path = ""}), "twitter");
    const EditedCase cases[] = {
        {"twitter=https://example.org/studio", {"https://example.org/studio"}},
        {"twitter=file:///etc/passwd", {}},
        {"facebook=https://example.org/other", {builtin}},
    };
    for (const EditedCase& c : cases) {
        const std::string path = fresh_dir() + "/settings.ini";
        // The stream is a temporary, so the file is flushed and closed at the semicolon, before
        // the engine below loads it.
        std::ofstream(path) << "[links]\n" << c.file_line << "\n";
        Engine engine(EngineOptions{.fonts_dir = fonts, .config_path = path});
        open_link(engine, "twitter");
        EXPECT_EQ(engine.links().all_opened(), c.opened) << c.file_line;
    }
}

}  // namespace
}  // namespace bw::test
