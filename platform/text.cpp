#include "platform/text.h"

#include <SDL_ttf.h>

#include <stdexcept>

namespace bw {

struct Text::Face {
    std::string name;
    TTF_Font* font = nullptr;
    ~Face() {
        if (font) TTF_CloseFont(font);
    }
};

namespace {

TTF_Font* open_font(const std::string& path, int size) {
    TTF_Font* f = TTF_OpenFont(path.c_str(), size);
    if (!f) throw std::runtime_error("cannot open font " + path + ": " + TTF_GetError());
    return f;
}

// Byte length of the UTF-8 character at s[i].
std::size_t char_len(std::string_view s, std::size_t i) {
    auto c = static_cast<unsigned char>(s[i]);
    std::size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    return std::min(n, s.size() - i);
}

}  // namespace

Text::Text(std::string fonts_dir) : dir_(std::move(fonts_dir)) {
    if (!TTF_WasInit() && TTF_Init() != 0)
        throw std::runtime_error(std::string("cannot start the font renderer: ") + TTF_GetError());
    add_font("default", "DejaVuSans.ttf", 16);
}

Text::~Text() {
    faces_.clear();
}

FontId Text::add_font(const std::string& name, const std::string& file, int pixel_size) {
    auto face = std::make_unique<Face>();
    face->name = name;
    face->font = open_font(dir_ + "/" + file, pixel_size);
    faces_.push_back(std::move(face));
    return static_cast<FontId>(faces_.size() - 1);
}

FontId Text::font(std::string_view name) const {
    for (std::size_t i = 0; i < faces_.size(); ++i)
        if (faces_[i]->name == name) return static_cast<FontId>(i);
    return kDefaultFont;
}

void* Text::native(FontId id) {
    if (id < 0 || static_cast<std::size_t>(id) >= faces_.size()) id = kDefaultFont;
    return faces_[id]->font;
}

int Text::width(FontId id, std::string_view utf8) {
    if (utf8.empty()) return 0;
    int w = 0, h = 0;
    std::string s(utf8);
    TTF_SizeUTF8(static_cast<TTF_Font*>(native(id)), s.c_str(), &w, &h);
    return w;
}

int Text::line_height(FontId id) {
    return TTF_FontLineSkip(static_cast<TTF_Font*>(native(id)));
}

const std::vector<std::string>& Text::lines(FontId id, std::string_view utf8, int wrap) {
    auto key = std::make_tuple(id, wrap, std::string(utf8));
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    if (cache_.size() > 8192) cache_.clear();  // texts that show changing numbers

    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        std::size_t hash = utf8.find('#', start);
        std::string_view para = utf8.substr(
            start, hash == std::string_view::npos ? std::string_view::npos : hash - start);
        if (wrap < 0) {
            out.emplace_back(para);
        } else {
            std::string line;
            std::size_t i = 0;
            while (i <= para.size()) {
                std::size_t sp = para.find(' ', i);
                std::string_view word =
                    para.substr(i, sp == std::string_view::npos ? std::string_view::npos : sp - i);
                std::string candidate =
                    line.empty() ? std::string(word) : line + " " + std::string(word);
                if (line.empty() || width(id, candidate) <= wrap) {
                    line = std::move(candidate);
                } else {
                    out.push_back(std::move(line));
                    line = std::string(word);
                }
                // A word wider than the box is broken between characters.
                while (width(id, line) > wrap && line.size() > 1) {
                    std::size_t cut = 0, k = 0;
                    while (k < line.size()) {
                        std::size_t n = char_len(line, k);
                        if (cut > 0 && width(id, std::string_view(line).substr(0, k + n)) > wrap)
                            break;
                        k += n;
                        cut = k;
                    }
                    if (cut >= line.size()) break;
                    out.push_back(line.substr(0, cut));
                    line.erase(0, cut);
                }
                if (sp == std::string_view::npos) break;
                i = sp + 1;
            }
            out.push_back(std::move(line));
        }
        if (hash == std::string_view::npos) break;
        start = hash + 1;
    }
    return cache_.emplace(std::move(key), std::move(out)).first->second;
}

}  // namespace bw
