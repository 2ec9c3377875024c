/*
 * Paints sprite sheets and full-screen backdrops from plain shapes and text, without reading image
 * files. For a sprite, a Canvas is clipped to one frame at a time and passed to the painter for
 * the sprite's kind; for a backdrop, one numbered scene is painted and its place name is laid on
 * top. Canvas shapes and text end in blend, which mixes one pixel into what is already there, so
 * the order of calls is the order of layers, back to front. Colours and scattered details come
 * from a hash of a name or a generator seeded with the scene number, not from a clock. A finished
 * surface goes to the caller, and is null when SDL cannot create one.
 */
#include "platform/placeholder_art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace bw {
namespace {

// --- colours -----------------------------------------------------------------

Colour mix(Colour a, Colour b, double t) {
    auto m = [t](std::uint8_t x, std::uint8_t y) {
        // Clamping t keeps the result between x and y, so it fits a byte. The subtraction is done
        // in int and may be negative: from 200 to 100 with t = 0.25 gives 200 - 25 = 175.
        return static_cast<std::uint8_t>(std::lround(x + (y - x) * std::clamp(t, 0.0, 1.0)));
    };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}
// t is the share of white mixed in: 0 leaves the colour alone and 1 gives white. With 0.2 a
// channel of 100 becomes 100 + 155 * 0.2 = 131.
Colour lighter(Colour c, double t) {
    return mix(c, rgb(0xffffff), t);
}
// The same scale towards black, which multiplies each channel by 1 - t, so 0.2 takes 100 to 80. A
// negative t does not lighten, because mix clamps it to 0; draw_panel therefore flips the sign of
// its negative shifts first.
Colour darker(Colour c, double t) {
    return mix(c, rgb(0x000000), t);
}
// The weights add up to 1, so the result runs from 0 for black to 1 for white. Green counts most:
// pure green gives 0.587 and pure blue 0.114. The painters compare it with 0.6 to choose between
// dark and white text.
double luminance(Colour c) {
    return (0.299 * c.r + 0.587 * c.g + 0.114 * c.b) / 255.0;
}

// FNV-1a over the bytes, relying on unsigned arithmetic that wraps at 32 bits. Reading the bytes
// as unsigned char matters, since a sign-extended byte above 127 would change the hash on
// platforms where char is signed. Another hash would give the portraits other skins, hair and
// shirts.
std::uint32_t hash_name(const std::string& s) {
    std::uint32_t h = 2166136261u;
    for (unsigned char ch : s) h = (h ^ ch) * 16777619u;
    return h;
}

// Small fixed generator so scattered details land in the same place every time.
struct Rng {
    std::uint32_t s;
    // The multiplication and addition spread small seeds such as 1, 2, 3 over the 32 bits, so
    // neighbouring scene numbers do not start with similar values.
    explicit Rng(std::uint32_t seed) : s(seed * 2654435761u + 0x9e3779b9u) {
        // Zero is the one state that the shifts in next() cannot leave: it would return 0 for
        // good.
        if (s == 0) s = 1;
    }
    // A 32-bit xorshift step. The three shift distances belong together and give a cycle through
    // the non-zero states, so changing one may shorten it. Each call moves the state on, so an
    // extra draw anywhere in a scene alters what comes after it.
    std::uint32_t next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
    // Drops the low 8 bits and divides the remaining 24 by 2 to the 24th. The largest result is
    // 16777215 / 16777216, so it stays below 1 and a test such as uni() < 1 holds.
    double uni() { return (next() >> 8) / 16777216.0; }
    double range(double a, double b) { return a + (b - a) * uni(); }
    // Gives 0 to n - 1 for use as an index. n must be above zero, since it is the divisor.
    int pick(int n) { return static_cast<int>(next() % static_cast<std::uint32_t>(n)); }
};

// --- canvas --------------------------------------------------------------------

struct Pt {
    double x, y;
};

// Returns a function giving the distance from a point to the outline: negative inside, 0 on the
// edge, positive outside. It captures by value, so it stays usable after this call's locals are
// gone. The corners must come in order, x0 <= x1 and y0 <= y1.
auto round_rect_sdf(double x0, double y0, double x1, double y1, double r) {
    double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    double hx = (x1 - x0) / 2, hy = (y1 - y0) / 2;
    // A radius above half the shorter side is cut to that half, which gives fully round ends; a
    // negative one becomes 0, which gives square corners.
    r = std::clamp(r, 0.0, std::min(hx, hy));
    return [=](double x, double y) {
        // The absolute values fold the four quadrants into one, and qx, qy are then measured from
        // the centre of the corner arc. For a box from 0 to 10 with r = 2, the point (5, 0) gives
        // qx = -3 and qy = 2, so the result is 2 + 0 - 2 = 0, on the edge. The middle gives -3
        // twice, so 0 - 3 - 2 = -5.
        double qx = std::abs(x - cx) - (hx - r), qy = std::abs(y - cy) - (hy - r);
        double out = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
        return out + std::min(std::max(qx, qy), 0.0) - r;
    };
}

// Straight-alpha drawing on an RGBA32 surface (bytes R, G, B, A). Shapes are
// given as signed distance functions so their edges come out antialiased.
class Canvas {
public:
    // Keeps a pointer into the surface's pixels and does not own them, so the surface must outlive
    // the canvas. The surface must have four bytes per pixel, as new_surface makes it; blend steps
    // by 4 without looking at the format.
    explicit Canvas(SDL_Surface* s)
        : px_(static_cast<std::uint8_t*>(s->pixels)), w_(s->w), h_(s->h), pitch_(s->pitch) {}

    int w() const { return w_; }
    int h() const { return h_; }

    // Limits drawing to one sub-image.
    void clip(int x0, int y0, int x1, int y1) {
        // Cuts the requested area to the surface, with x1 and y1 exclusive. The drawing loops take
        // their limits from here and blend checks nothing itself, so this is what keeps writes
        // within the pixel memory. An area wholly outside leaves an empty range, and the loops do
        // not run.
        cx0_ = std::max(0, x0), cy0_ = std::max(0, y0);
        cx1_ = std::min(w_, x1), cy1_ = std::min(h_, y1);
    }
    void unclip() { clip(0, 0, w_, h_); }

    // Lays colour c with opacity a over the pixel. The caller must have x and y inside the
    // surface. Zero opacity leaves at once, which also keeps the division by oa below away from
    // zero.
    void blend(int x, int y, Colour c, double a) {
        if (a <= 0) return;
        std::uint8_t* p = px_ + y * pitch_ + x * 4;
        if (a >= 1) {
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = 255;
            return;
        }
        double da = p[3] / 255.0;
        // Source-over mixing for straight alpha. Half-opaque white over opaque black gives oa = 1
        // and 255 * 0.5 = 127.5, stored as 128. Over an empty pixel oa is 0.5 and the division
        // brings the colour back to 255, so soft edges on a transparent sprite keep their full
        // colour rather than turning dark.
        double oa = a + da * (1 - a);
        auto ch = [&](std::uint8_t d, std::uint8_t s) {
            return static_cast<std::uint8_t>(std::lround((s * a + d * da * (1 - a)) / oa));
        };
        p[0] = ch(p[0], c.r), p[1] = ch(p[1], c.g), p[2] = ch(p[2], c.b);
        p[3] = static_cast<std::uint8_t>(std::lround(oa * 255));
    }

    // Paints every pixel whose centre lies in the bounding box, with coverage
    // from the distance function and colour from paint(x, y).
    template <class Sdf, class Paint>
    void shape(double bx0, double by0, double bx1, double by1, double alpha, Sdf sdf, Paint paint) {
        // The box is grown by one pixel on each side, because an antialiased edge reaches half a
        // pixel beyond the outline, and then cut to the clip. The box must enclose the shape: what
        // lies outside it is not painted, whatever the distance function says.
        int x0 = std::max(cx0_, static_cast<int>(std::floor(bx0 - 1)));
        int y0 = std::max(cy0_, static_cast<int>(std::floor(by0 - 1)));
        int x1 = std::min(cx1_, static_cast<int>(std::ceil(bx1 + 1)));
        int y1 = std::min(cy1_, static_cast<int>(std::ceil(by1 + 1)));
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                double d = sdf(x + 0.5, y + 0.5);
                // Turns distance into coverage over one pixel's width. With a right edge at x =
                // 10.25, pixel 10 has its centre at 10.5, so d = 0.25 and a quarter of the colour
                // is applied; pixel 9 has d = -0.75 and is filled.
                double cover = std::clamp(0.5 - d, 0.0, 1.0);
                if (cover > 0) blend(x, y, paint(x + 0.5, y + 0.5), cover * alpha);
            }
        }
    }
    // The single-colour form hands the general one a paint function that ignores the position.
    template <class Sdf>
    void shape(double bx0, double by0, double bx1, double by1, Colour c, double alpha, Sdf sdf) {
        shape(bx0, by0, bx1, by1, alpha, sdf, [c](double, double) { return c; });
    }

    // Axis-aligned boxes on whole pixels need no distance function.
    void rect(double x0, double y0, double x1, double y1, Colour c, double alpha = 1) {
        vgradient(x0, y0, x1, y1, c, c, alpha);
    }
    void vgradient(double x0, double y0, double x1, double y1, Colour top, Colour bottom,
                   double alpha = 1) {
        // Edges are rounded to whole pixels, so two boxes that share a coordinate meet without a
        // gap or a soft seam. A box whose two sides round to the same pixel, such as 10.2 to 10.4,
        // draws nothing.
        int ix0 = std::max(cx0_, static_cast<int>(std::lround(x0)));
        int iy0 = std::max(cy0_, static_cast<int>(std::lround(y0)));
        int ix1 = std::min(cx1_, static_cast<int>(std::lround(x1)));
        int iy1 = std::min(cy1_, static_cast<int>(std::lround(y1)));
        // At least 1, so a box of no height does not divide by zero. The gradient is measured from
        // the unclipped y0, so clipping hides rows without shifting their colours.
        double span = std::max(1.0, y1 - y0);
        for (int y = iy0; y < iy1; ++y) {
            Colour c = mix(top, bottom, (y + 0.5 - y0) / span);
            for (int x = ix0; x < ix1; ++x) blend(x, y, c, alpha);
        }
    }

    void round_rect(double x0, double y0, double x1, double y1, double r, Colour c,
                    double alpha = 1) {
        shape(x0, y0, x1, y1, c, alpha, round_rect_sdf(x0, y0, x1, y1, r));
    }
    void round_rect_gradient(double x0, double y0, double x1, double y1, double r, Colour top,
                             Colour bottom, double alpha = 1) {
        // Here y is already a pixel centre, as shape passes it, so the half pixel that vgradient
        // adds is not added again.
        double span = std::max(1.0, y1 - y0);
        shape(x0, y0, x1, y1, alpha, round_rect_sdf(x0, y0, x1, y1, r),
              [=](double, double y) { return mix(top, bottom, (y - y0) / span); });
    }
    void circle(double cx, double cy, double r, Colour c, double alpha = 1) {
        shape(cx - r, cy - r, cx + r, cy + r, c, alpha,
              [=](double x, double y) { return std::hypot(x - cx, y - cy) - r; });
    }
    void ellipse(double cx, double cy, double rx, double ry, Colour c, double alpha = 1) {
        // The distance is approximate: the point is scaled to a unit circle and the result
        // multiplied by the smaller radius. It is exact for equal radii. With rx = 40 and ry = 10,
        // a point 2 pixels beyond the long end gives 0.05 * 10 = 0.5, so that end gets a softer
        // edge. Both radii are divisors and must not be zero.
        double m = std::min(rx, ry);
        shape(cx - rx, cy - ry, cx + rx, cy + ry, c, alpha, [=](double x, double y) {
            return (std::hypot((x - cx) / rx, (y - cy) / ry) - 1) * m;
        });
    }
    // A soft round light fading to nothing at radius r.
    void glow(double cx, double cy, double r, Colour c, double alpha) {
        // The + 1 makes the upper limits exclusive ends. Casting rounds negative values towards
        // zero, which does no harm because the clip limit is at least 0.
        int x0 = std::max(cx0_, static_cast<int>(cx - r)),
            x1 = std::min(cx1_, static_cast<int>(cx + r) + 1);
        int y0 = std::max(cy0_, static_cast<int>(cy - r)),
            y1 = std::min(cy1_, static_cast<int>(cy + r) + 1);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                // t falls from 1 at the centre to 0 at the radius, and squaring it makes the light
                // fade quickly at first and softly at the rim: halfway out t = 0.5 leaves a
                // quarter of alpha.
                double t = 1 - std::hypot(x + 0.5 - cx, y + 0.5 - cy) / r;
                if (t > 0) blend(x, y, c, alpha * t * t);
            }
    }
    // A thick segment with round ends.
    void line(double x0, double y0, double x1, double y1, double thick, Colour c,
              double alpha = 1) {
        double r = thick / 2;
        shape(std::min(x0, x1) - r, std::min(y0, y1) - r, std::max(x0, x1) + r,
              std::max(y0, y1) + r, c, alpha, [=](double x, double y) {
                  double dx = x1 - x0, dy = y1 - y0;
                  double len2 = dx * dx + dy * dy;
                  // t is the position along the segment of the point nearest to (x, y). Clamping
                  // it to the two ends is what makes the ends round. For a segment from (0, 0) to
                  // (10, 0) and the point (13, 4), t = 1.3 becomes 1, the nearest point is (10, 0)
                  // and the distance is 5 - r. A segment without length takes t = 0 and becomes a
                  // dot.
                  double t =
                      len2 > 0 ? std::clamp(((x - x0) * dx + (y - y0) * dy) / len2, 0.0, 1.0) : 0.0;
                  return std::hypot(x - (x0 + t * dx), y - (y0 + t * dy)) - r;
              });
    }
    // A convex polygon in either winding.
    void polygon(std::vector<Pt> pts, Colour c, double alpha = 1) {
        if (pts.size() < 3) return;
        // Sums twice the signed area. With y pointing down, the square (0, 0), (10, 0), (10, 10),
        // (0, 10) gives +200; the opposite order gives -200 and is reversed below, so that the
        // edge normals point outwards. The points were passed by value, so the caller's list keeps
        // its order.
        double area = 0;
        for (std::size_t i = 0; i < pts.size(); ++i) {
            const Pt& a = pts[i];
            const Pt& b = pts[(i + 1) % pts.size()];
            area += a.x * b.y - b.x * a.y;
        }
        if (area < 0) std::reverse(pts.begin(), pts.end());
        double bx0 = pts[0].x, by0 = pts[0].y, bx1 = bx0, by1 = by0;
        for (const Pt& p : pts) {
            bx0 = std::min(bx0, p.x), by0 = std::min(by0, p.y);
            bx1 = std::max(bx1, p.x), by1 = std::max(by1, p.y);
        }
        // Each edge as a line n·p + k, positive outside.
        struct Edge {
            double nx, ny, k;
        };
        std::vector<Edge> edges;
        for (std::size_t i = 0; i < pts.size(); ++i) {
            const Pt& a = pts[i];
            const Pt& b = pts[(i + 1) % pts.size()];
            double ex = b.x - a.x, ey = b.y - a.y;
            double len = std::hypot(ex, ey);
            // Two equal neighbouring points make an edge without length, which has no direction
            // and would divide by zero.
            if (len == 0) continue;
            // Outward normal of a counter-clockwise edge (y down) is (ey, -ex).
            edges.push_back({ey / len, -ex / len, (a.y * ex - a.x * ey) / len});
        }
        // Capturing the edges by reference works because shape finishes with the function before
        // this method returns.
        shape(bx0, by0, bx1, by1, c, alpha, [&edges](double x, double y) {
            // The largest of the edge distances decides, so a point is inside when it is on the
            // inner side of each edge. That describes a convex outline; on a concave one the edges
            // at the notch would cut away parts that belong to it, which is why draw_logo builds
            // its tails from two pieces.
            double d = -1e9;
            for (const Edge& e : edges) d = std::max(d, e.nx * x + e.ny * y + e.k);
            return d;
        });
    }

    // The glyph coverage of a rendered text, scaled and tinted. Upscaled
    // glyphs are sharpened so large captions keep crisp edges.
    void text_mask(SDL_Surface* mask, double x, double y, double scale, Colour c, double alpha) {
        int dw = static_cast<int>(std::lround(mask->w * scale));
        int dh = static_cast<int>(std::lround(mask->h * scale));
        int ox = static_cast<int>(std::lround(x)), oy = static_cast<int>(std::lround(y));
        const auto* src = static_cast<const std::uint8_t*>(mask->pixels);
        // Reads the alpha byte alone, since TextMask renders white glyphs whose shape is in the
        // alpha. The coordinates are clamped because the interpolation below asks for one pixel
        // beyond the mask on each side.
        auto coverage = [&](int sx, int sy) {
            sx = std::clamp(sx, 0, mask->w - 1), sy = std::clamp(sy, 0, mask->h - 1);
            return src[sy * mask->pitch + sx * 4 + 3] / 255.0;
        };
        // Stays at 1, meaning no sharpening, up to a scale of 1.25. At scale 3 it is 2.4, and a
        // coverage of 0.7 becomes 0.2 * 2.4 + 0.5 = 0.98, so the blur of enlarging turns back into
        // an edge.
        double sharpen = std::max(1.0, scale * 0.8);
        // Starts at the first row inside the clip and ends at the mask or the clip, whichever
        // comes first, so that blend gets coordinates it may write to. The column loop does the
        // same.
        for (int j = std::max(0, cy0_ - oy); j < dh && oy + j < cy1_; ++j) {
            // Maps the centre of a target pixel back to the mask, where pixel centres also lie at
            // half positions; hence the two halves. At scale 2, j = 0 gives 0.25 - 0.5 = -0.25, so
            // iy = -1 and fy = 0.75: three quarters of row 0 and one quarter of row -1, which
            // clamps to row 0.
            double sy = (j + 0.5) / scale - 0.5;
            int iy = static_cast<int>(std::floor(sy));
            double fy = sy - iy;
            for (int i = std::max(0, cx0_ - ox); i < dw && ox + i < cx1_; ++i) {
                double sx = (i + 0.5) / scale - 0.5;
                int ix = static_cast<int>(std::floor(sx));
                double fx = sx - ix;
                double a = (coverage(ix, iy) * (1 - fx) + coverage(ix + 1, iy) * fx) * (1 - fy) +
                           (coverage(ix, iy + 1) * (1 - fx) + coverage(ix + 1, iy + 1) * fx) * fy;
                if (sharpen > 1) a = std::clamp((a - 0.5) * sharpen + 0.5, 0.0, 1.0);
                blend(ox + i, oy + j, c, a * alpha);
            }
        }
    }

private:
    std::uint8_t* px_;
    int w_, h_, pitch_;
    // The clip starts as the full surface. These initialisers read w_ and h_, so they must stay
    // declared after them: members are initialised in the order of declaration.
    int cx0_ = 0, cy0_ = 0, cx1_ = w_, cy1_ = h_;
};

SDL_Surface* new_surface(int w, int h) {
    // RGBA32 means the byte order R, G, B, A on little-endian and big-endian machines alike, and
    // Canvas addresses the bytes in that order.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    // Starts fully transparent, so whatever the painters leave untouched lets the background
    // through. The pitch is used rather than w * 4 because rows may be padded.
    if (s) std::memset(s->pixels, 0, static_cast<std::size_t>(s->pitch) * s->h);
    return s;
}

// --- text ----------------------------------------------------------------------

std::string trimmed(const std::string& s) {
    // Removes plain spaces only; tabs and line breaks stay. An empty or all-blank text is handled
    // first, as substr would throw on a start of npos. For "  ab " the first letter is at 2 and
    // the last at 3, so two characters are taken.
    auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// The n-th of the "|"-separated names of a label ("" past the last).
std::string nth_name(const std::string& label, int n) {
    // n counts from 0. In "A|B|C" with n = 1 the search finds the bar at 1 and starts at 2; the
    // next bar is at 3, so one character is taken. For the last name find returns npos, and npos -
    // start is a length that substr cuts at the end of the text.
    std::size_t start = 0;
    for (int i = 0; i < n; ++i) {
        start = label.find('|', start);
        if (start == std::string::npos) return {};
        ++start;
    }
    return label.substr(start, label.find('|', start) - start);
}

// The first character of a label, upper-cased when it is a plain letter.
std::string first_letter(const std::string& label) {
    std::string s = trimmed(label);
    if (s.empty()) return {};
    auto lead = static_cast<unsigned char>(s[0]);
    // Tells from the first byte how long the UTF-8 character is: 0xC3 begins a two-byte one.
    // Taking a single byte of it would give the font broken text. A stray continuation byte, 0x80
    // to 0xBF, counts as one.
    std::size_t n = lead < 0x80 ? 1 : lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 1;
    std::string out = s.substr(0, n);
    if (n == 1 && out[0] >= 'a' && out[0] <= 'z') out[0] = static_cast<char>(out[0] - 'a' + 'A');
    return out;
}

// Owns one line of rendered white text. The pointer stays null for a missing font, an empty text
// or a failed render, so users test it before drawing. The text is converted to RGBA32 because
// text_mask expects four bytes per pixel with the alpha last.
struct TextMask {
    SDL_Surface* s = nullptr;
    TextMask() = default;
    TextMask(TTF_Font* font, const std::string& text) {
        if (!font || text.empty()) return;
        SDL_Surface* raw =
            TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!raw) return;
        s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
    }
    // draw_label keeps masks in a vector, which moves them as it grows. Clearing the source keeps
    // its destructor from freeing the surface that has just been handed over.
    TextMask(TextMask&& o) noexcept : s(o.s) { o.s = nullptr; }
    TextMask(const TextMask&) = delete;
    TextMask& operator=(const TextMask&) = delete;
    ~TextMask() {
        if (s) SDL_FreeSurface(s);
    }
};

// Draws a label centred on (cx, cy), scaled to fit max_w × max_h; "#" breaks
// lines. Shrinks only, unless grow is set. A soft shadow keeps it readable.
void draw_label(Canvas& c, TTF_Font* font, const std::string& label, double cx, double cy,
                double max_w, double max_h, Colour colour, bool grow, Colour shadow,
                double shadow_alpha) {
    std::vector<TextMask> lines;
    std::size_t start = 0;
    while (true) {
        std::size_t end = label.find('#', start);
        std::string part =
            trimmed(label.substr(start, end == std::string::npos ? end : end - start));
        // An empty text would give a null mask, so a blank line is rendered as one space and keeps
        // its height. "A##B" thus leaves a gap between its two lines.
        lines.emplace_back(font, part.empty() ? std::string(" ") : part);
        // Drawing begins after this loop, so a missing font or one failed line means that nothing
        // of the label appears.
        if (!lines.back().s) return;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    double tw = 0, th = 0;
    // The block is as wide as its widest line and as high as the lines together.
    for (const TextMask& m : lines) tw = std::max(tw, double(m.s->w)), th += m.s->h;
    if (tw <= 0 || th <= 0 || max_w <= 0 || max_h <= 0) return;
    // One factor for both directions keeps the letters' proportions. A text of 200 by 20 in a
    // space of 100 by 30 gets min(0.5, 1.5) = 0.5. A text of 20 by 10 gets 3 with grow set and 1
    // without.
    double scale = std::min(max_w / tw, max_h / th);
    if (!grow) scale = std::min(scale, 1.0);
    double y = cy - th * scale / 2;
    // The shadow moves further away as the letters grow, but by at least one pixel, so small text
    // still shows it.
    double off = std::max(1.0, scale);
    for (const TextMask& m : lines) {
        double x = cx - m.s->w * scale / 2;
        if (shadow_alpha > 0) c.text_mask(m.s, x + off, y + off, scale, shadow, shadow_alpha);
        c.text_mask(m.s, x, y, scale, colour, 1);
        y += m.s->h * scale;
    }
}

// Uses the same 0.6 limit as the shadow choices in draw_panel and draw_icon: light grounds get
// dark text without a shadow, the others white text with one. The limits have to change together.
Colour text_colour_on(Colour bg) {
    return luminance(bg) > 0.6 ? rgb(0x202020) : rgb(0xffffff);
}

// --- sprites -------------------------------------------------------------------

struct Box {
    // x and y are the top left corner and w and h the size, whereas the Canvas methods take two
    // corners; painters therefore add the size to the position.
    double x, y, w, h;
};

struct Look {
    Colour skin, hair, shirt, trousers;
    int hair_style;
};

// The pickers below write the lengths of these tables as plain numbers: 5 skins, 8 hair colours,
// 10 shirts. A shorter table would be read past its end unless those change too. Portraits take
// their hair from the first five colours, while the looks sheet uses the eight.
constexpr Colour kSkins[] = {rgb(0xf6d3b3), rgb(0xe8b990), rgb(0xc68c5f), rgb(0x9a6440),
                             rgb(0x6e4529)};
constexpr Colour kHairs[] = {rgb(0x2a1c14), rgb(0x6b4226), rgb(0xe2c36e), rgb(0xa8431f),
                             rgb(0xeae4d6), rgb(0xe07aa8), rgb(0x3a5fcd), rgb(0x8f8f8f)};
constexpr Colour kShirts[] = {rgb(0xd94a4a), rgb(0x4a7fd9), rgb(0x4ab36b), rgb(0xf0b030),
                              rgb(0x9b59b6), rgb(0x1abc9c), rgb(0xf07f3c), rgb(0x34495e),
                              rgb(0xe84393), rgb(0xf5f5f5)};
// Styles run from 0 to 7. The two hair switches share these numbers, and a style without a case
// there gets nothing behind the head and the plain cap in front, as style 0 does. Raising the
// count also changes the style picked for existing names.
constexpr int kHairStyles = 8;

// Sizes and offsets are fractions of r, so the same face serves a small figure and a large head
// sprite. The moods repeat after three, which lets a frame number be passed in directly.
void draw_face(Canvas& c, double hx, double hy, double r, int mood) {
    Colour dark = rgb(0x2b2b2b);
    // The lower limit of one pixel keeps the eyes visible on very small figures.
    double ex = r * 0.38, ey = hy - r * 0.02, er = std::max(1.0, r * 0.11);
    c.circle(hx - ex, ey, er, dark);
    c.circle(hx + ex, ey, er, dark);
    // Both highlights sit up and to the right of the pupil, not mirrored, as if lit from one side.
    c.circle(hx - ex + er * 0.35, ey - er * 0.35, er * 0.35, rgb(0xffffff));
    c.circle(hx + ex + er * 0.35, ey - er * 0.35, er * 0.35, rgb(0xffffff));
    double my = hy + r * 0.32;
    switch (mood % 3) {
        case 0: {  // smile: the lower part of a ring
            // The band around a circle of radius R is cut by a horizontal line, and taking the
            // larger distance keeps what is in both. With r = 100, R is 42 and the centre is 6.8
            // below hy; the cut at 0.45 R leaves the arc from 25.7 to 52.8 below hy.
            double R = r * 0.42, t = std::max(1.0, r * 0.08);
            double cy = my - R * 0.6;
            c.shape(hx - R - t, cy, hx + R + t, cy + R + t, dark, 1, [=](double x, double y) {
                double ring = std::abs(std::hypot(x - hx, y - cy) - R) - t / 2;
                return std::max(ring, cy + R * 0.45 - y);
            });
            break;
        }
        case 1:  // talking
            c.ellipse(hx, my, r * 0.18, r * 0.13, rgb(0x7a2c2c));
            break;
        default:  // calm
            c.line(hx - r * 0.2, my, hx + r * 0.2, my, std::max(1.0, r * 0.08), dark);
            break;
    }
}

// Hair that sits behind the head, then the parts that sit over it.
void draw_hair_back(Canvas& c, double hx, double hy, double r, const Look& lk) {
    // draw_figure calls this before anything else, so body and head cover the inner part and just
    // the outline of the hair shows. Long hair reaches 2.1 r below the head's centre, well past
    // the shoulders at 1.25 r.
    switch (lk.hair_style) {
        case 1:  // long
            c.round_rect(hx - r * 1.12, hy - r * 0.6, hx + r * 1.12, hy + r * 2.1, r * 0.5,
                         lk.hair);
            break;
        case 2:  // ponytail
            c.ellipse(hx + r * 1.0, hy + r * 0.5, r * 0.35, r * 0.8, lk.hair);
            break;
        case 3:  // bun
            c.circle(hx, hy - r * 1.05, r * 0.45, lk.hair);
            break;
        case 5:  // bob
            c.round_rect(hx - r * 1.15, hy - r * 0.7, hx + r * 1.15, hy + r * 0.95, r * 0.45,
                         lk.hair);
            break;
        default:
            break;
    }
}

void draw_hair_front(Canvas& c, double hx, double hy, double r, const Look& lk) {
    // Cuts a circle slightly larger than the head with a horizontal line and keeps the part above
    // it. A larger cut raises the hairline. At 0.25 it lies a quarter radius above the centre,
    // clear of the eyes, whose tops draw_figure's lowered face puts at about 0.03 r above it.
    auto cap = [&](double cut, double grow) {
        double R = r * grow;
        double edge = hy - r * cut;
        c.shape(hx - R, hy - R, hx + R, edge, lk.hair, 1, [=](double x, double y) {
            return std::max(std::hypot(x - hx, y - hy) - R, y - edge);
        });
    };
    switch (lk.hair_style) {
        case 4:  // spiky
            cap(0.2, 1.06);
            // Five spikes whose bases are 0.5 r wide but 0.4 r apart, so they overlap without
            // gaps. The tips shift outwards by 0.12 r per step from the middle one, which stands
            // upright.
            for (int i = -2; i <= 2; ++i) {
                double bx = hx + i * r * 0.4;
                c.polygon({{bx - r * 0.25, hy - r * 0.8},
                           {bx + r * 0.25, hy - r * 0.8},
                           {bx + i * r * 0.12, hy - r * 1.45}},
                          lk.hair);
            }
            break;
        case 6:  // curly
            // Nine curls spread over half a turn. As y points down, angles from pi to 2 pi lie
            // above the centre: i = 0 is at the left, i = 4 at the top and i = 8 at the right. The
            // cap below fills the space between them.
            for (int i = 0; i < 9; ++i) {
                double a = 3.14159265 * (1.0 + i / 8.0);
                c.circle(hx + std::cos(a) * r * 0.95, hy + std::sin(a) * r * 0.9, r * 0.32,
                         lk.hair);
            }
            cap(0.35, 1.0);
            break;
        case 7:  // swept fringe
            cap(0.25, 1.06);
            c.polygon({{hx - r * 0.9, hy - r * 0.3},
                       {hx + r * 0.6, hy - r * 0.85},
                       {hx + r * 0.9, hy - r * 0.2},
                       {hx - r * 0.2, hy - r * 0.05}},
                      lk.hair);
            break;
        // The wider cap of 1.08 joins up with the hair already painted behind the head for these
        // two styles.
        case 1:
        case 5:
            cap(0.3, 1.08);
            break;
        default:
            cap(0.25, 1.06);
            break;
    }
}

// A standing figure filling the box: head, neck, shoulders and body, arms, legs.
// Returns the body's box so a letter can go on it.
Box draw_figure(Canvas& c, const Box& b, const Look& lk, int mood) {
    double cx = b.x + b.w / 2;
    // The tighter side decides the head's size, and the rest of the figure follows from it. In a
    // box of 100 by 200 at the origin r is 19, the head's centre is at 36.5, the body runs from
    // 60.25 to 136 and is 62 wide, and the legs end at 196.
    double r = std::min(b.w * 0.19, b.h * 0.11);
    // The 1.5 r above the centre leaves room for the tallest hair, the bun, whose top is at 1.05 r
    // + 0.45 r. Taller hair would run into the margin and then into the clip.
    double hy = b.y + b.h * 0.04 + r * 1.5;
    double neck_y = hy + r * 0.85;
    double body_top = hy + r * 1.25;
    double body_w = std::min(b.w * 0.62, r * 3.4);
    double body_bottom = b.y + b.h * 0.68;
    double leg_bottom = b.y + b.h * 0.98;
    Colour shade = darker(lk.shirt, 0.2);

    draw_hair_back(c, cx, hy, r, lk);
    // legs and shoes
    double leg_w = body_w * 0.26;
    // side mirrors the drawing for left and right. The legs begin 0.3 r above the body's lower
    // edge, so the body painted later hides their tops.
    for (double side : {-1.0, 1.0}) {
        double lx = cx + side * body_w * 0.2;
        c.round_rect(lx - leg_w / 2, body_bottom - r * 0.3, lx + leg_w / 2, leg_bottom, leg_w * 0.3,
                     lk.trousers);
        c.ellipse(lx + side * leg_w * 0.15, leg_bottom - leg_w * 0.2, leg_w * 0.65, leg_w * 0.28,
                  rgb(0x2a2a2a));
    }
    // arms
    double arm_w = body_w * 0.2;
    // The arms come before the body, which covers their inner edges at the shoulder, and use the
    // darker shirt colour so that they stand out from it.
    for (double side : {-1.0, 1.0}) {
        double ax = cx + side * (body_w / 2 + arm_w * 0.25);
        c.line(ax, body_top + arm_w * 0.6, ax + side * arm_w * 0.3, body_bottom - arm_w * 0.2,
               arm_w, shade);
        c.circle(ax + side * arm_w * 0.3, body_bottom, arm_w * 0.45, lk.skin);
    }
    // neck, body with rounded shoulders
    c.rect(cx - r * 0.3, neck_y - r * 0.2, cx + r * 0.3, body_top + r * 0.3, darker(lk.skin, 0.1));
    c.round_rect_gradient(cx - body_w / 2, body_top, cx + body_w / 2, body_bottom, body_w * 0.28,
                          lighter(lk.shirt, 0.1), shade);
    // head
    c.circle(cx, hy, r, lk.skin);
    // Hair goes over the head and the face over the hair. The face is lowered by a tenth of the
    // radius to leave room for the fringe.
    draw_hair_front(c, cx, hy, r, lk);
    draw_face(c, cx, hy + r * 0.1, r, mood);
    return {cx - body_w / 2, body_top, body_w, body_bottom - body_top};
}

void draw_panel(Canvas& c, const Box& b, Colour base, int frame, TTF_Font* font,
                const std::string& label) {
    // Frame 0 shows the base colour, frame 1 is 12 percent darker and frame 2 is 12 percent
    // lighter; further frames repeat these.
    static constexpr double kShift[] = {0.0, -0.12, 0.12};
    Colour col =
        kShift[frame % 3] < 0 ? darker(base, -kShift[frame % 3]) : lighter(base, kShift[frame % 3]);
    // A panel of 200 by 40 gets a corner radius of min(12, 60, 16) = 12 and a border of 40 * 0.06
    // = 2.4 pixels.
    double r = std::min({b.h * 0.3, b.w * 0.3, 16.0});
    double bw = std::clamp(std::min(b.w, b.h) * 0.06, 1.0, 2.5);
    // The border is what remains of this light shape once the smaller gradient is laid on it.
    // Reducing the inner radius by the border's width keeps the border even around the corners.
    c.round_rect(b.x, b.y, b.x + b.w, b.y + b.h, r, lighter(col, 0.55));
    c.round_rect_gradient(b.x + bw, b.y + bw, b.x + b.w - bw, b.y + b.h - bw, r - bw,
                          lighter(col, 0.22), darker(col, 0.12));
    // a faint gloss on the upper half
    c.round_rect(b.x + bw * 2, b.y + bw * 2, b.x + b.w - bw * 2, b.y + b.h * 0.45, r * 0.8,
                 rgb(0xffffff), 0.12);
    // The label keeps its natural size unless it has to shrink, so panels of different sizes can
    // show letters of the same height.
    if (!trimmed(label).empty())
        draw_label(c, font, label, b.x + b.w / 2, b.y + b.h / 2, b.w - 4 * bw - 8, b.h - 4 * bw,
                   text_colour_on(col), false, darker(col, 0.5), luminance(col) > 0.6 ? 0 : 0.5);
}

void draw_logo(Canvas& c, const Box& b, Colour col, TTF_Font* font, const std::string& label) {
    double top = b.y + b.h * 0.18, bottom = b.y + b.h * 0.82;
    double tail = b.w * 0.08;
    Colour back = darker(col, 0.35);
    // folded ribbon tails behind the banner
    for (double side : {-1.0, 1.0}) {
        // The tail reaches inwards to 2.4 tail widths from the sprite's edge, while the banner
        // begins at 1.4. The banner is painted later and covers the difference, so no gap can show
        // between them.
        double inner = b.x + b.w / 2 + side * (b.w / 2 - tail * 2.4);
        double outer = b.x + b.w / 2 + side * (b.w / 2 - 1);
        double t0 = top + b.h * 0.16, t1 = bottom + b.h * 0.1;
        // The notched end is concave: two convex halves that overlap a little.
        double mid = (t0 + t1) / 2, notch = outer - side * tail * 0.45;
        c.polygon({{inner, t0}, {outer, t0}, {notch, mid + 1}, {inner, mid + 1}}, back);
        c.polygon({{inner, mid - 1}, {notch, mid - 1}, {outer, t1}, {inner, t1}}, back);
    }
    double x0 = b.x + tail * 1.4, x1 = b.x + b.w - tail * 1.4;
    double r = (bottom - top) * 0.25;
    c.round_rect(x0, top, x1, bottom, r, lighter(col, 0.6));
    // The inset of 3 pixels, with the radius reduced by the same amount, leaves the lighter shape
    // below visible as a rim.
    c.round_rect_gradient(x0 + 3, top + 3, x1 - 3, bottom - 3, r - 3, lighter(col, 0.25),
                          darker(col, 0.2));
    // sparkles at the banner's corners
    auto star = [&](double sx, double sy, double s) {
        // A four-pointed star is concave, so it is made of an upright and a flat diamond, each 0.3
        // s from the centre at its narrow corners.
        c.polygon({{sx, sy - s}, {sx + s * 0.3, sy}, {sx, sy + s}, {sx - s * 0.3, sy}},
                  rgb(0xfff4c0));
        c.polygon({{sx - s, sy}, {sx, sy - s * 0.3}, {sx + s, sy}, {sx, sy + s * 0.3}},
                  rgb(0xfff4c0));
    };
    double s = std::max(2.0, b.h * 0.08);
    star(x0 + s * 1.2, top + s * 1.2, s);
    star(x1 - s * 1.2, bottom - s * 1.2, s);
    star(x1 - s * 2.2, top + s * 0.9, s * 0.6);
    draw_label(c, font, label, b.x + b.w / 2, (top + bottom) / 2, (x1 - x0) * 0.82,
               (bottom - top) * 0.62, rgb(0xffffff), true, darker(col, 0.6), 0.7);
}

void draw_icon(Canvas& c, const Box& b, Colour col, TTF_Font* font, const std::string& label) {
    // The tile is the largest square that fits, centred in the box, so a sprite that is not square
    // has transparent strips at two sides. The frame number is not passed in, so an icon looks the
    // same in each frame.
    double side = std::min(b.w, b.h);
    double x0 = b.x + (b.w - side) / 2, y0 = b.y + (b.h - side) / 2;
    double r = side * 0.22;
    c.round_rect_gradient(x0, y0, x0 + side, y0 + side, r, lighter(col, 0.2), darker(col, 0.25));
    c.ellipse(x0 + side / 2, y0 + side * 0.2, side * 0.42, side * 0.18, rgb(0xffffff), 0.18);
    draw_label(c, font, label, x0 + side / 2, y0 + side / 2, side * 0.8, side * 0.5,
               text_colour_on(col), true, darker(col, 0.6), luminance(col) > 0.6 ? 0 : 0.5);
}

void draw_head(Canvas& c, const Box& b, Colour col, int frame) {
    // Leaves 4 percent of the shorter side free around the head, so its soft edge is not cut off
    // by the clip. The frame number serves as the mood.
    double r = std::min(b.w, b.h) * 0.46;
    double cx = b.x + b.w / 2, cy = b.y + b.h / 2;
    Colour top = lighter(col, 0.15), bottom = darker(col, 0.15);
    c.shape(
        cx - r, cy - r, cx + r, cy + r, 1,
        [=](double x, double y) { return std::hypot(x - cx, y - cy) - r; },
        [=](double, double y) { return mix(top, bottom, (y - (cy - r)) / (2 * r)); });
    c.circle(cx - r * 0.55, cy + r * 0.28, r * 0.16, rgb(0xff8a8a), 0.35);
    c.circle(cx + r * 0.55, cy + r * 0.28, r * 0.16, rgb(0xff8a8a), 0.35);
    draw_face(c, cx, cy, r, frame);
}

}  // namespace

// The caller receives the surface and has to free it. A null font is accepted and gives the same
// shapes without lettering. The name matters for single portraits alone, where it picks skin and
// hair; the other kinds are drawn from the spec.
SDL_Surface* make_sprite_surface(const std::string& name, const SpriteSpec& spec,
                                 TTF_Font* label_font) {
    // Sizes and frame count below 1 are raised to 1, so the surface has at least one pixel and the
    // loop runs at least once.
    int w = std::max(1, spec.w), h = std::max(1, spec.h), frames = std::max(1, spec.frames);
    SDL_Surface* s = new_surface(w * frames, h);
    if (!s) return nullptr;
    Canvas c(s);
    std::uint32_t seed = hash_name(name);
    for (int f = 0; f < frames; ++f) {
        Box b{double(f * w), 0, double(w), double(h)};
        // Frame f occupies columns f * w up to, but not including, (f + 1) * w. Without this clip,
        // arms, hair or shadows wider than the frame would show up in the neighbouring one.
        c.clip(f * w, 0, (f + 1) * w, h);
        switch (spec.kind) {
            case SpriteKind::panel:
                draw_panel(c, b, spec.colour, f, label_font, spec.label);
                break;
            case SpriteKind::portrait: {
                // A label "Sophia|Chris|..." makes a cast: one figure per name.
                std::string who = spec.label;
                std::uint32_t sd = seed;
                Colour shirt = spec.colour;
                int pose = f;
                // Without a bar the frames are moods of one person, whose look comes from the
                // sprite's name. With bars each frame is another person: the seed is the name
                // itself, so the same name looks alike in different sprites, and the mood stays at
                // the smile. A frame past the last name gets an empty one, and so a figure without
                // a letter.
                if (spec.label.find('|') != std::string::npos) {
                    who = nth_name(spec.label, f);
                    sd = hash_name(who);
                    shirt = kShirts[sd % 10];
                    pose = 0;
                }
                // Skin, hair colour and hair style read the hash from different bit positions, so
                // that one does not simply follow from another. The trousers are the shirt's
                // colour moved 60 percent towards a dark blue and then darkened, which keeps the
                // two apart but matching.
                Look lk{kSkins[sd % 5], kHairs[(sd >> 4) % 5], shirt,
                        darker(mix(shirt, rgb(0x34495e), 0.6), 0.2),
                        static_cast<int>((sd >> 8) % kHairStyles)};
                Box body = draw_figure(c, b, lk, pose);
                std::string letter = first_letter(who);
                if (!letter.empty())
                    draw_label(c, label_font, letter, body.x + body.w / 2, body.y + body.h * 0.5,
                               body.w * 0.7, body.h * 0.7, text_colour_on(shirt), true,
                               darker(shirt, 0.5), 0.4);
                break;
            }
            // The added f / 8 moves the hair colour on by one after each run of eight styles:
            // style 0 has colour 0 at f = 0, colour 1 at f = 8, and colour 0 again at f = 64. The
            // sprite's name plays no part, so look f is the same wherever this kind is used;
            // reordering a table changes it.
            case SpriteKind::looks: {
                // Each pairing of hair style and hair colour is used once in
                // the first 64 looks.
                Look lk{kSkins[(f * 2 + f / 5) % 5], kHairs[(f + f / kHairStyles) % 8],
                        kShirts[(f * 3 + 1) % 10], rgb(0x3b4a6b), f % kHairStyles};
                draw_figure(c, b, lk, 0);
                break;
            }
            case SpriteKind::logo:
                draw_logo(c, b, spec.colour, label_font, spec.label);
                break;
            case SpriteKind::icon:
                draw_icon(c, b, spec.colour, label_font, spec.label);
                break;
            case SpriteKind::head:
                draw_head(c, b, spec.colour, f);
                break;
            case SpriteKind::plain:
                c.rect(b.x, b.y, b.x + b.w, b.y + b.h, spec.colour);
                break;
        }
    }
    return s;
}

// --- backdrops -----------------------------------------------------------------

namespace {

// Fills use these two, but most furniture has fixed pixel positions, so another screen size would
// need the scenes themselves adjusted. Both are int, so W / 2 is a whole-number division.
constexpr int W = kScreenWidth, H = kScreenHeight;

// x, y, w and h describe the glass; the frame reaches 8 pixels beyond it and the sill 14. The
// frame is one large box with the sky laid into it, and the two bars come last, over the sky.
void window(Canvas& c, double x, double y, double w, double h, Colour sky_top, Colour sky_bottom,
            Colour frame) {
    c.rect(x - 8, y - 8, x + w + 8, y + h + 8, frame);
    c.vgradient(x, y, x + w, y + h, sky_top, sky_bottom);
    c.rect(x + w / 2 - 3, y, x + w / 2 + 3, y + h, frame);
    c.rect(x, y + h / 2 - 3, x + w, y + h / 2 + 3, frame);
    c.rect(x - 14, y + h + 8, x + w + 14, y + h + 16, darker(frame, 0.15));
}

// Fills the screen from edge to edge, so it has to come before anything else in a scene. The
// skirting board takes the last 10 pixels of wall above floor_y.
void room(Canvas& c, Colour wall, Colour floor, double floor_y) {
    c.vgradient(0, 0, W, floor_y, lighter(wall, 0.1), darker(wall, 0.1));
    c.rect(0, floor_y - 10, W, floor_y, darker(wall, 0.3));
    c.vgradient(0, floor_y, W, H, floor, darker(floor, 0.3));
}

void planks(Canvas& c, double floor_y, Colour floor) {
    for (int i = 1; i < 6; ++i) {
        // Squaring i widens the spacing towards the viewer: the lines lie at 1, 4, 9, 16 and 25
        // thirty-sixths of the floor's depth.
        double y = floor_y + (H - floor_y) * (i * i) / 36.0;
        c.rect(0, y, W, y + 2, darker(floor, 0.25));
    }
}

// x and y are the top left of the mattress. The headboard rises 0.9 h above it and the legs end 30
// pixels below it, so the bed takes up more room than w and h say.
void bed(Canvas& c, double x, double y, double w, double h, Colour blanket) {
    c.round_rect(x - 10, y - h * 0.9, x + 18, y + h, 6, rgb(0x6b4a2f));  // headboard
    c.round_rect(x, y, x + w, y + h, 10, rgb(0xf2efe8));
    c.round_rect(x + 14, y + 8, x + w * 0.3, y + h * 0.45, 10, rgb(0xffffff));
    c.round_rect(x + w * 0.32, y + 4, x + w, y + h + 6, 12, blanket);
    c.rect(x, y + h, x + 8, y + h + 30, rgb(0x4a3220));
    c.rect(x + w - 8, y + h, x + w, y + h + 30, rgb(0x4a3220));
}

void poster(Canvas& c, double x, double y, double w, double h, Colour col) {
    c.rect(x, y, x + w, y + h, col);
    c.circle(x + w / 2, y + h * 0.4, std::min(w, h) * 0.22, lighter(col, 0.5));
    c.rect(x + w * 0.2, y + h * 0.75, x + w * 0.8, y + h * 0.82, lighter(col, 0.6));
}

// Only the width varies; the height is fixed at 120 pixels from the top of the back. The arms come
// last, as they overlap the ends of back and seat and reach 10 pixels beyond w.
void sofa(Canvas& c, double x, double y, double w, Colour col) {
    c.round_rect(x, y, x + w, y + 90, 18, darker(col, 0.1));
    c.round_rect(x + 20, y + 40, x + w - 20, y + 110, 10, col);
    c.round_rect(x - 10, y + 30, x + 30, y + 120, 12, darker(col, 0.2));
    c.round_rect(x + w - 30, y + 30, x + w + 10, y + 120, 12, darker(col, 0.2));
}

void sky(Canvas& c, double bottom, Colour top, Colour horizon) {
    c.vgradient(0, 0, W, bottom, top, horizon);
}

void stars(Canvas& c, Rng& rng, int n, double bottom) {
    // Each star takes four random draws, so changing n also changes the values that reach later
    // users of the same generator, such as the lit windows of the night street.
    for (int i = 0; i < n; ++i)
        c.circle(rng.range(0, W), rng.range(0, bottom), rng.range(0.6, 1.8), rgb(0xfdfbe8),
                 rng.range(0.4, 1.0));
}

// ground is where the trunk stands, and the crown ends 1.8 times size above it. The two side
// clumps are darker and partly cover the middle one.
void tree(Canvas& c, double x, double ground, double size, Colour leaves) {
    c.rect(x - size * 0.08, ground - size * 1.1, x + size * 0.08, ground, rgb(0x5a3d26));
    c.circle(x, ground - size * 1.3, size * 0.5, leaves);
    c.circle(x - size * 0.35, ground - size * 1.05, size * 0.38, darker(leaves, 0.1));
    c.circle(x + size * 0.35, ground - size * 1.05, size * 0.38, darker(leaves, 0.15));
}

// A block with rows of windows; lit is the chance a window glows.
void building(Canvas& c, Rng& rng, double x, double ground, double w, double h, Colour wall,
              Colour glass, Colour lit_glass, double lit) {
    c.rect(x, ground - h, x + w, ground, wall);
    c.rect(x, ground - h, x + w, ground - h + 6, darker(wall, 0.25));
    double ww = 14, wh = 18, gap = 12;
    // A wall 130 wide has room for (130 - 12) / 26 = 4 columns, rounded down. A narrow or low
    // block still gets one column and one row.
    int cols = std::max(1, static_cast<int>((w - gap) / (ww + gap)));
    int rows = std::max(1, static_cast<int>((h - gap - 20) / (wh + gap)));
    // Centres the windows. The last column has no gap after it, so one gap is added back: four
    // columns in 130 leave (130 - 104 + 12) / 2 = 19 pixels on either side.
    double left = x + (w - cols * (ww + gap) + gap) / 2;
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i) {
            double wx = left + i * (ww + gap), wy = ground - h + gap + 10 + j * (wh + gap);
            // One draw is made per window whether it is lit or not. As uni() stays below 1, a
            // chance of 1 lights the whole block and 0 leaves it dark.
            c.rect(wx, wy, wx + ww, wy + wh, rng.uni() < lit ? lit_glass : glass);
        }
}

void road(Canvas& c, double horizon, Colour asphalt, Colour marks) {
    c.polygon({{W * 0.46, horizon}, {W * 0.54, horizon}, {W * 0.95, H}, {W * 0.05, H}}, asphalt);
    for (int i = 0; i < 6; ++i) {
        // Squaring makes dashes and gaps longer towards the viewer. The first dash covers 0 to
        // 0.007 of the way down, the last 0.694 to 0.840, and the half-width grows with it from 1
        // pixel towards 7.
        double t0 = std::pow(i / 6.0, 2), t1 = std::pow((i + 0.5) / 6.0, 2);
        double y0 = horizon + (H - horizon) * t0, y1 = horizon + (H - horizon) * t1;
        double w0 = 1 + 6 * t0, w1 = 1 + 6 * t1;
        c.polygon({{W / 2 - w0, y0}, {W / 2 + w0, y0}, {W / 2 + w1, y1}, {W / 2 - w1, y1}}, marks);
    }
}

void skyline(Canvas& c, Rng& rng, double ground, Colour col, double max_h) {
    // Starts left of the screen and moves on by 4 pixels less than the block's width, so
    // neighbours overlap and no sky shows between them. Blocks are at least 40 wide, so x keeps
    // growing and the loop ends.
    for (double x = -10; x < W;) {
        double w = rng.range(40, 90), h = rng.range(max_h * 0.3, max_h);
        c.rect(x, ground - h, x + w, ground, col);
        if (rng.uni() < 0.3) c.rect(x + w / 2 - 2, ground - h - 20, x + w / 2 + 2, ground - h, col);
        x += w - 4;
    }
}

// The glow reaches 70 pixels and tints what is already painted, so a lamp belongs after the street
// and houses around it.
void lamp(Canvas& c, double x, double ground, double h, bool on) {
    c.rect(x - 3, ground - h, x + 3, ground, rgb(0x2c2c34));
    c.rect(x - 3, ground - h, x + 22, ground - h + 5, rgb(0x2c2c34));
    if (on) {
        c.circle(x + 20, ground - h + 10, 7, rgb(0xffe9a8));
        c.glow(x + 20, ground - h + 10, 70, rgb(0xffe9a8), 0.5);
    }
}

// y is the line through the wheels' centres and also the body's lower edge, so the wheels hang
// below it. The cab comes first because the body overlaps its lower part.
void car(Canvas& c, double x, double y, double w, Colour col) {
    double h = w * 0.35;
    c.round_rect(x + w * 0.2, y - h * 0.85, x + w * 0.8, y - h * 0.3, h * 0.25, darker(col, 0.1));
    c.round_rect(x, y - h * 0.5, x + w, y, h * 0.2, col);
    c.circle(x + w * 0.22, y, h * 0.22, rgb(0x1e1e1e));
    c.circle(x + w * 0.78, y, h * 0.22, rgb(0x1e1e1e));
}

void shelves(Canvas& c, Rng& rng, double x, double y, double w, double h, Colour wood) {
    c.rect(x, y, x + w, y + h, darker(wood, 0.35));
    int rows = 5;
    double rh = h / rows;
    static constexpr Colour kBooks[] = {rgb(0x8e2c2c), rgb(0x2c4f8e), rgb(0x2f7a4a), rgb(0xc9a227),
                                        rgb(0x6a3d8e), rgb(0xd0cbb8), rgb(0x3a3a3a)};
    for (int j = 0; j < rows; ++j) {
        double base = y + (j + 1) * rh;
        // Books are at least 7 wide, so the row ends. The last one may start up to 12 pixels
        // before the side and is cut off at the inner edge of the upright by the min below.
        for (double bx = x + 6; bx < x + w - 12;) {
            // Heights between 55 and 85 percent of the row leave a dark gap above the books; 400
            // pixels of shelf give rows of 80 and books of 44 to 68.
            double bw = rng.range(7, 15), bh = rng.range(rh * 0.55, rh * 0.85);
            c.rect(bx, base - 6 - bh, std::min(bx + bw, x + w - 6), base - 6, kBooks[rng.pick(7)]);
            bx += bw + 1;
        }
        c.rect(x, base - 6, x + w, base, wood);
    }
    c.rect(x, y, x + 6, y + h, wood);
    c.rect(x + w - 6, y, x + w, y + h, wood);
}

void seat_rows(Canvas& c, double top, int rows, Colour seat, double seat_w) {
    for (int j = 0; j < rows; ++j) {
        double y = top + j * (H - top) / rows;
        // Seats grow by a quarter of seat_w with each row, as later rows are nearer.
        double sw = seat_w * (1 + j * 0.25), sh = sw * 0.8;
        // Odd rows are shifted by half a seat: row 1 starts at -0.5 sw and row 2 at -sw. Starting
        // left of the screen avoids a hole at the edge.
        for (double x = std::fmod(j * sw * 0.5, sw) - sw; x < W; x += sw + 4)
            c.round_rect(x, y, x + sw, y + sh, sw * 0.2, darker(seat, j * 0.06));
    }
}

// Paints from back to front, so moving a line can hide what it used to lie on. The generator
// arrives freshly seeded; adding a draw to one scene leaves the other scenes as they are.
void scene(Canvas& c, int number, Rng& rng) {
    switch (number) {
        case 0: {  // bedroom at home, morning
            room(c, rgb(0xf2c9a5), rgb(0xa0704a), 430);
            planks(c, 430, rgb(0xa0704a));
            window(c, 470, 90, 220, 180, rgb(0x7ec4f5), rgb(0xd8efff), rgb(0xfaf6ee));
            poster(c, 90, 80, 110, 150, rgb(0x5b8fd1));
            poster(c, 230, 110, 90, 110, rgb(0xe0607e));
            bed(c, 60, 380, 360, 60, rgb(0x7aa35a));
            c.ellipse(600, 540, 150, 35, rgb(0xc95b5b), 0.8);  // rug
            break;
        }
        case 1: {  // inside the car
            sky(c, 300, rgb(0x6fb3ea), rgb(0xcfe8f7));
            c.rect(0, 300, W, H, rgb(0x7aa65a));
            skyline(c, rng, 300, rgb(0x9fb4c8), 70);
            road(c, 300, rgb(0x55575c), rgb(0xf2f2e6));
            c.polygon({{0, 0}, {130, 0}, {40, 420}, {0, 420}}, rgb(0x2b2d33));  // pillars
            c.polygon({{W, 0}, {W - 130, 0}, {W - 40, 420}, {W, 420}}, rgb(0x2b2d33));
            c.rect(0, 0, W, 36, rgb(0x2b2d33));
            // Overshoots the left, right and bottom edges by 40 pixels, which the clip cuts off,
            // so the rounded lower corners fall outside the picture. It also hides the near end of
            // the road.
            c.round_rect(-40, 400, W + 40, H + 40, 60, rgb(0x33353b));  // dashboard
            c.circle(230, 560, 130, rgb(0x1c1d21));
            c.circle(230, 560, 104, rgb(0x33353b));
            c.rect(225, 460, 235, 560, rgb(0x1c1d21));
            c.rect(W / 2 - 60, 20, W / 2 + 60, 50, rgb(0x1c1d21));  // mirror
            break;
        }
        case 2: {  // snowy highway
            sky(c, 330, rgb(0x9aa8b8), rgb(0xe3e8ee));
            c.vgradient(0, 330, W, H, rgb(0xf4f7fa), rgb(0xdfe6ee));
            for (int i = 0; i < 7; ++i) {
                // The positions run from 30 to 270 and then from 520 on, leaving the middle free
                // where the road meets the horizon.
                double x = i < 4 ? 30 + i * 80 : 520 + (i - 4) * 90;
                double s = 60 + (i % 3) * 15;
                c.polygon({{x, 330 - s * 1.6}, {x + s * 0.5, 330}, {x - s * 0.5, 330}},
                          rgb(0x36594a));
                // The snow cap shares the tree's tip. At its lower edge the tree is 0.1875 s wide
                // on each side, and the cap's 0.2 s just covers it, so no green rim shows.
                c.polygon({{x, 330 - s * 1.6}, {x + s * 0.2, 330 - s}, {x - s * 0.2, 330 - s}},
                          rgb(0xf4f7fa));
            }
            road(c, 330, rgb(0x6d7177), rgb(0xe9e4c6));
            for (int i = 0; i < 220; ++i)
                c.circle(rng.range(0, W), rng.range(0, H), rng.range(1, 3), rgb(0xffffff), 0.85);
            break;
        }
        case 3: {  // dorm common room with mailboxes
            room(c, rgb(0xd9cfb4), rgb(0x7f7868), 420);
            for (int j = 0; j < 4; ++j)
                for (int i = 0; i < 8; ++i) {
                    // A spacing of 42 by 48 for boxes of 38 by 44 leaves 4 pixels of wall between
                    // them.
                    double x = 420 + i * 42, y = 90 + j * 48;
                    c.rect(x, y, x + 38, y + 44, rgb(0xa9a18a));
                    c.rect(x + 4, y + 4, x + 34, y + 40, rgb(0xc7bfa5));
                    c.circle(x + 28, y + 22, 3, rgb(0x5a5446));
                }
            c.rect(80, 90, 340, 250, rgb(0x6b8e5a));  // notice board
            for (int i = 0; i < 6; ++i)
                c.rect(95 + (i % 3) * 80, 105 + (i / 3) * 70, 155 + (i % 3) * 80,
                       160 + (i / 3) * 70, rgb(0xfdf8e4));
            sofa(c, 90, 380, 280, rgb(0x8a4f3a));
            c.round_rect(470, 450, 700, 480, 8, rgb(0x6b4a2f));  // table
            break;
        }
        case 4: {  // dorm bedroom at night
            room(c, rgb(0x2d3358), rgb(0x2a2540), 440);
            window(c, 480, 80, 220, 180, rgb(0x0b1030), rgb(0x1e2a5a), rgb(0x4a4f6e));
            c.circle(640, 130, 22, rgb(0xf4f0d0));
            // The ranges stay 10 pixels inside the glass, which spans 480 to 700 and 80 to 260.
            // Nothing clips drawing to the window, so a wider range would put stars on the wall.
            for (int i = 0; i < 14; ++i)
                c.circle(rng.range(490, 690), rng.range(90, 250), 1.2, rgb(0xffffff), 0.8);
            bed(c, 60, 400, 380, 55, rgb(0x3d4f8a));
            c.round_rect(330, 360, 362, 410, 5, rgb(0x15151c));  // phone
            c.round_rect(333, 364, 359, 404, 3, rgb(0x9fd8ff));
            // Painted after the bed and the phone so that the light falls on both and on the wall
            // behind.
            c.glow(346, 385, 110, rgb(0x9fd8ff), 0.35);
            break;
        }
        case 5: {  // outside the dorm buildings
            sky(c, 380, rgb(0x5aa9e6), rgb(0xc9e6f7));
            c.vgradient(0, 380, W, H, rgb(0x6fb552), rgb(0x4e8f3a));
            building(c, rng, 40, 400, 300, 280, rgb(0xa8553f), rgb(0x3b4f66), rgb(0xbcd8ee), 0.3);
            building(c, rng, 430, 400, 330, 250, rgb(0xb7644a), rgb(0x3b4f66), rgb(0xbcd8ee), 0.3);
            // The path begins between the two buildings, which end at 340 and start at 430, and
            // widens towards the viewer.
            c.polygon({{360, 400}, {410, 400}, {520, H}, {250, H}}, rgb(0xd8ccb0));  // path
            tree(c, 370, 420, 70, rgb(0x3f8a3a));
            break;
        }
        case 6: {  // parking garage
            c.vgradient(0, 0, W, 90, rgb(0x5c5f63), rgb(0x6e7175));
            c.vgradient(0, 90, W, 380, rgb(0x8a8d90), rgb(0x75787c));
            c.vgradient(0, 380, W, H, rgb(0x606366), rgb(0x45484b));
            for (int i = 0; i < 4; ++i) c.rect(i * 220 + 40, 100, i * 220 + 60, 110, rgb(0xf5f3d9));
            for (int i = 0; i < 5; ++i) {
                double x = 20 + i * 190;
                c.rect(x, 90, x + 40, 420, rgb(0xa3a5a7));
                c.rect(x, 300, x + 40, 330, rgb(0xe8c23a));
            }
            for (int i = 0; i < 6; ++i)
                c.polygon({{i * 150.0 + 60, 420},
                           {i * 150.0 + 66, 420},
                           {i * 190.0 - 20, H},
                           {i * 190.0 - 8, H}},
                          rgb(0xe9e6d2));
            car(c, 90, 470, 230, rgb(0xb03a3a));
            car(c, 480, 470, 230, rgb(0x3a6fb0));
            break;
        }
        case 7: {  // suite living room
            room(c, rgb(0xb9d7c9), rgb(0xc9a27a), 430);
            planks(c, 430, rgb(0xc9a27a));
            window(c, 80, 80, 200, 170, rgb(0x8ccaf2), rgb(0xe1f2fc), rgb(0xf7f4ee));
            c.rect(500, 170, 720, 300, rgb(0x1d1f24));  // television
            c.rect(508, 178, 712, 292, rgb(0x2e4a6a));
            c.rect(520, 300, 700, 330, rgb(0x7a5a3a));
            sofa(c, 300, 350, 300, rgb(0xd27a4a));
            c.ellipse(450, 540, 220, 40, rgb(0xe8d8a8), 0.9);
            c.circle(720, 400, 30, rgb(0x3f8a3a));  // plant
            c.rect(705, 420, 735, 470, rgb(0xb5643a));
            break;
        }
        case 8: {  // dorm bedroom in the morning
            room(c, rgb(0xf6e7b0), rgb(0x9c8a6a), 440);
            window(c, 470, 80, 240, 190, rgb(0xf7b267), rgb(0xfde2b0), rgb(0xffffff));
            c.circle(590, 230, 40, rgb(0xfff1c0));
            // The sunlight starts at the lower edge of the glass, 470 to 710 at height 270, and
            // spreads over the floor. It comes before the bed, which is therefore not tinted.
            // Moving the window means moving this too.
            c.polygon({{470, 270}, {710, 270}, {800, 600}, {300, 600}}, rgb(0xfff3c4), 0.25);
            bed(c, 60, 400, 380, 55, rgb(0xe58a8a));
            poster(c, 120, 100, 120, 160, rgb(0x4aa39a));
            break;
        }
        case 9: {  // campus grounds by the classroom building
            sky(c, 360, rgb(0x62aee6), rgb(0xd4ecfa));
            c.vgradient(0, 360, W, H, rgb(0x78bd5a), rgb(0x558f3e));
            c.rect(180, 140, 620, 370, rgb(0xe6dcc6));  // the building with columns
            c.polygon({{160, 140}, {640, 140}, {400, 60}}, rgb(0xd4c7aa));
            for (int i = 0; i < 6; ++i) c.rect(210 + i * 72, 170, 230 + i * 72, 360, rgb(0xf7f1e3));
            c.rect(170, 360, 630, 380, rgb(0xc9bc9f));
            c.polygon({{350, 380}, {450, 380}, {620, H}, {180, H}}, rgb(0xd9cfb6));
            tree(c, 80, 400, 90, rgb(0x3f8a3a));
            tree(c, 720, 420, 100, rgb(0x4a9440));
            break;
        }
        case 10: {  // lecture hall
            room(c, rgb(0xcbb99a), rgb(0x6b5a48), 260);
            c.rect(200, 40, 600, 200, rgb(0x2f4a3a));  // board
            c.rect(192, 200, 608, 210, rgb(0x8a6a4a));
            // The remainder gives uneven lines of writing without using the generator: 100, 157,
            // 214 and 271 pixels long.
            for (int i = 0; i < 4; ++i)
                c.rect(230, 70 + i * 32, 230 + 100 + (i * 57) % 200, 76 + i * 32, rgb(0xe6efe6),
                       0.7);
            c.rect(360, 215, 440, 270, rgb(0x7a5a3a));  // lectern
            seat_rows(c, 300, 5, rgb(0x8e3b3b), 70);
            break;
        }
        case 11: {  // science lab
            room(c, rgb(0xe4eef0), rgb(0xb8c4c6), 380);
            for (int i = 0; i < 4; ++i) {
                c.rect(60 + i * 180, 80, 200 + i * 180, 240, rgb(0xc9d9dc));  // cabinets
                c.rect(68 + i * 180, 88, 192 + i * 180, 232, rgb(0xdfeef0));
                c.rect(128 + i * 180, 80, 132 + i * 180, 240, rgb(0xc9d9dc));
            }
            c.rect(40, 400, 760, 430, rgb(0x2d3438));  // bench
            c.rect(60, 430, 740, 560, rgb(0x6f8a8e));
            static constexpr Colour kFluids[] = {rgb(0x4ad36b), rgb(0x4a8fe0), rgb(0xe04ab0),
                                                 rgb(0xf0c040)};
            for (int i = 0; i < 4; ++i) {
                double x = 140 + i * 150;
                c.polygon({{x - 6, 330}, {x + 6, 330}, {x + 30, 398}, {x - 30, 398}}, rgb(0xdff4f7),
                          0.8);
                // The flask widens from 6 to 30 pixels on each side between 330 and 398, so at 366
                // it is about 18.7 wide; the liquid's 18 keeps it inside the glass, and both share
                // the same base.
                c.polygon({{x - 18, 366}, {x + 18, 366}, {x + 30, 398}, {x - 30, 398}}, kFluids[i]);
            }
            break;
        }
        case 12: {  // dorm hallway in perspective
            Colour wall = rgb(0xe3d2a8);
            c.rect(0, 0, W, H, darker(wall, 0.1));
            c.polygon({{0, 0}, {300, 200}, {300, 380}, {0, H}}, wall);
            c.polygon({{W, 0}, {500, 200}, {500, 380}, {W, H}}, darker(wall, 0.05));
            c.polygon({{0, 0}, {W, 0}, {500, 200}, {300, 200}}, rgb(0xf5f0e0));
            c.polygon({{0, H}, {W, H}, {500, 380}, {300, 380}}, rgb(0x8a6f5a));
            c.rect(300, 200, 500, 380, darker(wall, 0.2));
            c.rect(370, 250, 430, 380, rgb(0x7a5a3a));
            for (int i = 0; i < 3; ++i) {
                // t is 0 at the far wall and 1 at the screen's edge. The first left door runs from
                // t = 0.12 to 0.26, so x goes from 264 to 222, and 200 * 0.88 = 176 is the ceiling
                // line's height at 264. The 220 below is the far wall's distance from the bottom
                // for a screen 600 high.
                double t0 = 0.12 + i * 0.28, t1 = t0 + 0.14;
                auto door = [&](double side) {
                    double xa = side < 0 ? 300 * (1 - t0) : W - 300 * (1 - t0);
                    double xb = side < 0 ? 300 * (1 - t1) : W - 300 * (1 - t1);
                    double ya = 200 * (1 - t0), yb = 200 * (1 - t1);
                    double ba = H - 220 * (1 - t0), bb = H - 220 * (1 - t1);
                    c.polygon({{xa, ya + 60 * t0 + 40},
                               {xb, yb + 60 * t1 + 40},
                               {xb, bb + 6},
                               {xa, ba + 6}},
                              rgb(0x8a5a3a));
                };
                door(-1);
                door(1);
            }
            // The lights get narrower further down the ceiling, 50, 38 and 26 pixels to each side,
            // which makes them recede.
            for (int i = 0; i < 3; ++i) c.ellipse(400, 40 + i * 55, 50 - i * 12, 7, rgb(0xfffbe0));
            break;
        }
        case 13: {  // stadium bleachers
            sky(c, 200, rgb(0x4f9de0), rgb(0xbfe0f7));
            c.vgradient(0, 200, W, 300, rgb(0x4fa34a), rgb(0x3f8a3a));
            for (int i = 0; i < 5; ++i) c.rect(i * 180 + 20, 236, i * 180 + 24, 300, rgb(0xffffff));
            c.rect(0, 300, W, 310, rgb(0x6a6d72));
            for (int j = 0; j < 7; ++j) {
                double y = 320 + j * 42;
                c.rect(0, y, W, y + 14, rgb(0xb9bcc0));
                c.rect(0, y + 14, W, y + 42, rgb(0x3a5a9a));
            }
            c.rect(80, 90, 90, 200, rgb(0x9a9da2));  // floodlights
            c.rect(50, 70, 120, 95, rgb(0xf7f3d0));
            c.rect(710, 90, 720, 200, rgb(0x9a9da2));
            c.rect(680, 70, 750, 95, rgb(0xf7f3d0));
            break;
        }
        case 14: {  // library
            room(c, rgb(0x7a5a40), rgb(0x5a3e2a), 470);
            // The three cases take their books from the same generator one after another, so they
            // are filled differently.
            shelves(c, rng, 30, 60, 230, 400, rgb(0x8a5a34));
            shelves(c, rng, 285, 60, 230, 400, rgb(0x8a5a34));
            shelves(c, rng, 540, 60, 230, 400, rgb(0x8a5a34));
            c.rect(150, 500, 650, 520, rgb(0x6b4226));  // reading table
            c.circle(300, 480, 10, rgb(0xe9d9a0));
            c.rect(296, 480, 304, 500, rgb(0x3a3a3a));
            c.glow(300, 480, 90, rgb(0xffe9a8), 0.4);
            break;
        }
        case 15: {  // frat house party
            room(c, rgb(0x3b1f4f), rgb(0x2a1a2a), 430);
            static constexpr Colour kLights[] = {rgb(0xff4d6d), rgb(0x4dd2ff), rgb(0xffe14d),
                                                 rgb(0x7dff4d)};
            for (int i = 0; i < 16; ++i) {
                // The sine lets the string of lights sag and rise between 22 and 58 pixels from
                // the top.
                double x = 20 + i * 50, y = 40 + 18 * std::sin(i * 0.8);
                c.circle(x, y, 7, kLights[i % 4]);
                c.glow(x, y, 26, kLights[i % 4], 0.5);
            }
            c.rect(540, 160, 700, 280, rgb(0x7a1a2a));  // pennant banner
            c.polygon({{540, 160}, {700, 160}, {620, 320}}, rgb(0x9a2a3a));
            sofa(c, 80, 350, 300, rgb(0x5a4a3a));
            for (int i = 0; i < 5; ++i) {
                double x = 480 + i * 45;
                // The cups taper towards the bottom and end at 478, where the table top painted
                // below begins.
                c.polygon({{x, 440}, {x + 24, 440}, {x + 20, 478}, {x + 4, 478}}, rgb(0xd62b2b));
            }
            c.rect(460, 478, 720, 490, rgb(0x6b4a2f));
            break;
        }
        case 16: {  // the city seen from the road
            sky(c, 360, rgb(0xf2a65a), rgb(0xfbe3b0));
            skyline(c, rng, 360, rgb(0x5c5f7a), 220);
            c.vgradient(0, 360, W, H, rgb(0x8a9a6a), rgb(0x5a6a45));
            road(c, 360, rgb(0x4b4d52), rgb(0xf2f2e6));
            c.rect(0, 380, W, 386, rgb(0xb0b0b0));  // guard rail
            for (int i = 0; i < 10; ++i) c.rect(i * 84, 380, i * 84 + 4, 400, rgb(0x909090));
            break;
        }
        case 17: {  // movie theatre
            c.vgradient(0, 0, W, H, rgb(0x2a0e12), rgb(0x120607));
            c.rect(120, 50, 680, 300, rgb(0xd9e6ef));  // screen
            c.polygon({{120, 300}, {680, 300}, {800, 420}, {0, 420}}, rgb(0xd9e6ef), 0.08);
            c.rect(60, 30, 120, 330, rgb(0x7a1a22));  // curtains
            c.rect(680, 30, 740, 330, rgb(0x7a1a22));
            seat_rows(c, 360, 4, rgb(0x5a1a20), 80);
            break;
        }
        case 18: {  // downtown street at night
            sky(c, 420, rgb(0x0a0f26), rgb(0x2a2f5a));
            stars(c, rng, 40, 200);
            for (int i = 0; i < 6; ++i) {
                // The remainder varies the heights without random draws: 220, 287, 354, 281, 348
                // and 275. The blocks reach above the lowest stars and are painted after them, so
                // they hide those behind.
                double x = i * 140 - 20, h = 220 + (i * 67) % 140;
                building(c, rng, x, 440, 130, h, rgb(0x23263a), rgb(0x151726), rgb(0xf7d97a), 0.45);
            }
            c.rect(0, 440, W, 470, rgb(0x4a4a55));  // pavement
            c.vgradient(0, 470, W, H, rgb(0x26262e), rgb(0x18181e));
            for (int i = 0; i < 5; ++i)
                c.rect(40 + i * 170, 530, 120 + i * 170, 536, rgb(0xd9d2a0));
            lamp(c, 150, 450, 200, true);
            lamp(c, 560, 450, 200, true);
            break;
        }
        case 19: {  // dance club full of bubbles
            c.vgradient(0, 0, W, H, rgb(0x1a0a3a), rgb(0x05020f));
            static constexpr Colour kBeams[] = {rgb(0xff4df0), rgb(0x4dfff0), rgb(0x9d4dff)};
            // The beams leave the ceiling 20 pixels wide near the middle and fan out to 80 wide at
            // the floor, 300 apart. At 0.18 opacity the background stays visible through them.
            for (int i = 0; i < 3; ++i)
                c.polygon({{380.0 + i * 20, 0},
                           {400.0 + i * 20, 0},
                           {100.0 + i * 300, 420},
                           {20.0 + i * 300, 420}},
                          kBeams[i], 0.18);
            // The tile's opacity takes the values 0.35, 0.5 and 0.65, while i + j picks the
            // colour, so equal colours run diagonally.
            for (int j = 0; j < 4; ++j)  // lit dance floor
                for (int i = 0; i < 10; ++i)
                    c.rect(i * 80 + 2, 420 + j * 45 + 2, i * 80 + 78, 420 + j * 45 + 43,
                           kBeams[(i + j) % 3], 0.35 + 0.15 * ((i * j) % 3));
            for (int i = 0; i < 35; ++i) {
                double x = rng.range(0, W), y = rng.range(0, 400), r = rng.range(6, 26);
                c.circle(x, y, r, rgb(0xbfe8ff), 0.25);
                c.circle(x - r * 0.3, y - r * 0.3, r * 0.25, rgb(0xffffff), 0.6);
            }
            c.circle(400, 60, 30, rgb(0xd0d0e0));  // mirror ball
            break;
        }
        case 20: {  // cafe with a small stage
            room(c, rgb(0x8a5a3a), rgb(0x4a3020), 420);
            c.rect(0, 0, W, 30, rgb(0x3a2416));
            c.round_rect(520, 300, 780, 440, 6, rgb(0x3a2416));  // stage
            c.rect(640, 210, 644, 320, rgb(0x1a1a1a));           // microphone
            c.circle(642, 205, 8, rgb(0x555555));
            c.glow(642, 200, 150, rgb(0xffe0a0), 0.3);
            c.rect(30, 150, 250, 230, rgb(0x2a3a2a));  // menu board
            for (int i = 0; i < 3; ++i)
                c.rect(45, 165 + i * 20, 200 - i * 30, 172 + i * 20, rgb(0xf0f0e0));
            for (int i = 0; i < 3; ++i) {
                double x = 90 + i * 150;
                c.ellipse(x, 460, 55, 12, rgb(0xd8b890));
                c.rect(x - 4, 460, x + 4, 540, rgb(0x2a1a10));
                c.rect(x + 10, 446, x + 24, 460, rgb(0xf5f5f5));  // cup
            }
            // The cords start at the lower edge of the 30-pixel ceiling strip, and each bulb
            // covers the end of its cord.
            for (int i = 0; i < 4; ++i) {
                c.line(120 + i * 180, 30, 120 + i * 180, 90, 2, rgb(0x1a1a1a));
                c.circle(120 + i * 180, 96, 10, rgb(0xffd27a));
            }
            break;
        }
        case 21: {  // city park
            sky(c, 330, rgb(0x6ab8f0), rgb(0xdaf0fc));
            skyline(c, rng, 330, rgb(0xb4c4d4), 90);
            c.vgradient(0, 330, W, H, rgb(0x7cc45e), rgb(0x4f9440));
            c.ellipse(560, 430, 170, 45, rgb(0x5aa0d0));  // pond
            c.polygon({{300, 330}, {340, 330}, {260, H}, {120, H}}, rgb(0xd8c9a0));
            tree(c, 90, 380, 90, rgb(0x3f8a3a));
            tree(c, 420, 360, 70, rgb(0x4a9a40));
            tree(c, 740, 380, 90, rgb(0x3a7f34));
            c.rect(340, 480, 470, 492, rgb(0x8a5a34));  // bench
            c.rect(340, 455, 470, 465, rgb(0x8a5a34));
            c.rect(348, 492, 354, 520, rgb(0x333333));
            c.rect(456, 492, 462, 520, rgb(0x333333));
            break;
        }
        case 22: {  // shopping mall
            c.vgradient(0, 0, W, H, rgb(0xf4f1ea), rgb(0xdcd6c8));
            c.rect(0, 0, W, 40, rgb(0xcfe6f2));  // skylight
            static constexpr Colour kSigns[] = {rgb(0xe84a5f), rgb(0x2a9df4), rgb(0xf4b400),
                                                rgb(0x34a853)};
            for (int level = 0; level < 2; ++level) {
                // A level is 200 pixels high: 170 for the shop front and 16 for the slab below it.
                // The upper slab ends at 246, which leaves room for the rail at 250 to 256 before
                // the lower shops begin at 260.
                double top = 60 + level * 200;
                for (int i = 0; i < 4; ++i) {
                    double x = 20 + i * 195;
                    c.rect(x, top, x + 180, top + 170, rgb(0xb9b2a2));
                    c.rect(x + 10, top + 45, x + 170, top + 170, rgb(0xcfe3ea));
                    c.rect(x + 10, top + 8, x + 170, top + 38, kSigns[(i + level) % 4]);
                }
                c.rect(0, top + 170, W, top + 186, rgb(0x8a8478));
            }
            c.rect(0, 250, W, 256, rgb(0xa0a0a0));  // rail of the upper level
            c.vgradient(0, 460, W, H, rgb(0xe8e2d4), rgb(0xcfc8b6));
            for (int i = 0; i < 9; ++i) c.rect(i * 100, 460, i * 100 + 2, H, rgb(0xbdb5a2));
            break;
        }
        case 23: {  // hospital room
            room(c, rgb(0xdceee6), rgb(0xc4d0cc), 420);
            c.round_rect(560, 80, 700, 220, 14, rgb(0x2a6fc9));  // hospital sign
            // The letter H is built from two uprights and a bar that touch exactly, centred on the
            // sign at (630, 150), so it appears even when there is no font.
            c.rect(595, 110, 617, 190, rgb(0xffffff));
            c.rect(643, 110, 665, 190, rgb(0xffffff));
            c.rect(617, 139, 643, 161, rgb(0xffffff));
            c.rect(40, 40, 54, 470, rgb(0xa8b8b4));  // curtain rail and curtain
            c.rect(40, 30, 300, 40, rgb(0xa8b8b4));
            // Strips 40 wide at a spacing of 46 leave 6-pixel gaps that read as folds.
            for (int i = 0; i < 5; ++i)
                c.rect(60 + i * 46, 40, 60 + i * 46 + 40, 420, rgb(0x8fc4b8), 0.85);
            c.round_rect(300, 360, 640, 420, 10, rgb(0xf7f7f7));  // bed
            c.rect(300, 420, 640, 440, rgb(0x9aa6a8));
            c.rect(620, 300, 640, 440, rgb(0x9aa6a8));
            c.rect(700, 240, 706, 430, rgb(0x9aa6a8));  // drip stand
            c.round_rect(690, 240, 716, 280, 6, rgb(0xe6f4ff));
            break;
        }
        case 24: {  // end of chapter: a calm dark card
            c.vgradient(0, 0, W, H, rgb(0x10152a), rgb(0x06070c));
            c.glow(W / 2.0, H / 2.0, 420, rgb(0x2a3458), 0.6);
            c.rect(300, 299, 500, 301, rgb(0x8a94b8), 0.5);
            break;
        }
        case 31: {  // outdoors at night
            sky(c, 400, rgb(0x02040f), rgb(0x141c3a));
            stars(c, rng, 120, 380);
            c.circle(620, 110, 36, rgb(0xe9e6d0));
            // The crescent is the moon with a dark disc laid over it, shifted 15 to the left and
            // 10 up. The disc has a fixed colour close to the sky's, so changing the sky means
            // changing it as well.
            c.circle(605, 100, 34, rgb(0x060a1c));  // crescent
            c.vgradient(0, 400, W, H, rgb(0x10160f), rgb(0x070a07));
            for (int i = 0; i < 9; ++i) {
                double x = i * 95 + 10, s = 90 + (i * 37) % 60;
                c.polygon({{x, 410 - s * 1.8}, {x + s * 0.45, 415}, {x - s * 0.45, 415}},
                          rgb(0x0a1208));
            }
            c.polygon({{380, 415}, {420, 415}, {560, H}, {240, H}}, rgb(0x1c1f24));
            c.rect(660, 330, 760, 410, rgb(0x1a1410));  // cabin with a lit window
            c.polygon({{650, 330}, {770, 330}, {710, 290}}, rgb(0x1a1410));
            c.rect(690, 350, 716, 376, rgb(0xf0c060));
            break;
        }
        // Numbers 25 to 30, negative ones and those above 31 end here and get a grey gradient, so
        // an unknown number still gives a full picture.
        default:  // not a known place
            c.vgradient(0, 0, W, H, rgb(0x8a8f96), rgb(0x3e4248));
            break;
    }
}

}  // namespace

// Returns a screen-sized surface that the caller has to free, or null. A null font or a blank
// place leaves out the caption and changes nothing else.
SDL_Surface* make_backdrop_surface(int number, const std::string& place, TTF_Font* small_font) {
    SDL_Surface* s = new_surface(W, H);
    if (!s) return nullptr;
    Canvas c(s);
    // The seed depends on the number alone, so the place name has no influence on where flakes,
    // stars or books land.
    Rng rng(static_cast<std::uint32_t>(number) + 1);
    scene(c, number, rng);
    // The end card stands alone; everything else names its place.
    if (number != 24 && small_font && !trimmed(place).empty()) {
        TextMask m(small_font, trimmed(place));
        if (m.s) {
            // Long names shrink to leave 20 pixels on either side; a text twice as wide as W - 40
            // is drawn at half size. Short names are not enlarged.
            double scale = std::min(1.0, (W - 40.0) / m.s->w);
            double tw = m.s->w * scale, th = m.s->h * scale;
            // Bottom right: the dialogue box and the speaker's name use the top left.
            double x0 = W - 20 - tw, y0 = H - 14 - th;
            // The dark plate extends 6 pixels to the left of the text, 12 to the right, 3 above
            // and 6 below, and comes first so that the white letters stay readable on bright
            // scenes.
            c.round_rect(x0 - 6, y0 - 3, W - 8, H - 8, 8, rgb(0x000000), 0.45);
            c.text_mask(m.s, x0, y0, scale, rgb(0xffffff), 0.9);
        }
    }
    return s;
}

}  // namespace bw
