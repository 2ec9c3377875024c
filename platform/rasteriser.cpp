#include "platform/rasteriser.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/art.h"
#include "platform/engine.h"
#include "platform/text_shade.h"

namespace bw {

namespace {

constexpr double kCornerRadius = 12;

SDL_Color to_sdl(Colour c, double alpha) {
    return {c.r, c.g, c.b, static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255))};
}

// The outline of a rounded rectangle, corner arcs included.
std::vector<SDL_FPoint> rounded_outline(double x1, double y1, double x2, double y2) {
    double r = std::min({kCornerRadius, (x2 - x1) / 2, (y2 - y1) / 2});
    const double cx[4] = {x2 - r, x1 + r, x1 + r, x2 - r};
    const double cy[4] = {y1 + r, y1 + r, y2 - r, y2 - r};
    std::vector<SDL_FPoint> pts;
    constexpr int kSegments = 6;
    for (int corner = 0; corner < 4; ++corner) {
        for (int s = 0; s <= kSegments; ++s) {
            double a = (corner * 90.0 + s * 90.0 / kSegments) * M_PI / 180.0;
            pts.push_back({static_cast<float>(cx[corner] + r * std::cos(a)),
                           static_cast<float>(cy[corner] - r * std::sin(a))});
        }
    }
    return pts;
}

SDL_Texture* texture_from(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

}  // namespace

Rasteriser::Rasteriser(Engine& engine, SDL_Renderer* renderer)
    : engine_(engine), renderer_(renderer) {
    if (!(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG))
        std::fprintf(stderr, "brindlewood: PNG support unavailable: %s\n", IMG_GetError());
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        max_texture_w_ = info.max_texture_width;
        max_texture_h_ = info.max_texture_height;
    }
}

Rasteriser::~Rasteriser() {
    for (auto& [_, t] : sprites_) SDL_DestroyTexture(t);
    for (auto& [_, t] : backdrops_) SDL_DestroyTexture(t);
    for (auto& [_, t] : line_textures_)
        if (t.texture) SDL_DestroyTexture(t.texture);
}

namespace {

std::string backdrop_wish(int number) {
    return "backdrop " + std::to_string(number);
}

std::string sprite_wish(const std::string& name, int sub) {
    return "sprite " + name + " " + std::to_string(sub);
}

// Kept under the art budget: a few backdrops (almost 2 MB each) and the
// sprites of the next frames.
constexpr std::size_t kPreparedBackdrops = 3;
constexpr std::size_t kPreparedSprites = 24;

}  // namespace

void Rasteriser::prepare(const ArtList& soon) {
    const Assets& assets = engine_.assets();
    std::vector<std::pair<std::string, ArtLoader::Draw>> wishes;
    std::size_t backdrops = 0, sprites = 0;
    for (int number : soon.backdrops) {
        if (backdrops_.count(number) || assets.backdrop_place(number).empty()) continue;
        if (++backdrops > kPreparedBackdrops) break;
        wishes.emplace_back(backdrop_wish(number), [&assets, number](std::string& error) {
            return load_backdrop(assets, number, error);
        });
    }
    for (const auto& sprite : soon.sprites) {
        const std::string& name = sprite.first;
        const int sub = sprite.second;
        if (!assets.has_sprite(name)) continue;
        const int frames = std::max(1, assets.sprite(name).frames);
        const int s = sub_image_of(sub, frames);
        if (sprites_.count({name, s})) continue;
        if (++sprites > kPreparedSprites) break;
        wishes.emplace_back(sprite_wish(name, s), [&assets, name, s](std::string& error) {
            return draw_sub_image(assets, name, s, error);
        });
    }
    loader_.want(std::move(wishes));
}

SDL_Texture* Rasteriser::sprite_texture(const std::string& name, int sub) {
    const auto key = std::make_pair(name, sub);
    if (auto it = sprites_.find(key); it != sprites_.end()) return it->second;
    std::string error;
    SDL_Surface* surface = nullptr;
    if (loader_.take(sprite_wish(name, sub), surface, error))
        letter_sub_image(engine_, name, sub, surface);
    else
        surface = load_sub_image(engine_, name, sub, error);
    if (!surface) std::fprintf(stderr, "brindlewood: %s\n", error.c_str());
    return sprites_[key] = texture_from(renderer_, surface);
}

SDL_Texture* Rasteriser::backdrop_texture(int number) {
    std::erase(backdrop_use_, number);
    backdrop_use_.push_back(number);
    if (auto it = backdrops_.find(number); it != backdrops_.end()) return it->second;
    // Each backdrop is almost 2 MB: only the last few screens' stay.
    while (backdrop_use_.size() > static_cast<std::size_t>(kKeptBackdrops)) {
        if (auto old = backdrops_.find(backdrop_use_.front()); old != backdrops_.end()) {
            SDL_DestroyTexture(old->second);
            backdrops_.erase(old);
        }
        backdrop_use_.erase(backdrop_use_.begin());
    }
    std::string error;
    SDL_Surface* surface = nullptr;
    if (!loader_.take(backdrop_wish(number), surface, error))
        surface = load_backdrop(engine_.assets(), number, error);
    if (!surface) std::fprintf(stderr, "brindlewood: %s\n", error.c_str());
    SDL_Texture* t = texture_from(renderer_, surface);
    // Backdrops cover the whole screen: a plain copy is much cheaper than blending.
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    return backdrops_[number] = t;
}

void Rasteriser::item(const DrawBackdrop& b) {
    SDL_Texture* t = backdrop_texture(b.number);
    if (!t) return;
    int tw = 0, th = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
    set_scale_mode(t, tw, th, kScreenWidth, kScreenHeight);
    SDL_RenderCopy(renderer_, t, nullptr, nullptr);
}

void Rasteriser::set_scale_mode(SDL_Texture* t, int src_w, int src_h, float dst_w, float dst_h) {
    // Drawn pixel for pixel, nearest sampling gives the same picture as
    // filtering at a fraction of the cost on software GL.
    float kx = 1, ky = 1;
    SDL_RenderGetScale(renderer_, &kx, &ky);
    const bool exact = std::abs(dst_w * kx - src_w) < 0.01f && std::abs(dst_h * ky - src_h) < 0.01f;
    const SDL_ScaleMode want = exact ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    SDL_ScaleMode now = SDL_ScaleModeLinear;
    if (SDL_GetTextureScaleMode(t, &now) != 0 || now != want) SDL_SetTextureScaleMode(t, want);
}

SDL_FRect Rasteriser::sprite_rect(const DrawSprite& s) const {
    // Snapped to the window's pixels: a slowly pulsing picture then changes
    // only when its size does by a whole pixel, and is presented only then.
    float kx = 1, ky = 1;
    SDL_RenderGetScale(renderer_, &kx, &ky);
    if (!(kx > 0) || !(ky > 0)) kx = ky = 1;
    const SpriteSpec& spec = engine_.assets().sprite(s.sprite);
    const double x1 = s.x - spec.ox * s.xscale, y1 = s.y - spec.oy * s.yscale;
    const double x2 = x1 + spec.w * s.xscale, y2 = y1 + spec.h * s.yscale;
    auto snap = [](double v, float k) { return static_cast<float>(std::round(v * k) / k); };
    const float sx1 = snap(x1, kx), sy1 = snap(y1, ky);
    return {sx1, sy1, snap(x2, kx) - sx1, snap(y2, ky) - sy1};
}

bool Rasteriser::picture_changed() {
    // The frame as it will be drawn: sprites by their snapped rectangles and
    // whole alpha steps, everything else as it is, and the overlays' state.
    std::vector<DrawItem> picture = engine_.frame().items();
    for (DrawItem& d : picture) {
        if (auto* s = std::get_if<DrawSprite>(&d)) {
            const SDL_FRect r = sprite_rect(*s);
            s->x = r.x;
            s->y = r.y;
            s->xscale = r.w;
            s->yscale = r.h;
            s->alpha = std::lround(std::clamp(s->alpha, 0.0, 1.0) * 255);
        }
    }
    Prompt& p = engine_.prompt();
    if (engine_.ads().covering()) picture = {DrawBackdrop{-1}};  // the card hides the frame
    if (p.is_open()) {
        DrawText caption, text;
        caption.text = p.caption();
        text.text = p.text();
        text.wrap = p.selected() ? 1 : 0;
        picture.push_back(std::move(caption));
        picture.push_back(std::move(text));
    }
    if (picture == presented_) return false;
    presented_ = std::move(picture);
    return true;
}

void Rasteriser::item(const DrawSprite& s) {
    const SpriteSpec& spec = engine_.assets().sprite(s.sprite);
    const int frames = std::max(1, spec.frames);
    SDL_Texture* t = sprite_texture(s.sprite, sub_image_of(s.sub_image, frames));
    if (!t) return;
    int tw = 0, th = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
    SDL_FRect dst = sprite_rect(s);
    set_scale_mode(t, tw, th, dst.w, dst.h);
    SDL_SetTextureAlphaMod(t, static_cast<Uint8>(std::lround(std::clamp(s.alpha, 0.0, 1.0) * 255)));
    SDL_RenderCopyF(renderer_, t, nullptr, &dst);
}

void Rasteriser::item(const DrawRoundRect& r) {
    auto pts = rounded_outline(r.x1, r.y1, r.x2, r.y2);
    SDL_Color c = to_sdl(r.colour, r.alpha);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (r.outline) {
        pts.push_back(pts.front());
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderDrawLinesF(renderer_, pts.data(), static_cast<int>(pts.size()));
        return;
    }
    std::vector<SDL_Vertex> verts;
    SDL_FPoint centre{static_cast<float>((r.x1 + r.x2) / 2), static_cast<float>((r.y1 + r.y2) / 2)};
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const SDL_FPoint& a = pts[i];
        const SDL_FPoint& b = pts[(i + 1) % pts.size()];
        verts.push_back({centre, c, {0, 0}});
        verts.push_back({a, c, {0, 0}});
        verts.push_back({b, c, {0, 0}});
    }
    SDL_RenderGeometry(renderer_, nullptr, verts.data(), static_cast<int>(verts.size()), nullptr,
                       0);
}

void Rasteriser::item(const DrawText& t) {
    text_quad(t.font, t.text, t.x, t.y, t.wrap, t.sep, t.colours, t.alpha, t.outline);
}

namespace {

std::uint32_t packed(Colour c) {
    return static_cast<std::uint32_t>(c.r) << 16 | static_cast<std::uint32_t>(c.g) << 8 | c.b;
}

SDL_Surface* rgba_surface(SDL_Surface* s) {
    if (!s) return nullptr;
    SDL_Surface* out = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    return out;
}

Uint8* pixel(SDL_Surface* s, int x, int y) {
    return static_cast<Uint8*>(s->pixels) + y * s->pitch + 4 * x;
}

// The line's glyphs coloured pixel by pixel from the block's corner colours,
// over a ring of the colour that stands out from them. Coverage (alpha) stays
// the glyphs' own, so a coloured line has exactly the shape of a plain one.
SDL_Surface* bake_line(SDL_Surface* glyphs, SDL_Surface* ring, const TextShade& shade, int at_x,
                       int at_y, int pad) {
    SDL_Surface* out = ring ? ring : glyphs;
    for (int y = 0; y < out->h; ++y) {
        for (int x = 0; x < out->w; ++x) {
            const int gx = x - pad, gy = y - pad;
            const bool inside = gx >= 0 && gy >= 0 && gx < glyphs->w && gy < glyphs->h;
            const double g = inside ? pixel(glyphs, gx, gy)[3] / 255.0 : 0;
            Uint8* p = pixel(out, x, y);
            const Colour letters = shade.at(at_x + gx + 0.5, at_y + gy + 0.5);
            if (!ring) {
                p[0] = letters.r;
                p[1] = letters.g;
                p[2] = letters.b;
                continue;
            }
            // Letters over the ring ("over" compositing, straight alpha).
            const double r = p[3] / 255.0;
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
    if (ring) SDL_FreeSurface(glyphs);
    return out;
}

}  // namespace

Rasteriser::TextTexture* Rasteriser::line_texture(FontId font, std::string_view line,
                                                  const LineLook& look) {
    auto it = line_textures_.find(std::tuple<FontId, LineLook, std::string_view>(font, look, line));
    if (it == line_textures_.end()) {
        TextTexture tt;
        Text& text = engine_.text();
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
        if (s && ((max_texture_w_ > 0 && s->w > max_texture_w_) ||
                  (max_texture_h_ > 0 && s->h > max_texture_h_))) {
            SDL_FreeSurface(s);
            s = nullptr;
        }
        if (s) {
            tt.w = s->w;
            tt.h = s->h;
            tt.texture = texture_from(renderer_, s);
            ++text_stats_.textures_made;
            text_stats_.widest = std::max(text_stats_.widest, tt.w);
            text_stats_.tallest = std::max(text_stats_.tallest, tt.h);
        }
        it = line_textures_.emplace(std::tuple<FontId, LineLook, std::string>(font, look, utf8), tt)
                 .first;
    }
    it->second.last_used = frame_counter_;
    return it->second.texture ? &it->second : nullptr;
}

void Rasteriser::text_quad(FontId font, const std::string& text, double x, double y, int wrap,
                           int sep, Corners colours, double alpha, int outline) {
    if (text.empty()) return;
    auto it = blocks_.find(std::tuple<FontId, int, int, std::string_view>(font, wrap, sep, text));
    if (it == blocks_.end()) {
        TextBlock b;
        Text& t = engine_.text();
        b.lines = t.lines(font, text, wrap);
        b.skip = sep >= 0 ? sep : t.line_height(font);
        b.widths.reserve(b.lines.size());
        for (const auto& l : b.lines) {
            b.widths.push_back(t.width(font, l));
            b.w = std::max(b.w, b.widths.back());
        }
        b.w = std::max(b.w, 1);
        TTF_Font* ttf = static_cast<TTF_Font*>(t.native(font));
        b.h = std::max(1, static_cast<int>(b.lines.size() - 1) * b.skip + TTF_FontHeight(ttf));
        b.cuts.resize(b.lines.size());
        it = blocks_
                 .emplace(std::tuple<FontId, int, int, std::string>(font, wrap, sep, text),
                          std::move(b))
                 .first;
    }
    TextBlock& b = it->second;
    b.last_used = frame_counter_;

    const bool plain =
        colours.tl == colours.tr && colours.tl == colours.br && colours.tl == colours.bl;
    const int height = TTF_FontHeight(static_cast<TTF_Font*>(engine_.text().native(font)));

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
            TextBlock::Cut& cut = b.cuts[i];
            const long key = std::lround(x);
            if (!cut.valid || cut.x != key) {
                Text& t = engine_.text();
                cut = {key, 0, line.size(), 0, true};
                const int hidden = static_cast<int>(std::min<double>(-x, b.widths[i]));
                if (hidden > 0) {
                    std::size_t n = t.fitting_prefix(font, line, hidden);
                    int pen = t.width(font, std::string_view(line).substr(0, n));
                    if (pen <= hidden) {
                        cut.begin = n;
                        cut.pen = pen;
                    }
                }
                std::string_view rest = std::string_view(line).substr(cut.begin);
                const int room = static_cast<int>(kScreenWidth - (x + cut.pen));
                std::size_t n = room > 0 ? t.fitting_prefix(font, rest, room) : 0;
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
            look.tl = packed(colours.tl);
            look.tr = packed(colours.tr);
            look.br = packed(colours.br);
            look.bl = packed(colours.bl);
            if (!plain) {
                look.block_w = b.w;
                look.block_h = b.h;
                look.at_x = at_x;
                look.at_y = at_y;
            }
        }
        TextTexture* tt = line_texture(font, part, look);
        if (!tt) continue;
        const Colour tint = plain && look.outline == 0 ? colours.tl : rgb(0xFFFFFF);
        SDL_Color c = to_sdl(tint, alpha);
        SDL_SetTextureColorMod(tt->texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(tt->texture, c.a);
        const SDL_FRect dst{static_cast<float>(std::lround(x) + at_x - tt->pad),
                            static_cast<float>(std::lround(y) + at_y - tt->pad),
                            static_cast<float>(tt->w), static_cast<float>(tt->h)};
        set_scale_mode(tt->texture, tt->w, tt->h, dst.w, dst.h);
        SDL_RenderCopyF(renderer_, tt->texture, nullptr, &dst);
    }
}

void Rasteriser::draw_item(const DrawItem& d) {
    std::visit([this](const auto& i) { item(i); }, d);
}

void Rasteriser::overlays() {
    const Corners white = all_corners(rgb(0xFFFFFF));
    if (engine_.ads().covering()) {
        item(DrawRoundRect{0, 0, kScreenWidth, kScreenHeight, rgb(0x101018), 1, false});
        item(DrawRoundRect{150, 200, 650, 400, rgb(0x2A2A40), 1, false});
        item(DrawRoundRect{150, 200, 650, 400, rgb(0xC0C0C0), 1, true});
        text_quad(kDefaultFont, "Advertisement", 340, 285, -1, -1, white, 1);
    }
    Prompt& p = engine_.prompt();
    if (p.is_open()) {
        const Rect& b = Prompt::kBox;
        const Rect& f = Prompt::kField;
        item(DrawRoundRect{0, 0, kScreenWidth, kScreenHeight, rgb(0x000000), 0.5, false});
        item(DrawRoundRect{b.x, b.y, b.x + b.w, b.y + b.h, rgb(0x20204A), 1, false});
        item(DrawRoundRect{b.x, b.y, b.x + b.w, b.y + b.h, rgb(0xC0C0C0), 1, true});
        text_quad(kDefaultFont, p.caption(), b.x + 20, b.y + 24, static_cast<int>(b.w - 40), 22,
                  white, 1);
        item(DrawRoundRect{f.x, f.y, f.x + f.w, f.y + f.h, rgb(0xFFFFFF), 1, false});
        if (p.selected()) {
            // The default text is selected: typing replaces it.
            double w = engine_.text().width(kDefaultFont, p.text());
            item(DrawRoundRect{f.x + 6, f.y + 9, f.x + 14 + w, f.y + f.h - 9, rgb(0x9CC3FF), 1,
                               false});
        }
        text_quad(kDefaultFont, p.text() + "|", f.x + 10, f.y + 12, -1, -1,
                  all_corners(rgb(0x000000)), 1);
        for (auto [r, label] :
             {std::pair{Prompt::kOk, "OK"}, std::pair{Prompt::kCancel, "Cancel"}}) {
            item(DrawRoundRect{r.x, r.y, r.x + r.w, r.y + r.h, rgb(0x3050A0), 1, false});
            item(DrawRoundRect{r.x, r.y, r.x + r.w, r.y + r.h, rgb(0xC0C0C0), 1, true});
            int w = engine_.text().width(kDefaultFont, label);
            text_quad(kDefaultFont, label, r.x + (r.w - w) / 2, r.y + 12, -1, -1, white, 1);
        }
    }
}

void Rasteriser::render() {
    ++frame_counter_;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const auto& items = engine_.frame().items();
    if (items.empty() || !std::holds_alternative<DrawBackdrop>(items.front())) {
        // Screens without a backdrop (chapter cards, menus) get a quiet night-blue wash.
        const SDL_Color top{28, 30, 62, 255}, bottom{6, 6, 14, 255};
        const float w = kScreenWidth, h = kScreenHeight;
        SDL_Vertex v[4] = {{{0, 0}, top, {0, 0}},
                           {{w, 0}, top, {0, 0}},
                           {{w, h}, bottom, {0, 0}},
                           {{0, h}, bottom, {0, 0}}};
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer_, nullptr, v, 4, indices, 6);
    }
    for (const DrawItem& d : items) draw_item(d);
    overlays();
    // Texts not drawn for a while (old notices, old lines) give their memory back.
    if (line_textures_.size() > 256) {
        std::erase_if(line_textures_, [this](auto& kv) {
            if (frame_counter_ - kv.second.last_used < 600) return false;
            if (kv.second.texture) SDL_DestroyTexture(kv.second.texture);
            return true;
        });
    }
    if (blocks_.size() > 256)
        std::erase_if(blocks_,
                      [this](auto& kv) { return frame_counter_ - kv.second.last_used >= 600; });
}

Screenshots::Screenshots(Engine& engine) : engine_(engine) {}

Screenshots::~Screenshots() {
    raster_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (target_) SDL_FreeSurface(target_);
}

bool Screenshots::save(const std::string& path, std::string& error) {
    if (!raster_) {
        if (!target_)
            target_ = SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32,
                                                     SDL_PIXELFORMAT_RGBA32);
        if (target_ && !renderer_) renderer_ = SDL_CreateSoftwareRenderer(target_);
        if (!target_ || !renderer_) {
            error = SDL_GetError();
            return false;
        }
        raster_ = std::make_unique<Rasteriser>(engine_, renderer_);
    }
    raster_->render();
    SDL_RenderPresent(renderer_);
    if (IMG_SavePNG(target_, path.c_str()) == 0) return true;
    error = IMG_GetError();
    return false;
}

}  // namespace bw
