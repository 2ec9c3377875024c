// The settings file, as serialise() writes it:
//
//   [section]
//   key=value
//
// inih reads the key lines; section lines are read here (see read_line), as inih keeps only 49
// bytes of a section name and this store takes any text for a name. inih strips blanks around
// names and values, cuts a value at a ';' that follows a blank, splits a line at its first '=' or
// ':' and takes lines starting with ';', '#' or '[' for comments and sections, so every name and
// value is written in one of two forms:
//
//   - Plain, as it stands, when nothing in it can be misread: no control byte, no blank at
//     either end, no ';' or '#', not starting with '"' (and, for section and key names, no
//     '=', ':', '[' or ']'). So `player_name=Alex` and `gpa=3.5` read as they look, and a file
//     edited by hand in that form does too.
//   - Otherwise in double quotes, with \\ \" \n \r \t, and \xHH for the other control bytes and
//     for ; # = : [ ].
//
// Reading decodes a name or value that starts and ends with '"'; anything else is taken as it
// stands (an unknown escape is kept as written).
//
// Numbers are written in the shortest form that reads back exactly (37, 3.5, 1e+300). A value
// reads as a number only when the whole of it, trimmed, is a finite decimal number.
//
// A byte-order mark is skipped at the start of the file only (inih's own skipping is off: it
// would take one from a key name on the first line inih sees, which need not be the first line).
//
// A last line without a line break is read like any other, as a hand-edited file may end so.
// Lines that are not handed to inih at all, so that no part of them can pass for a key: a line
// holding a NUL byte, and a line longer than kMaxLine.
#include "platform/settings_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <ini.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace bw {

namespace {

constexpr std::size_t kMaxLine = std::size_t{16} << 20;
constexpr const char* kTemporarySuffix = ".tmp-XXXXXX";  // mkstemp's template

// inih's defaults cut lines at 200 bytes (the rest would be parsed as a line of its own) and
// join indented lines onto the key before them; neither suits values of any length and shape.
void configure_inih() {
    static const bool configured = [] {
        ini_use_stack = false;
        ini_allow_realloc = true;
        ini_max_line = static_cast<int>(2 * kMaxLine);
        ini_allow_multiline = false;
        ini_allow_bom = false;
        return true;
    }();
    (void)configured;
}

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool is_control(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7f;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
    return s;
}

enum class Kind { name, value };

bool is_plain(std::string_view text, Kind kind) {
    if (text.empty()) return true;
    if (text.front() == '"' || text.front() == ' ' || text.back() == ' ') return false;
    const std::string_view unsafe = kind == Kind::name ? ";#=:[]" : ";#";
    return std::none_of(text.begin(), text.end(), [&](char c) {
        return is_control(c) || unsafe.find(c) != std::string_view::npos;
    });
}

std::string encode(std::string_view text, Kind kind) {
    if (is_plain(text, kind)) return std::string(text);
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '"':
                out += "\\\"";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case ';':
            case '#':
            case '=':
            case ':':
            case '[':
            case ']':
                out += fmt::format("\\x{:02x}", static_cast<unsigned char>(c));
                break;
            default:
                if (is_control(c)) {
                    out += fmt::format("\\x{:02x}", static_cast<unsigned char>(c));
                } else {
                    out += c;
                }
        }
    }
    out += '"';
    return out;
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string decode(std::string_view text) {
    if (text.size() < 2 || text.front() != '"' || text.back() != '"') return std::string(text);
    const std::string_view body = text.substr(1, text.size() - 2);
    std::string out;
    out.reserve(body.size());
    for (std::size_t i = 0; i < body.size(); ++i) {
        if (body[i] != '\\' || i + 1 == body.size()) {
            out += body[i];
            continue;
        }
        const char e = body[i + 1];
        switch (e) {
            case '\\':
                out += '\\';
                break;
            case '"':
                out += '"';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'x': {
                const int hi = i + 2 < body.size() ? hex_digit(body[i + 2]) : -1;
                const int lo = i + 3 < body.size() ? hex_digit(body[i + 3]) : -1;
                if (hi < 0 || lo < 0) {
                    out += '\\';
                    continue;  // not an escape: keep the backslash, the rest follows as text
                }
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                break;
            }
            default:
                out += '\\';
                continue;
        }
        ++i;
    }
    return out;
}

// Feeds inih whole key lines only, and takes the section lines itself; see the top of the file
// for the lines inih never sees.
struct LineSource {
    std::string_view text;
    SettingsFile* store = nullptr;
    std::size_t pos = 0;
    bool mid_line = false;  // inih is growing its buffer for the rest of a long line
    std::string section;
};

char* read_line(char* buffer, int size, void* stream) {
    auto& src = *static_cast<LineSource*>(stream);
    if (size < 2) return nullptr;
    std::size_t end = src.text.find('\n', src.pos);
    while (!src.mid_line) {
        if (end == std::string_view::npos) return nullptr;
        const std::string_view line = src.text.substr(src.pos, end + 1 - src.pos);
        const std::string_view trimmed = trim(line);
        const bool usable = line.size() <= kMaxLine && line.find('\0') == std::string_view::npos;
        if (usable && !trimmed.starts_with('[')) break;
        if (usable) {
            // "[name]", anything after the ']' ignored; without a ']' the section stays as it was.
            const std::size_t close = trimmed.find(']');
            if (close != std::string_view::npos) {
                src.section = decode(trim(trimmed.substr(1, close - 1)));
            }
        }
        src.pos = end + 1;
        end = src.text.find('\n', src.pos);
    }
    const std::size_t n = std::min(end + 1 - src.pos, static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, src.text.data() + src.pos, n);
    buffer[n] = '\0';
    src.pos += n;
    src.mid_line = buffer[n - 1] != '\n';
    return buffer;
}

int on_pair(void* user, const char* /*inih's section*/, const char* name, const char* value) {
    auto& src = *static_cast<LineSource*>(user);
    if (name != nullptr && value != nullptr) {
        src.store->set_text(src.section, decode(name), decode(value));
    }
    return 1;
}

// The whole file, or "" when it is not a regular file of at most kMaxFileSize bytes. O_NONBLOCK
// keeps the open of a FIFO from waiting for a writer; fstat then turns it away.
std::string read_small_regular_file(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return {};
    std::string contents;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
        static_cast<std::size_t>(info.st_size) <= SettingsFile::kMaxFileSize) {
        // Read one byte past the limit, in case the file grew since fstat.
        contents.resize(SettingsFile::kMaxFileSize + 1);
        std::size_t got = 0;
        while (got < contents.size()) {
            const ssize_t n = ::read(fd, contents.data() + got, contents.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                got = 0;  // a failing read leaves nothing trustworthy
                break;
            }
            if (n == 0) break;
            got += static_cast<std::size_t>(n);
        }
        contents.resize(got > SettingsFile::kMaxFileSize ? 0 : got);
    }
    ::close(fd);
    return contents;
}

bool write_all(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Makes the rename itself durable; the new file is already complete, so failure here is no
// reason to report the save as failed.
void sync_folder_of(const std::string& path) {
    const auto slash = path.rfind('/');
    const std::string folder =
        slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

SettingsFile SettingsFile::load(const std::string& path) {
    return parse(read_small_regular_file(path));
}

SettingsFile SettingsFile::parse(std::string_view contents) {
    configure_inih();
    SettingsFile store;
    // Editors often leave the last line without a line break; it still counts.
    std::string terminated;
    if (!contents.empty() && contents.back() != '\n') {
        terminated.reserve(contents.size() + 1);
        terminated.append(contents).push_back('\n');
        contents = terminated;
    }
    LineSource source;
    source.text = contents;
    source.store = &store;
    if (contents.starts_with("\xef\xbb\xbf")) source.pos = 3;
    ini_parse_stream(read_line, &source, on_pair, &source);
    return store;
}

const SettingsFile::Entry* SettingsFile::find(std::string_view section,
                                              std::string_view key) const {
    const auto s = section_index_.find(section);
    if (s == section_index_.end()) return nullptr;
    const Index& keys = key_index_[s->second];
    const auto k = keys.find(key);
    return k == keys.end() ? nullptr : &sections_[s->second].entries[k->second];
}

std::string SettingsFile::get_text(std::string_view section, std::string_view key,
                                   const std::string& fallback) const {
    const Entry* e = find(section, key);
    return e ? e->raw : fallback;
}

double SettingsFile::get_number(std::string_view section, std::string_view key,
                                double fallback) const {
    const Entry* e = find(section, key);
    if (!e) return fallback;
    std::string_view s = trim(e->raw);
    // from_chars rather than strtod: the same result whatever the locale's decimal point.
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        if (!s.empty() && (s.front() == '+' || s.front() == '-')) return fallback;
    }
    double value = 0;
    const auto [end, error] =
        std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    if (error != std::errc{} || end != s.data() + s.size() || !std::isfinite(value)) {
        return fallback;
    }
    return value;
}

bool SettingsFile::has(std::string_view section, std::string_view key) const {
    return find(section, key) != nullptr;
}

void SettingsFile::set_text(std::string_view section, std::string_view key,
                            std::string_view value) {
    auto s = section_index_.find(section);
    if (s == section_index_.end()) {
        s = section_index_.emplace(std::string(section), sections_.size()).first;
        sections_.push_back(Section{std::string(section), {}});
        key_index_.emplace_back();
    }
    std::vector<Entry>& entries = sections_[s->second].entries;
    Index& keys = key_index_[s->second];
    if (const auto k = keys.find(key); k != keys.end()) {
        entries[k->second].raw = value;
        return;
    }
    keys.emplace(std::string(key), entries.size());
    entries.push_back(Entry{std::string(key), std::string(value)});
}

void SettingsFile::set_number(std::string_view section, std::string_view key, double value) {
    set_text(section, key, fmt::format("{}", value));
}

std::string SettingsFile::serialise() const {
    std::string out;
    for (const Section& section : sections_) {
        if (!out.empty()) out += '\n';
        out += '[' + encode(section.name, Kind::name) + "]\n";
        for (const Entry& e : section.entries) {
            out += encode(e.key, Kind::name) + '=' + encode(e.raw, Kind::value) + '\n';
        }
    }
    return out;
}

bool SettingsFile::save(const std::string& path, int* error) const {
    const std::string contents = serialise();
    // load() would take such a file for no file at all; the old one is worth more.
    if (contents.size() > kMaxFileSize) {
        if (error) *error = EFBIG;
        return false;
    }
    std::string temporary = path + kTemporarySuffix;
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        if (error) *error = errno;
        return false;
    }
    bool ok = write_all(fd, contents) && ::fsync(fd) == 0;
    int failure = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        failure = errno;
    }
    if (ok && std::rename(temporary.c_str(), path.c_str()) != 0) {
        ok = false;
        failure = errno;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        // A short write with no errno of its own (write returned 0) still needs a reason.
        if (error) *error = failure != 0 ? failure : EIO;
        return false;
    }
    sync_folder_of(path);
    return true;
}

void SettingsFile::remove_leftovers(const std::string& path, int min_age) {
    const auto slash = path.rfind('/');
    const std::string folder =
        slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    const std::string prefix =
        (slash == std::string::npos ? path : path.substr(slash + 1)) + ".tmp-";
    const std::size_t random_part = std::strlen(kTemporarySuffix) - std::strlen(".tmp-");
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.size() == prefix.size() + random_part && name.starts_with(prefix)) {
            stale.emplace_back(name);
        }
    }
    ::closedir(dir);
    // Only files: a folder of that name is none of our doing.
    const std::time_t before = std::time(nullptr) - min_age;
    for (const std::string& name : stale) {
        const std::string full = folder + '/' + name;
        struct stat info {};
        if (::lstat(full.c_str(), &info) == 0 && !S_ISDIR(info.st_mode) &&
            (min_age <= 0 || info.st_mtime <= before)) {
            ::unlink(full.c_str());
        }
    }
}

}  // namespace bw
