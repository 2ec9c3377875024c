#include "platform/rasteriser.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/art.h"
#include "platform/engine.h"
#include "platform/overlays.h"
#include "platform/sdl_helpers.h"

namespace bw {

Rasteriser::Rasteriser(Engine& engine, SDL_Renderer* renderer)
    : engine_(engine),
      renderer_(renderer),
      pictures_(engine, renderer),
      text_(engine.text(), renderer) {
    if (!(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG))
        std::fprintf(stderr, "brindlewood: PNG support unavailable: %s\n", IMG_GetError());
}

Rasteriser::~Rasteriser() {
    for (auto& [_, s] : shapes_) SDL_DestroyTexture(s.texture);
}

void Rasteriser::item(const DrawBackdrop& b) {
    SDL_Texture* t = pictures_.backdrop(b.number);
    if (!t) return;
    int tw = 0, th = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
    set_scale_mode(renderer_, t, tw, th, kScreenWidth, kScreenHeight);
    SDL_RenderCopy(renderer_, t, nullptr, nullptr);
}

SDL_FRect Rasteriser::sprite_rect(const DrawSprite& s) const {
    // Snapped to the window's pixels: a slowly pulsing picture then changes
    // only when its size does by a whole pixel, and is presented only then.
    float kx = 1, ky = 1;
    SDL_RenderGetScale(renderer_, &kx, &ky);
    // snap divides by the scale, so a zero or NaN scale falls back to 1.
    if (!(kx > 0) || !(ky > 0)) kx = ky = 1;
    const SpriteSpec& spec = engine_.assets().sprite(s.sprite);
    // The sprite's origin lands on (x, y): with x 100, ox 10, w 40 and xscale 2 the picture runs
    // from 80 to 160.
    const double x1 = s.x - spec.ox * s.xscale, y1 = s.y - spec.oy * s.yscale;
    const double x2 = x1 + spec.w * s.xscale, y2 = y1 + spec.h * s.yscale;
    // Rounds in output pixels and converts back: 10.2 at scale 1.5 is 15.3, then 15, then 10.
    // Edges are snapped rather than sizes, so sprites that share an edge still meet.
    auto snap = [](double v, float k) { return static_cast<float>(std::round(v * k) / k); };
    const float sx1 = snap(x1, kx), sy1 = snap(y1, ky);
    return {sx1, sy1, snap(x2, kx) - sx1, snap(y2, ky) - sy1};
}

bool Rasteriser::picture_changed() {
    // The picture as it will be drawn: sprites by their snapped rectangles and
    // whole alpha steps, everything else as it is, then what lies over it. The
    // ad card hides the frame.
    std::vector<DrawItem> picture;
    if (!engine_.ads().covering()) picture = engine_.frame().items();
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
    for (DrawItem& d : overlay_items(engine_)) picture.push_back(std::move(d));
    if (picture == presented_) return false;
    presented_ = std::move(picture);
    return true;
}

void Rasteriser::item(const DrawSprite& s) {
    const SpriteSpec& spec = engine_.assets().sprite(s.sprite);
    const int frames = std::max(1, spec.frames);
    SDL_Texture* t = pictures_.sprite(s.sprite, sub_image_of(s.sub_image, frames));
    if (!t) return;
    int tw = 0, th = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
    SDL_FRect dst = sprite_rect(s);
    set_scale_mode(renderer_, t, tw, th, dst.w, dst.h);
    SDL_SetTextureAlphaMod(t, static_cast<Uint8>(std::lround(std::clamp(s.alpha, 0.0, 1.0) * 255)));
    SDL_RenderCopyF(renderer_, t, nullptr, &dst);
}

namespace {

// How much of the pixel whose centre is (cx, cy) a w × h rectangle with corner radius r covers:
// from its signed distance to the edge, so edges and corner arcs are anti-aliased.
double coverage(double cx, double cy, double w, double h, double r) {
    const double qx = std::abs(cx - w / 2) - (w / 2 - r);
    const double qy = std::abs(cy - h / 2) - (h / 2 - r);
    const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
    const double d = outside + std::min(std::max(qx, qy), 0.0) - r;
    return std::clamp(0.5 - d, 0.0, 1.0);
}

}  // namespace

SDL_Texture* Rasteriser::shape(int w, int h, int r, bool outline) {
    const auto key = std::make_tuple(w, h, r, outline);
    if (auto it = shapes_.find(key); it != shapes_.end()) {
        it->second.last_used = frame_;
        return it->second.texture;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            double a = coverage(x + 0.5, y + 0.5, w, h, r);
            // The outline is the one-pixel band inside the edge: the shape less the shape
            // inset by a pixel.
            if (outline && w > 2 && h > 2)
                a -= coverage(x - 0.5, y - 0.5, w - 2, h - 2, std::max(0, r - 1));
            Uint8* p = pixel_at(s, x, y);
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<Uint8>(std::lround(a * 255));
        }
    }
    SDL_Texture* t = texture_from(renderer_, s);
    shapes_[key] = {t, frame_};
    return t;
}

void Rasteriser::item(const DrawRoundRect& r) {
    const SDL_Color c = to_sdl(r.colour, r.alpha);
    // A rectangle covers whole pixels from its first corner to its second, both included.
    const int x = static_cast<int>(std::lround(r.x1)), y = static_cast<int>(std::lround(r.y1));
    const int w = static_cast<int>(std::lround(r.x2)) - x + 1;
    const int h = static_cast<int>(std::lround(r.y2)) - y + 1;
    if (w <= 0 || h <= 0) return;
    const int radius =
        static_cast<int>(std::lround(std::clamp(r.radius, 0.0, std::min(w, h) / 2.0)));
    if (radius == 0) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        const SDL_Rect rect{x, y, w, h};
        r.outline ? SDL_RenderDrawRect(renderer_, &rect) : SDL_RenderFillRect(renderer_, &rect);
        return;
    }
    SDL_Texture* t = shape(w, h, radius, r.outline);
    if (!t) return;
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);
    set_scale_mode(renderer_, t, w, h, static_cast<float>(w), static_cast<float>(h));
    const SDL_Rect dst{x, y, w, h};
    SDL_RenderCopy(renderer_, t, nullptr, &dst);
}

void Rasteriser::draw_item(const DrawItem& d) {
    // Picks the overload by the item's type; a new kind of DrawItem needs its own item or this
    // will not compile.
    std::visit([this](const auto& i) { item(i); }, d);
}

void Rasteriser::render() {
    ++frame_;
    text_.next_frame();
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // The ad card hides the whole frame: only what lies over it is drawn.
    static const std::vector<DrawItem> nothing;
    const auto& items = engine_.ads().covering() ? nothing : engine_.frame().items();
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
    for (const DrawItem& d : overlay_items(engine_)) draw_item(d);
    // Shapes of sizes not drawn for a while (the prompt's selection as a name is typed) go.
    if (shapes_.size() > 64) {
        std::erase_if(shapes_, [this](auto& kv) {
            if (frame_ - kv.second.last_used < 600) return false;
            SDL_DestroyTexture(kv.second.texture);
            return true;
        });
    }
}

}  // namespace bw
