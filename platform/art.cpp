#include "platform/art.h"

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>

#include "platform/engine.h"

namespace bw {

namespace {

namespace fs = std::filesystem;

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

struct FontClose {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
using Font = std::unique_ptr<TTF_Font, FontClose>;

// A side below 1 is raised to 1. The result is null when SDL cannot allocate, so callers test it.
Surface blank(int w, int h) {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32,
                                             SDL_PIXELFORMAT_RGBA32));
    // Zero clears alpha too, so parts that no picture covers stay transparent.
    if (s) SDL_FillRect(s.get(), nullptr, 0);
    return s;
}

// Takes over raw and frees it even when the conversion fails. Null passes through, so a loader's
// result can be handed in unchecked.
Surface rgba(SDL_Surface* raw) {
    if (!raw) return nullptr;
    Surface s(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0));
    SDL_FreeSurface(raw);
    return s;
}

// Copies a picture into a w × h box at (x, 0) of target. The SVG loader rounds
// a scaled size up, so a pixel too many is cut off; other sizes are scaled.
void place(SDL_Surface* picture, SDL_Surface* target, int x, int w, int h) {
    // Copies alpha as it is. Blending onto the cleared target would darken half-transparent edges.
    SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
    SDL_Rect dst{x, 0, w, h};
    // For a 100-wide box, a 101-wide picture loses its last column and keeps its pixels sharp,
    // while a 130-wide one is scaled. Both sides must be within one pixel to skip scaling.
    if (std::abs(picture->w - w) <= 1 && std::abs(picture->h - h) <= 1) {
        SDL_Rect src{0, 0, std::min(w, picture->w), std::min(h, picture->h)};
        SDL_BlitSurface(picture, &src, target, &dst);
    } else {
        SDL_BlitScaled(picture, nullptr, target, &dst);
    }
}

// The surface may differ slightly from w × h, so callers still fit it to the exact size.
Surface render_svg(const std::string& path, int w, int h, std::string& error) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) {
        error = "cannot read art file " + path + ": " + SDL_GetError();
        return nullptr;
    }
    // The loader leaves the stream open, so it is closed here on success and failure alike.
    Surface s = rgba(IMG_LoadSizedSVG_RW(rw, w, h));
    SDL_RWclose(rw);
    if (!s) error = "cannot draw art file " + path + ": " + IMG_GetError();
    return s;
}

// Wider than int because a PNG side is a 32-bit field and can exceed int's range.
struct Size {
    long long w = 0, h = 0;
};

// The size a PNG declares in its header (the IHDR chunk that must come first), read without
// decoding the picture, so that a huge one is turned away before it costs any memory.
std::optional<Size> png_header_size(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char b[24] = {};
    // The first 24 bytes hold the signature (0 to 7), the chunk length (8 to 11), the chunk type
    // (12 to 15), the width (16 to 19) and the height (20 to 23). A shorter file fails the read
    // and counts as no PNG.
    if (!in.read(reinterpret_cast<char*>(b), sizeof b)) return std::nullopt;
    if (std::memcmp(b, "\x89PNG\r\n\x1a\n", 8) != 0 || std::memcmp(b + 12, "IHDR", 4) != 0)
        return std::nullopt;
    // The top byte is widened before its shift, since 0x80 or more shifted by 24 does not fit an
    // int. Bytes 00 00 03 20 give 3 × 256 + 32 = 800.
    const auto big_endian = [&](int at) {
        return (static_cast<long long>(b[at]) << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) |
               b[at + 3];
    };
    return Size{big_endian(16), big_endian(20)};
}

// The largest replacement picture read for something drawn at w × h.
Size largest_replacement(int w, int h) {
    return {static_cast<long long>(w) * kMaxReplacementScale,
            static_cast<long long>(h) * kMaxReplacementScale};
}

// A replacement picture whose header is no PNG header, or declares more pixels than `largest`
// either way, is refused undecoded.
Surface read_png(const std::string& path, Size largest, std::string& error) {
    const std::optional<Size> size = png_header_size(path);
    if (!size) {
        error = "art file " + path + " is not a PNG picture";
        return nullptr;
    }
    // The limit itself is allowed, and one side over it is enough to refuse: against 256 × 256, a
    // 257 × 10 picture is turned away.
    if (size->w > largest.w || size->h > largest.h) {
        error = fmt::format("art file {} is {} x {} pixels, more than the {} x {} the game can use",
                            path, size->w, size->h, largest.w, largest.h);
        return nullptr;
    }
    // Broken data behind a good header gets this far and fails in the decoder.
    Surface s = rgba(IMG_Load(path.c_str()));
    if (!s) error = "cannot read art file " + path + ": " + IMG_GetError();
    return s;
}

// A surface's pixels as plain bytes, row after row.
Pixels pixels_of(const SDL_Surface* s) {
    Pixels p{s->w, s->h, {}};
    p.rgba.resize(static_cast<std::size_t>(s->w) * s->h * 4);
    for (int y = 0; y < s->h; ++y)
        std::memcpy(p.rgba.data() + static_cast<std::size_t>(y) * s->w * 4,
                    static_cast<const Uint8*>(s->pixels) + y * s->pitch,
                    static_cast<std::size_t>(s->w) * 4);
    return p;
}

// A w × h piece of a kept picture, from column x0, as a new surface: copied byte for byte, so
// that the kept picture is only ever read (by the renderer's thread and the loader's alike).
Surface surface_of(const Pixels& p, int x0, int w, int h, std::string& error) {
    Surface s = blank(w, h);
    if (!s) {
        error = SDL_GetError();
        return nullptr;
    }
    for (int y = 0; y < std::min(h, p.h); ++y)
        std::memcpy(static_cast<Uint8*>(s->pixels) + y * s->pitch,
                    p.rgba.data() + (static_cast<std::size_t>(y) * p.w + x0) * 4,
                    static_cast<std::size_t>(std::clamp(p.w - x0, 0, w)) * 4);
    return s;
}

// A picture of any size fitted to the screen.
Surface fitted_backdrop(Surface picture) {
    if (!picture || (picture->w == kScreenWidth && picture->h == kScreenHeight)) return picture;
    Surface exact = blank(kScreenWidth, kScreenHeight);
    if (exact) place(picture.get(), exact.get(), 0, kScreenWidth, kScreenHeight);
    return exact;
}

// A strip of `frames` sub-images of any width fitted to the size the sprite's pictures are made
// at, side by side, each sub-image scaled into its own box.
Surface fitted_strip(SDL_Surface* strip, const SpriteSpec& spec, int frames) {
    const int w = drawn_width(spec), h = drawn_height(spec);
    Surface out = blank(w * frames, h);
    if (!out) return nullptr;
    const int fw = strip->w / frames;
    SDL_SetSurfaceBlendMode(strip, SDL_BLENDMODE_NONE);
    for (int sub = 0; sub < frames; ++sub) {
        SDL_Rect src{sub * fw, 0, fw, strip->h}, dst{sub * w, 0, w, h};
        SDL_BlitScaled(strip, &src, out.get(), &dst);
    }
    return out;
}

// Opens a face at the largest size up to `size` whose text fits max_w.
Font fitting_font(const std::string& file, int size, const std::string& text, double max_w) {
    // Text width grows roughly in step with size, so one correction is enough: size 22 giving 200
    // pixels where 150 fit becomes 22 × 150 / 200 = 16. The floor of 6 wins over max_w, so a very
    // long label can still overrun. If measuring fails, the first face is kept.
    Font f(TTF_OpenFont(file.c_str(), size));
    int tw = 0, th = 0;
    if (!f || TTF_SizeUTF8(f.get(), text.c_str(), &tw, &th) != 0 || tw <= max_w) return f;
    const int smaller = std::max(6, static_cast<int>(size * max_w / tw));
    return Font(TTF_OpenFont(file.c_str(), smaller));
}

// Takes over text and frees it after the blit. A null from a failed render is skipped, so that one
// layer is missing and the others are still drawn.
void blit_text(SDL_Surface* text, SDL_Surface* target, int x, int y, Uint8 alpha) {
    if (!text) return;
    SDL_SetSurfaceBlendMode(text, SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceAlphaMod(text, alpha);
    SDL_Rect dst{x, y, text->w, text->h};
    SDL_BlitSurface(text, nullptr, target, &dst);
    SDL_FreeSurface(text);
}

// Letters a label centred in the sub-image at x0: panels in the sans face
// with a soft shadow, logos large in the serif face with a dark outline.
// A picture made larger or smaller than the sprite's own size (SpriteSpec::drawn_scale) is
// lettered to the same proportions.
void letter(SDL_Surface* target, int x0, const SpriteSpec& spec, const std::string& label,
            const std::string& fonts_dir) {
    const bool logo = spec.kind == SpriteKind::logo;
    const std::string file = fonts_dir + (logo ? "/DejaVuSerif-Bold.ttf" : "/DejaVuSans-Bold.ttf");
    const double k = static_cast<double>(target->h) / spec.h;
    const double w = spec.w * k, h = spec.h * k;
    const double cx = w * spec.label_x;
    const double room = 2 * std::min(cx, w - cx);
    const double max_w = logo ? room * 0.76 : room - 28.0 * k;
    const int size = logo ? static_cast<int>(h * spec.label_h)
                          : std::min(static_cast<int>(22 * k), static_cast<int>(h * 0.42));
    Font font = fitting_font(file, std::max(6, size), label, max_w);
    if (!font) return;
    const SDL_Color ink{0x2E, 0x24, 0x30, 255};
    const SDL_Color fill = logo ? SDL_Color{0xFF, 0xF4, 0xDC, 255} : SDL_Color{255, 255, 255, 255};
    int tw = 0, th = 0;
    TTF_SizeUTF8(font.get(), label.c_str(), &tw, &th);
    const double cy = logo ? h * spec.label_y : h / 2.0;
    const int x = x0 + static_cast<int>(std::lround(cx - tw / 2.0));
    const int y = static_cast<int>(std::lround(cy - th / 2.0));
    const int pt = TTF_FontHeight(font.get());
    const int shadow = std::max(1, pt / 24);
    if (logo) {
        const int outline = std::max(1, pt / 16);
        blit_text(TTF_RenderUTF8_Blended(font.get(), label.c_str(), ink), target, x + shadow,
                  y + shadow * 2, 110);
        TTF_SetFontOutline(font.get(), outline);
        blit_text(TTF_RenderUTF8_Blended(font.get(), label.c_str(), ink), target, x - outline,
                  y - outline, 255);
        TTF_SetFontOutline(font.get(), 0);
    } else {
        blit_text(TTF_RenderUTF8_Blended(font.get(), label.c_str(), ink), target, x + shadow,
                  y + shadow, 130);
    }
    blit_text(TTF_RenderUTF8_Blended(font.get(), label.c_str(), fill), target, x, y, 255);
}

std::string sprites_dir(const std::string& dir) {
    return dir + "/sprites/";
}

// Problems with one file: missing, unreadable or not of its format.
std::string file_problem(const std::string& path, bool png) {
    // The error_code overload does not throw. A path that cannot be examined, or that names a
    // folder, is reported as missing.
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return "missing art file " + path;
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return "cannot read art file " + path + ": " + SDL_GetError();
    const bool ok = png ? IMG_isPNG(rw) : IMG_isSVG(rw);
    SDL_RWclose(rw);
    if (!ok) return "art file " + path + (png ? " is not a PNG picture" : " is not an SVG picture");
    return {};
}

}  // namespace

// The list is never empty, which draw_sub_image relies on when it indexes it. Names in `from` win
// over the sprite's own files. A one-frame sprite uses NAME.svg unless a folder NAME exists, in
// which case it uses NAME/0.svg.
std::vector<std::string> sprite_files(const Assets& assets, const std::string& name) {
    const SpriteSpec& spec = assets.sprite(name);
    const std::string dir = sprites_dir(assets.art_dir());
    std::vector<std::string> files;
    if (!spec.from.empty()) {
        for (const std::string& source : spec.from) files.push_back(dir + source + ".svg");
        return files;
    }
    std::error_code ec;
    if (spec.frames <= 1 && !fs::is_directory(dir + name, ec)) return {dir + name + ".svg"};
    for (int i = 0; i < std::max(1, spec.frames); ++i)
        files.push_back(dir + name + "/" + std::to_string(i) + ".svg");
    return files;
}

std::string backdrop_file(const Assets& assets, int number) {
    return assets.art_dir() + "/backgrounds/bg_" + std::to_string(number) + ".svg";
}

// Only existence is tested, so a damaged PNG is still chosen and its error reported, with no fall
// back to the SVG.
std::string replacement_sprite(const Assets& assets, const std::string& name) {
    // Without this return an empty folder would give /sprites/NAME.png, a path at the file
    // system's root.
    if (assets.replacement_dir().empty()) return {};
    std::string path = sprites_dir(assets.replacement_dir()) + name + ".png";
    std::error_code ec;
    return fs::exists(path, ec) ? path : std::string();
}

std::string replacement_backdrop(const Assets& assets, int number) {
    if (assets.replacement_dir().empty()) return {};
    std::string path =
        assets.replacement_dir() + "/backgrounds/bg_" + std::to_string(number) + ".png";
    std::error_code ec;
    return fs::exists(path, ec) ? path : std::string();
}

// n is both the count so far and the next number to try: files 0, 1 and 3 give 2.
int sub_image_files(const std::string& art_dir, const std::string& name) {
    std::error_code ec;
    int n = 0;
    while (fs::is_regular_file(sprites_dir(art_dir) + name + "/" + std::to_string(n) + ".svg", ec))
        ++n;
    return n;
}

int drawn_width(const SpriteSpec& spec) {
    return std::max(1, static_cast<int>(std::lround(spec.w * spec.drawn_scale)));
}

int drawn_height(const SpriteSpec& spec) {
    return std::max(1, static_cast<int>(std::lround(spec.h * spec.drawn_scale)));
}

std::string sprite_key(const std::string& name) {
    return "sprite " + name;
}

std::string backdrop_key(int number) {
    return "backdrop " + std::to_string(number);
}

std::vector<std::string> check_art(Assets& assets) {
    std::vector<std::string> problems;
    std::set<std::string> seen;
    auto check = [&](const std::string& path, bool png) {
        if (!seen.insert(path).second) return;
        if (std::string p = file_problem(path, png); !p.empty()) problems.push_back(p);
    };
    // A replacement is decoded here, once and one at a time: a picture with broken data would
    // otherwise only fail when first drawn, leaving a blank that still takes presses. It is
    // kept as it is drawn, so no later draw reads the file again.
    auto check_replacement = [&](const std::string& key, const std::string& path, Size largest,
                                 const std::function<Surface(Surface)>& fit) {
        Replacement kept;
        kept.path = path;
        if (std::string p = file_problem(path, true); !p.empty()) {
            kept.error = p;
        } else if (Surface decoded = read_png(path, largest, kept.error)) {
            if (Surface drawn = fit(std::move(decoded)))
                kept.picture = pixels_of(drawn.get());
            else
                kept.error = "cannot scale art file " + path + ": " + SDL_GetError();
        }
        if (!kept.error.empty()) problems.push_back(kept.error);
        if (!assets.frozen()) assets.keep_replacement(key, std::move(kept));
    };
    for (const std::string& name : assets.sprite_names()) {
        const SpriteSpec& spec = assets.sprite(name);
        const int frames = std::max(1, spec.frames);
        if (std::string png = replacement_sprite(assets, name); !png.empty()) {
            check_replacement(
                sprite_key(name), png, largest_replacement(spec.w * frames, spec.h),
                [&](Surface strip) { return fitted_strip(strip.get(), spec, frames); });
            continue;
        }
        for (const std::string& file : sprite_files(assets, name)) check(file, false);
    }
    for (int number : assets.backdrop_numbers()) {
        if (std::string png = replacement_backdrop(assets, number); !png.empty())
            check_replacement(backdrop_key(number), png,
                              largest_replacement(kScreenWidth, kScreenHeight), fitted_backdrop);
        else
            check(backdrop_file(assets, number), false);
    }
    return problems;
}

SDL_Surface* draw_sub_image(const Assets& assets, const std::string& name, int sub,
                            std::string& error) {
    if (!assets.has_sprite(name)) {
        error = "no sprite named " + name;
        return nullptr;
    }
    const SpriteSpec& spec = assets.sprite(name);
    const int frames = std::max(1, spec.frames);
    sub = sub_image_of(sub, frames);
    const int w = drawn_width(spec), h = drawn_height(spec);
    if (const Replacement* r = assets.replacement(sprite_key(name))) {
        if (!r->error.empty()) {
            error = r->error;
            return nullptr;
        }
        return surface_of(r->picture, sub * w, w, h, error).release();
    }
    Surface picture = blank(w, h);
    if (!picture) {
        error = SDL_GetError();
        return nullptr;
    }
    const std::vector<std::string> files = sprite_files(assets, name);
    Surface drawn = render_svg(files[std::min<std::size_t>(sub, files.size() - 1)], w, h, error);
    if (!drawn) return nullptr;
    place(drawn.get(), picture.get(), 0, w, h);
    return picture.release();
}

void letter_sub_image(Engine& engine, const std::string& name, int sub, SDL_Surface* picture) {
    const Assets& assets = engine.assets();
    if (!picture || !assets.has_sprite(name) || assets.replacement(sprite_key(name))) return;
    const SpriteSpec& spec = assets.sprite(name);
    const int frames = std::max(1, spec.frames);
    sub = sub_image_of(sub, frames);
    const std::string& label =
        static_cast<std::size_t>(sub) < spec.labels.size() ? spec.labels[sub] : spec.label;
    if (spec.kind != SpriteKind::picture && !label.empty())
        letter(picture, 0, spec, label, engine.options().fonts_dir);
}

SDL_Surface* load_sub_image(Engine& engine, const std::string& name, int sub, std::string& error) {
    SDL_Surface* picture = draw_sub_image(engine.assets(), name, sub, error);
    letter_sub_image(engine, name, sub, picture);
    return picture;
}

SDL_Surface* load_backdrop(const Assets& assets, int number, std::string& error) {
    if (const Replacement* r = assets.replacement(backdrop_key(number))) {
        if (!r->error.empty()) {
            error = r->error;
            return nullptr;
        }
        return surface_of(r->picture, 0, kScreenWidth, kScreenHeight, error).release();
    }
    Surface picture = render_svg(backdrop_file(assets, number), kScreenWidth, kScreenHeight, error);
    if (!picture) return nullptr;
    // The SVG loader may round a size up: fitted to the screen, it still covers every pixel.
    return fitted_backdrop(std::move(picture)).release();
}

}  // namespace bw
