/*
 * Turns each text item into textured copies on the SDL renderer, through two caches. Drawing first
 * finds or builds the text's layout, narrows it to the lines and characters on the screen, and
 * describes the colouring of each as a look. Font, look and visible characters together name a
 * texture, which is rasterised, baked with its colours if needed and kept for later frames. Both
 * caches stamp their entries with a shared frame counter, and the per-frame call that advances it
 * also evicts by it, so without that call nothing ages and both caches only grow.
 */
#include "platform/text_painter.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl_helpers.h"
#include "platform/text.h"
#include "platform/text_shade.h"

namespace bw {

namespace {

// Packs a colour as 0xRRGGBB, which rgb() undoes. The look is part of a map key and needs an
// ordering, while Colour itself offers only equality.
std::uint32_t packed(Colour c) {
    return static_cast<std::uint32_t>(c.r) << 16 | static_cast<std::uint32_t>(c.g) << 8 | c.b;
}

// The line's glyphs coloured pixel by pixel from the block's corner colours,
// over a ring of the colour that stands out from them. Coverage (alpha) stays
// the glyphs' own, so a coloured line has exactly the shape of a plain one.
SDL_Surface* bake_line(SDL_Surface* glyphs, SDL_Surface* ring, const TextShade& shade, int at_x,
                       int at_y, int pad) {
    // The ring surface, when there is one, doubles as the output, so each pixel's ring alpha has
    // to be read before the blended pixel is written over it.
    SDL_Surface* out = ring ? ring : glyphs;
    for (int y = 0; y < out->h; ++y) {
        for (int x = 0; x < out->w; ++x) {
            const int gx = x - pad, gy = y - pad;
            const bool inside = gx >= 0 && gy >= 0 && gx < glyphs->w && gy < glyphs->h;
            const double g = inside ? pixel_at(glyphs, gx, gy)[3] / 255.0 : 0;
            Uint8* p = pixel_at(out, x, y);
            // Samples at the pixel's centre, in block coordinates, so a gradient runs on unbroken
            // from line to line.
            const Colour letters = shade.at(at_x + gx + 0.5, at_y + gy + 0.5);
            if (!ring) {
                p[0] = letters.r;
                p[1] = letters.g;
                p[2] = letters.b;
                continue;
            }
            // Letters over the ring ("over" compositing, straight alpha).
            const double r = p[3] / 255.0;
            // For example, white letters with alpha 102 (g = 0.4) over an opaque black ring give a
            // = 1, a channel value of 255 * 0.4 = 102 and alpha 255. Where both coverages are 0
            // the division by a is skipped.
            const double a = g + r * (1 - g);
            const Colour under = ring_colour(letters);
            auto over = [&](std::uint8_t top, std::uint8_t bottom) {
                return static_cast<Uint8>(a > 0 ? std::lround((top * g + bottom * r * (1 - g)) / a)
                                                : 0);
            };
            p[0] = over(letters.r, under.r);
            p[1] = over(letters.g, under.g);
            p[2] = over(letters.b, under.b);
            p[3] = static_cast<Uint8>(std::lround(a * 255));
        }
    }
    // The caller hands over both surfaces and owns just the one returned: the ring if given,
    // otherwise the glyphs.
    if (ring) SDL_FreeSurface(glyphs);
    return out;
}

}  // namespace

TextPainter::TextPainter(Text& text, SDL_Renderer* renderer) : text_(text), renderer_(renderer) {
    SDL_RendererInfo info{};
    // If the query fails the limits stay 0, which line_texture() takes as no limit.
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        max_texture_w_ = info.max_texture_width;
        max_texture_h_ = info.max_texture_height;
    }
}

// Has to run while the renderer still exists, because SDL frees a renderer's textures along with
// it.
TextPainter::~TextPainter() {
    for (auto& [_, t] : lines_)
        if (t.texture) SDL_DestroyTexture(t.texture);
}

void TextPainter::next_frame() {
    ++frame_;
    // Texts not drawn for a while (old notices, old lines) give their memory back.
    if (lines_.size() > 256) {
        // Age is counted in calls of this method, not in time. An entry holds a raw texture
        // pointer, so the texture must be destroyed before the entry goes.
        std::erase_if(lines_, [this](auto& kv) {
            if (frame_ - kv.second.last_used < 600) return false;
            if (kv.second.texture) SDL_DestroyTexture(kv.second.texture);
            return true;
        });
    }
    if (blocks_.size() > 256)
        std::erase_if(blocks_, [this](auto& kv) { return frame_ - kv.second.last_used >= 600; });
}

// Finds or makes the texture. The pointer returned stays good until next_frame() evicts the entry.
// A failure is cached too, as an entry without a texture, so it is not tried again on every draw.
TextPainter::LineTexture* TextPainter::line_texture(FontId font, std::string_view line,
                                                    const LineLook& look) {
    auto it = lines_.find(std::tuple<FontId, LineLook, std::string_view>(font, look, line));
    if (it == lines_.end()) {
        LineTexture tt;
        Text& text = text_;
        const std::string utf8(line);
        const SDL_Color white{255, 255, 255, 255};
        SDL_Surface* s = rgba_surface(
            TTF_RenderUTF8_Blended(static_cast<TTF_Font*>(text.native(font)), utf8.c_str(), white));
        const bool plain =
            look.tl == look.tr && look.tl == look.br && look.tl == look.bl && look.tl == 0xFFFFFF;
        if (s && (look.outline > 0 || !plain)) {
            SDL_Surface* ring = nullptr;
            if (look.outline > 0) {
                ring = rgba_surface(TTF_RenderUTF8_Blended(
                    static_cast<TTF_Font*>(text.native_outline(font, look.outline)), utf8.c_str(),
                    white));
                tt.pad = look.outline;
            }
            const TextShade shade{static_cast<double>(look.block_w),
                                  static_cast<double>(look.block_h),
                                  {rgb(look.tl), rgb(look.tr), rgb(look.br), rgb(look.bl)}};
            s = bake_line(s, ring, shade, look.at_x, look.at_y, ring ? tt.pad : 0);
        }
        // Checked after baking, since the ring makes the surface larger than the glyphs alone. A
        // surface over the renderer's limit is dropped and the line is not drawn.
        if (s && ((max_texture_w_ > 0 && s->w > max_texture_w_) ||
                  (max_texture_h_ > 0 && s->h > max_texture_h_))) {
            SDL_FreeSurface(s);
            s = nullptr;
        }
        if (s) {
            tt.w = s->w;
            tt.h = s->h;
            tt.texture = texture_from(renderer_, s);
            ++stats_.textures_made;
            stats_.widest = std::max(stats_.widest, tt.w);
            stats_.tallest = std::max(stats_.tallest, tt.h);
        }
        it = lines_.emplace(std::tuple<FontId, LineLook, std::string>(font, look, utf8), tt).first;
    }
    it->second.last_used = frame_;
    return it->second.texture ? &it->second : nullptr;
}

void TextPainter::draw(const DrawText& item) {
    const FontId font = item.font;
    const std::string& text = item.text;
    const double x = item.x, y = item.y;
    const Corners colours = item.colours;
    const int wrap = item.wrap, sep = item.sep, outline = item.outline;
    const double alpha = item.alpha;
    if (text.empty()) return;
    // Colours and position are not in the key, so text that moves or fades reuses its layout.
    auto it = blocks_.find(std::tuple<FontId, int, int, std::string_view>(font, wrap, sep, text));
    if (it == blocks_.end()) {
        Block b;
        Text& t = text_;
        b.lines = t.lines(font, text, wrap);
        b.skip = sep >= 0 ? sep : t.line_height(font);
        b.widths.reserve(b.lines.size());
        for (const auto& l : b.lines) {
            b.widths.push_back(t.width(font, l));
            b.w = std::max(b.w, b.widths.back());
        }
        b.w = std::max(b.w, 1);
        TTF_Font* ttf = static_cast<TTF_Font*>(t.native(font));
        // Three lines with a skip of 20 and a font height of 19 make 2 * 20 + 19 = 59 pixels.
        b.h = std::max(1, static_cast<int>(b.lines.size() - 1) * b.skip + TTF_FontHeight(ttf));
        b.cuts.resize(b.lines.size());
        it = blocks_
                 .emplace(std::tuple<FontId, int, int, std::string>(font, wrap, sep, text),
                          std::move(b))
                 .first;
    }
    Block& b = it->second;
    b.last_used = frame_;

    const bool plain =
        colours.tl == colours.tr && colours.tl == colours.br && colours.tl == colours.bl;
    const int height = TTF_FontHeight(static_cast<TTF_Font*>(text_.native(font)));

    // Only the lines that reach into the screen.
    std::size_t first = 0, last = b.lines.size();
    if (b.skip > 0) {
        double from = std::floor((-height - y) / b.skip) + 1;
        double to = std::floor((kScreenHeight - y) / b.skip) + 1;
        first = static_cast<std::size_t>(std::clamp(from, 0.0, static_cast<double>(last)));
        last = static_cast<std::size_t>(
            std::clamp(to, static_cast<double>(first), static_cast<double>(last)));
    } else if (y >= kScreenHeight || y + height <= 0) {
        return;
    }
    for (std::size_t i = first; i < last; ++i) {
        const std::string& line = b.lines[i];
        const double ly = y + static_cast<double>(i) * b.skip;
        if (line.empty() || ly >= kScreenHeight || ly + height <= 0) continue;
        if (x >= kScreenWidth || x + b.widths[i] <= 0) continue;
        std::string_view part = line;
        double px = x;
        if (x < 0 || x + b.widths[i] > kScreenWidth) {
            // Of a line wider than the screen only what is on it: from the
            // character that crosses the left edge to the one that crosses
            // the right.
            Block::Cut& cut = b.cuts[i];
            // One cut is kept per line, for the last whole-pixel x, so text at rest is not
            // measured again.
            const long key = std::lround(x);
            if (!cut.valid || cut.x != key) {
                Text& t = text_;
                cut = {key, 0, line.size(), 0, true};
                const int hidden = static_cast<int>(std::min<double>(-x, b.widths[i]));
                if (hidden > 0) {
                    std::size_t n = t.fitting_prefix(font, line, hidden);
                    int pen = t.width(font, std::string_view(line).substr(0, n));
                    // fitting_prefix() gives at least one character even if it is too wide; that
                    // one crosses the edge and must stay. With x = -25 and characters 10 wide, two
                    // are dropped, pen is 20 and drawing starts at -5.
                    if (pen <= hidden) {
                        cut.begin = n;
                        cut.pen = pen;
                    }
                }
                std::string_view rest = std::string_view(line).substr(cut.begin);
                const int room = static_cast<int>(kScreenWidth - (x + cut.pen));
                std::size_t n = room > 0 ? t.fitting_prefix(font, rest, room) : 0;
                // Adds the character that crosses the right edge, as the prefix holds only those
                // that fit entirely.
                if (n < rest.size()) n += t.fitting_prefix(font, rest.substr(n), 1);
                cut.end = cut.begin + n;
            }
            part = std::string_view(line).substr(cut.begin, cut.end - cut.begin);
            px = x + cut.pen;
        }
        if (part.empty()) continue;
        // Pixel for pixel: text is drawn at whole pixels, never resampled.
        const int at_x = static_cast<int>(std::lround(px - x));
        const int at_y = static_cast<int>(i) * b.skip;
        LineLook look{.outline = std::max(0, outline)};
        if (plain && look.outline == 0) {
            look.tl = look.tr = look.br = look.bl = 0xFFFFFF;  // tinted when drawn
        } else {
            // Modulation tints a whole texture with one colour, so letters and ring, or differing
            // corners, have to be baked in.
            look.tl = packed(colours.tl);
            look.tr = packed(colours.tr);
            look.br = packed(colours.br);
            look.bl = packed(colours.bl);
            // Block size and place join the key only when the colour varies across the block. An
            // outlined line in a single colour thus shares its texture wherever it lies.
            if (!plain) {
                look.block_w = b.w;
                look.block_h = b.h;
                look.at_x = at_x;
                look.at_y = at_y;
            }
        }
        LineTexture* tt = line_texture(font, part, look);
        if (!tt) continue;
        const Colour tint = plain && look.outline == 0 ? colours.tl : rgb(0xFFFFFF);
        SDL_Color c = to_sdl(tint, alpha);
        // Set before every copy, as a shared texture still carries the tint and alpha of its last
        // use. White leaves baked colours unchanged.
        SDL_SetTextureColorMod(tt->texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(tt->texture, c.a);
        // Stepping back by pad puts the letters where they would be without a ring. Rounding x and
        // y apart from the offsets keeps the spacing between lines constant as a block moves.
        const SDL_FRect dst{static_cast<float>(std::lround(x) + at_x - tt->pad),
                            static_cast<float>(std::lround(y) + at_y - tt->pad),
                            static_cast<float>(tt->w), static_cast<float>(tt->h)};
        set_scale_mode(renderer_, tt->texture, tt->w, tt->h, dst.w, dst.h);
        SDL_RenderCopyF(renderer_, tt->texture, nullptr, &dst);
    }
}

}  // namespace bw
