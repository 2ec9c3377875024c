#pragma once
// The settings-file store: sections of key = value pairs, as text or numbers.
//
// Reading never fails: a missing, unreadable, truncated or garbage file simply
// has fewer keys, and a read of an absent or unparseable key gives the
// caller's default. Only a regular file of at most kMaxFileSize bytes is read;
// anything else (a folder, a device, a FIFO, a larger file) reads as missing.
// Any text round-trips exactly, whatever it holds, section and key names too.
// Saving replaces the file atomically (temporary file in the same folder,
// flush, rename), so a failed write leaves the previous file whole. A store
// that would take more than kMaxFileSize bytes is not written at all, as it
// could not be read back.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace bw {

class SettingsFile {
public:
    static constexpr std::size_t kMaxFileSize = std::size_t{1} << 20;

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

    struct Entry {
        std::string key, raw;  // raw: the decoded text of the value
    };
    struct Section {
        std::string name;
        std::vector<Entry> entries;  // in the order first set
    };
    // Sections in the order first set.
    const std::vector<Section>& sections() const { return sections_; }

    std::string serialise() const;
    // Returns false when the file could not be written; the old file is then untouched, and
    // `error` (when given) holds the errno of the step that failed.
    bool save(const std::string& path, int* error = nullptr) const;
    // Removes what an interrupted save() of `path` left behind: its temporary files that are
    // untouched for `min_age` seconds. A caller that holds the folder (so that no other game can
    // be saving there) passes 0; one that cannot keeps kLeftoverAge, which leaves another game's
    // save in progress alone.
    static constexpr int kLeftoverAge = 10 * 60;
    static void remove_leftovers(const std::string& path, int min_age = kLeftoverAge);

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    using Index = std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>>;
    const Entry* find(std::string_view section, std::string_view key) const;
    std::vector<Section> sections_;
    Index section_index_;
    std::vector<Index> key_index_;  // one per section, by key
};

}  // namespace bw
