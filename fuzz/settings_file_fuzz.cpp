// Round trip of the settings store: whatever a file holds, writing what was read and reading
// that back gives the same sections, keys and values; and any texts set as names and values
// come back exactly.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/settings_file.h"

namespace {

struct Item {
    std::string section, key, value;
    bool operator==(const Item&) const = default;
};

std::vector<Item> contents(const bw::SettingsFile& store) {
    std::vector<Item> out;
    for (const auto& section : store.sections())
        for (const auto& entry : section.entries)
            out.push_back({section.name, entry.key, entry.raw});
    return out;
}

void check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    // The input as a file.
    const bw::SettingsFile read = bw::SettingsFile::parse(input);
    const std::string written = read.serialise();
    const bw::SettingsFile again = bw::SettingsFile::parse(written);
    check(contents(again) == contents(read));
    check(again.serialise() == written);

    // The input as texts: fields split at 0xFE bytes, taken three at a time.
    std::vector<std::string> fields(1);
    for (const char c : input) {
        if (static_cast<unsigned char>(c) == 0xFE)
            fields.emplace_back();
        else
            fields.back() += c;
    }
    bw::SettingsFile set;
    for (std::size_t i = 0; i + 2 < fields.size(); i += 3)
        set.set_text(fields[i], fields[i + 1], fields[i + 2]);
    const bw::SettingsFile back = bw::SettingsFile::parse(set.serialise());
    check(contents(back) == contents(set));
    return 0;
}
