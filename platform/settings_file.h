#pragma once
// The settings-file store: sections of key = value pairs, as text or numbers.
//
// Reading never fails: a missing, unreadable, truncated or garbage file simply
// has fewer keys, and a read of an absent or unparseable key gives the
// caller's default. Any text value round-trips exactly, whatever it holds.
// Saving replaces the file atomically (temporary file in the same folder,
// flush, rename), so a failed write leaves the previous file whole.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bw {

class SettingsFile {
public:
    // Reads the file; a file that cannot be read gives an empty store.
    static SettingsFile load(const std::string& path);
    static SettingsFile parse(std::string_view contents);

    std::string get_text(std::string_view section, std::string_view key,
                         const std::string& fallback) const;
    // Only a finite number in the whole value counts; anything else gives the default.
    double get_number(std::string_view section, std::string_view key, double fallback) const;
    bool has(std::string_view section, std::string_view key) const;

    // Keys keep the order they were first set in.
    void set_text(std::string_view section, std::string_view key, std::string_view value);
    void set_number(std::string_view section, std::string_view key, double value);

    std::string serialise() const;
    // Returns false when the file could not be written; the old file is then untouched.
    bool save(const std::string& path) const;

private:
    struct Entry {
        std::string section, key, raw;  // raw: the decoded text of the value
    };
    const Entry* find(std::string_view section, std::string_view key) const;
    std::vector<Entry> entries_;
};

}  // namespace bw
