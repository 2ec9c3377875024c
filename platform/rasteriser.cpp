#include "platform/rasteriser.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "platform/art.h"
#include "platform/engine.h"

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
}

Rasteriser::~Rasteriser() {
    for (auto& [_, t] : sprites_) SDL_DestroyTexture(t);
    for (auto& [_, t] : backdrops_) SDL_DestroyTexture(t);
    for (auto& [_, t] : texts_) SDL_DestroyTexture(t.texture);
}

SDL_Texture* Rasteriser::sprite_texture(const std::string& name) {
    if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
    std::string error;
    SDL_Surface* surface = load_sprite(engine_, name, error);
    if (!surface) std::fprintf(stderr, "brindlewood: %s\n", error.c_str());
    return sprites_[name] = texture_from(renderer_, surface);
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
    SDL_Surface* surface = load_backdrop(engine_.assets(), number, error);
    if (!surface) std::fprintf(stderr, "brindlewood: %s\n", error.c_str());
    SDL_Texture* t = texture_from(renderer_, surface);
    // Backdrops cover the whole screen: a plain copy is much cheaper than blending.
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    return backdrops_[number] = t;
}

void Rasteriser::item(const DrawBackdrop& b) {
    if (SDL_Texture* t = backdrop_texture(b.number)) SDL_RenderCopy(renderer_, t, nullptr, nullptr);
}

void Rasteriser::item(const DrawSprite& s) {
    SDL_Texture* t = sprite_texture(s.sprite);
    if (!t) return;
    const SpriteSpec& spec = engine_.assets().sprite(s.sprite);
    int frames = std::max(1, spec.frames);
    int sub = ((s.sub_image % frames) + frames) % frames;
    int tw = 0, th = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
    int fw = tw / frames;
    SDL_Rect src{sub * fw, 0, fw, th};
    SDL_FRect dst{static_cast<float>(s.x - spec.ox * s.xscale),
                  static_cast<float>(s.y - spec.oy * s.yscale),
                  static_cast<float>(spec.w * s.xscale), static_cast<float>(spec.h * s.yscale)};
    SDL_SetTextureAlphaMod(t, static_cast<Uint8>(std::lround(std::clamp(s.alpha, 0.0, 1.0) * 255)));
    SDL_RenderCopyF(renderer_, t, &src, &dst);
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
    text_quad(t.font, t.text, t.x, t.y, t.wrap, t.sep, t.colours, t.alpha);
}

void Rasteriser::text_quad(FontId font, const std::string& text, double x, double y, int wrap,
                           int sep, Corners colours, double alpha) {
    if (text.empty()) return;
    auto key = std::make_tuple(font, wrap, sep, text);
    TextTexture& tt = texts_[key];
    if (!tt.texture) {
        // The whole text as one white texture; the corner colours tint it below.
        TTF_Font* ttf = static_cast<TTF_Font*>(engine_.text().native(font));
        const auto& lines = engine_.text().lines(font, text, wrap);
        int skip = sep >= 0 ? sep : TTF_FontLineSkip(ttf);
        int width = 1;
        for (const auto& l : lines) width = std::max(width, engine_.text().width(font, l));
        int height = std::max(1, static_cast<int>(lines.size() - 1) * skip + TTF_FontHeight(ttf));
        SDL_Surface* block =
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_SetSurfaceBlendMode(block, SDL_BLENDMODE_NONE);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].empty()) continue;
            SDL_Surface* line =
                TTF_RenderUTF8_Blended(ttf, lines[i].c_str(), SDL_Color{255, 255, 255, 255});
            if (!line) continue;
            SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_NONE);
            SDL_Rect dst{0, static_cast<int>(i) * skip, line->w, line->h};
            SDL_BlitSurface(line, nullptr, block, &dst);
            SDL_FreeSurface(line);
        }
        tt.w = width;
        tt.h = height;
        tt.texture = texture_from(renderer_, block);
        if (!tt.texture) return;
    }
    tt.last_used = frame_counter_;
    float x1 = static_cast<float>(x), y1 = static_cast<float>(y);
    float x2 = x1 + tt.w, y2 = y1 + tt.h;
    SDL_Vertex v[4] = {
        {{x1, y1}, to_sdl(colours.tl, alpha), {0, 0}},
        {{x2, y1}, to_sdl(colours.tr, alpha), {1, 0}},
        {{x2, y2}, to_sdl(colours.br, alpha), {1, 1}},
        {{x1, y2}, to_sdl(colours.bl, alpha), {0, 1}},
    };
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, tt.texture, v, 4, indices, 6);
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
    for (const DrawItem& d : items) std::visit([this](const auto& i) { item(i); }, d);
    overlays();
    // Texts not drawn for a while (old notices, old lines) give their memory back.
    if (texts_.size() > 256) {
        std::erase_if(texts_, [this](auto& kv) {
            if (frame_counter_ - kv.second.last_used < 600) return false;
            SDL_DestroyTexture(kv.second.texture);
            return true;
        });
    }
}

bool save_screenshot(Engine& engine, const std::string& path, std::string& error) {
    SDL_Surface* target =
        SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32, SDL_PIXELFORMAT_RGBA32);
    if (!target) {
        error = SDL_GetError();
        return false;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    if (!renderer) {
        error = SDL_GetError();
        SDL_FreeSurface(target);
        return false;
    }
    {
        Rasteriser r(engine, renderer);
        r.render();
        SDL_RenderPresent(renderer);
    }
    bool ok = IMG_SavePNG(target, path.c_str()) == 0;
    if (!ok) error = IMG_GetError();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    return ok;
}

}  // namespace bw
