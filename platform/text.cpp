/*
 * Opens fonts through SDL_ttf and turns text into pixel widths and wrapped lines, caching both. A
 * FontId is an index into faces_, and the default font is loaded by the constructor because
 * unknown ids and names fall back to it. lines() cuts text at "#", fills lines word by word using
 * width(), and passes a word that is too wide to fitting_prefix(), which guesses from advance()
 * and settles the cut with measure(). width() and lines() repair invalid UTF-8 first, since the
 * helpers step through characters without checking them.
 */
#include "platform/text.h"

#include <SDL_ttf.h>

#include <stdexcept>

#include "platform/utf8.h"

namespace bw {

// One font file at one size. It owns the TTF_Font pointers it holds and closes them when
// destroyed, so what native() and native_outline() hand out must not outlive the Text.
struct Text::Face {
    std::string name, path;
    int size = 0;
    TTF_Font* font = nullptr;
    // A face of its own per outline width: changing a face's outline throws
    // its glyph cache away.
    std::map<int, TTF_Font*> outlined;
    std::map<Uint32, int> advances;  // per code point, for estimating where a line breaks
    ~Face() {
        if (font) TTF_CloseFont(font);
        for (auto& [_, f] : outlined) TTF_CloseFont(f);
    }
};

namespace {

// Only short texts are worth keeping: captions, names, numbers.
constexpr std::size_t kCachedWidthBytes = 256;

TTF_Font* open_font(const std::string& path, int size) {
    TTF_Font* f = TTF_OpenFont(path.c_str(), size);
    if (!f) throw std::runtime_error("cannot open font " + path + ": " + TTF_GetError());
    return f;
}

bool continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Byte length of the (valid) UTF-8 character at s[i].
std::size_t char_len(std::string_view s, std::size_t i) {
    // Counting continuation bytes gives the right length only because the text is already valid;
    // the lead byte itself is never checked.
    std::size_t n = 1;
    while (i + n < s.size() && continuation(s[i + n])) ++n;
    return n;
}

// The start of the character before byte i.
std::size_t char_before(std::string_view s, std::size_t i) {
    // The step back happens inside the condition, so the body is empty. In "aé" (3 bytes) i = 3
    // passes the continuation byte at 2 and stops at the lead byte at 1.
    while (i > 0 && continuation(s[--i])) {
    }
    return i;
}

// Strips the length bits from the lead byte and appends six bits per continuation byte. For "é",
// C3 A9: 0x03 << 6 is 192, plus 0x29 (41) gives 233, U+00E9.
Uint32 code_point(std::string_view s, std::size_t i, std::size_t n) {
    auto b = [&](std::size_t k) {
        return static_cast<Uint32>(static_cast<unsigned char>(s[i + k]));
    };
    if (n == 1) return b(0);
    if (n == 2) return (b(0) & 0x1F) << 6 | (b(1) & 0x3F);
    if (n == 3) return (b(0) & 0x0F) << 12 | (b(1) & 0x3F) << 6 | (b(2) & 0x3F);
    return (b(0) & 0x07) << 18 | (b(1) & 0x3F) << 12 | (b(2) & 0x3F) << 6 | (b(3) & 0x3F);
}

}  // namespace

Text::Text(std::string fonts_dir) : dir_(std::move(fonts_dir)) {
    if (!TTF_WasInit() && TTF_Init() != 0)
        throw std::runtime_error(std::string("cannot start the font renderer: ") + TTF_GetError());
    add_font("default", "DejaVuSans.ttf", 16);
}

// Defined here because destroying the unique_ptrs needs the complete Face, which the header only
// declares.
Text::~Text() {
    faces_.clear();
}

FontId Text::add_font(const std::string& name, const std::string& file, int pixel_size) {
    auto face = std::make_unique<Face>();
    face->name = name;
    face->path = dir_ + "/" + file;
    face->size = pixel_size;
    // open_font() throws on failure, before the face is stored, so a failed call leaves faces_ and
    // the existing ids as they were.
    face->font = open_font(face->path, pixel_size);
    faces_.push_back(std::move(face));
    return static_cast<FontId>(faces_.size() - 1);
}

// With duplicate names the face added first wins.
FontId Text::font(std::string_view name) const {
    for (std::size_t i = 0; i < faces_.size(); ++i)
        if (faces_[i]->name == name) return static_cast<FontId>(i);
    return kDefaultFont;
}

void* Text::native(FontId id) {
    if (id < 0 || static_cast<std::size_t>(id) >= faces_.size()) id = kDefaultFont;
    return faces_[id]->font;
}

void* Text::native_outline(FontId id, int outline) {
    if (id < 0 || static_cast<std::size_t>(id) >= faces_.size()) id = kDefaultFont;
    Face& face = *faces_[id];
    auto it = face.outlined.find(outline);
    if (it == face.outlined.end()) {
        // A separate handle to the same file and size, so the outline setting never touches the
        // plain font that measure() uses.
        TTF_Font* f = open_font(face.path, face.size);
        TTF_SetFontOutline(f, outline);
        it = face.outlined.emplace(outline, f).first;
    }
    return it->second;
}

int Text::measure(FontId id, std::string_view utf8) {
    if (utf8.empty()) return 0;
    int w = 0, h = 0;
    // SDL_ttf wants a NUL-terminated string, which a string_view does not promise.
    std::string s(utf8);
    TTF_SizeUTF8(static_cast<TTF_Font*>(native(id)), s.c_str(), &w, &h);
    return w;
}

int Text::width(FontId id, std::string_view utf8) {
    if (utf8.empty()) return 0;
    // Recurses once at most, as the repaired text is valid. The cache is therefore keyed by the
    // repaired text.
    if (!is_valid_utf8(utf8)) return width(id, replace_invalid_utf8(utf8));
    if (utf8.size() > kCachedWidthBytes) return measure(id, utf8);
    if (auto it = widths_.find(std::tuple<FontId, std::string_view>(id, utf8)); it != widths_.end())
        return it->second;
    if (widths_.size() > 4096) widths_.clear();  // texts that show changing numbers
    int w = measure(id, utf8);
    widths_.emplace(std::tuple<FontId, std::string>(id, std::string(utf8)), w);
    return w;
}

int Text::advance(FontId id, std::string_view s, std::size_t i, std::size_t n) {
    if (id < 0 || static_cast<std::size_t>(id) >= faces_.size()) id = kDefaultFont;
    Face& face = *faces_[id];
    Uint32 cp = code_point(s, i, n);
    auto it = face.advances.find(cp);
    if (it != face.advances.end()) return it->second;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
    // A code point whose metrics cannot be read counts as 0 wide, and that is cached too. It only
    // skews the guess, as fitting_prefix() measures the real text afterwards.
    if (TTF_GlyphMetrics32(face.font, cp, &minx, &maxx, &miny, &maxy, &adv) != 0) adv = 0;
    return face.advances[cp] = adv;
}

int Text::line_height(FontId id) {
    return TTF_FontLineSkip(static_cast<TTF_Font*>(native(id)));
}

std::size_t Text::fitting_prefix(FontId id, std::string_view s, int max_width) {
    if (s.empty()) return 0;
    // Glyph advances give a close guess without measuring all of s; the exact
    // width (kerning and all) then moves the cut by a character or two.
    std::size_t k = 0;
    long sum = 0;
    // The guess includes the character that overflows. With 10 px advances and max_width 35 it
    // stops after four characters (40); measuring then steps back to three, and the forward loop
    // confirms that a fourth does not fit.
    while (k < s.size()) {
        std::size_t n = char_len(s, k);
        sum += advance(id, s, k, n);
        k += n;
        if (sum > max_width) break;
    }
    // The cut never goes below one whole character, even when that is wider than max_width. The
    // breaking loop in lines() relies on this to make progress.
    const std::size_t first = char_len(s, 0);
    while (k > first && measure(id, s.substr(0, k)) > max_width) k = char_before(s, k);
    while (k < s.size()) {
        std::size_t next = k + char_len(s, k);
        if (measure(id, s.substr(0, next)) > max_width) break;
        k = next;
    }
    return k;
}

// The returned reference points into cache_. Adding entries leaves it valid, but a later call that
// misses may clear the cache, so don't hold it across calls.
const std::vector<std::string>& Text::lines(FontId id, std::string_view raw, int wrap) {
    if (auto it = cache_.find(std::tuple<FontId, int, std::string_view>(id, wrap, raw));
        it != cache_.end())
        return it->second;
    if (cache_.size() > 8192) cache_.clear();  // texts that show changing numbers

    std::string valid;
    std::string_view utf8 = raw;
    if (!is_valid_utf8(raw)) {
        valid = replace_invalid_utf8(raw);
        utf8 = valid;
    }
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        // Each "#" ends a line, so "a##b" gives "a", "" and "b", and an empty text gives one empty
        // line.
        std::size_t hash = utf8.find('#', start);
        std::string_view para = utf8.substr(
            start, hash == std::string_view::npos ? std::string_view::npos : hash - start);
        if (wrap < 0) {
            out.emplace_back(para);
        } else {
            // The line being filled stays within the wrap width, so every
            // measure below costs about one line, never the whole text.
            std::string line;
            std::size_t i = 0;
            // i may equal the size after a trailing space, which yields one last empty word. Empty
            // words keep repeated spaces inside a line, while spaces at the start of a paragraph
            // vanish because line is still empty.
            while (i <= para.size()) {
                std::size_t sp = para.find(' ', i);
                std::string_view word =
                    para.substr(i, sp == std::string_view::npos ? std::string_view::npos : sp - i);
                std::string_view rest;
                if (line.empty()) {
                    rest = word;
                } else if (width(id, line + " " + std::string(word)) <= wrap) {
                    line += ' ';
                    line += word;
                } else {
                    // The space at the break is dropped: the full line goes out without it and the
                    // word starts the next one.
                    out.push_back(std::move(line));
                    line.clear();
                    rest = word;
                }
                // A word wider than the box is broken between characters.
                while (!rest.empty()) {
                    std::size_t cut = fitting_prefix(id, rest, wrap);
                    if (cut >= rest.size()) {
                        // The last piece stays in line instead of being pushed, so the next word
                        // can still join it.
                        line = std::string(rest);
                        break;
                    }
                    out.emplace_back(rest.substr(0, cut));
                    rest.remove_prefix(cut);
                }
                if (sp == std::string_view::npos) break;
                i = sp + 1;
            }
            out.push_back(std::move(line));
        }
        if (hash == std::string_view::npos) break;
        start = hash + 1;
    }
    // The key is the raw text, not the repaired one, so the lookup at the top finds invalid text
    // again without repairing it.
    return cache_.emplace(std::make_tuple(id, wrap, std::string(raw)), std::move(out))
        .first->second;
}

}  // namespace bw
