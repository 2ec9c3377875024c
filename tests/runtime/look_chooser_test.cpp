// The look chooser's card: clear of the dialogue box above it, and holding every look whole.
#include "runtime/look_chooser.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "platform/art.h"
#include "platform/engine.h"
#include "runtime/dialogue_view.h"
#include "runtime/portrait_layout.h"
#include "tests/support/automation_harness.h"

namespace bw {
namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// The rows and columns of a picture that hold anything at all.
struct Extent {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};
Extent drawn_extent(const SDL_Surface* s) {
    Extent e;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            if (row[x * 4 + 3] == 0) continue;
            e = {std::min(e.left, x), std::min(e.top, y), std::max(e.right, x),
                 std::max(e.bottom, y)};
        }
    }
    return e;
}

TEST(LookChooser, TheCardStandsClearOfTheBoxAndHoldsEveryLookWhole) {
    test::GameDriver game;
    Engine& e = game.engine();
    game.open_screen("myroom_chapter_01");
    game.run("tap");  // frame 1: the instruction
    game.run("tap");  // the chooser and Confirm
    const Instance* chooser = e.find("player_look_choose");
    ASSERT_NE(chooser, nullptr);

    std::vector<DrawRoundRect> box, card;
    std::vector<double> card_alphas;
    std::optional<DrawSprite> figure;
    for (const DrawItem& item : e.frame().items()) {
        if (auto* r = std::get_if<DrawRoundRect>(&item)) {
            const bool ours = r->colour == kLookCard.fill || r->colour == kLookCard.outline;
            (ours ? card : box).push_back(*r);
            if (ours) card_alphas.push_back(r->alpha);
        }
        if (auto* sp = std::get_if<DrawSprite>(&item); sp && sp->sprite == chooser->sprite)
            figure = *sp;
    }
    ASSERT_EQ(box.size(), 2u);  // the dialogue box, filled and outlined
    ASSERT_EQ(card.size(), 2u);
    ASSERT_TRUE(figure);
    // Opaque, so the room behind does not show through the figure's card.
    EXPECT_EQ(card_alphas, (std::vector<double>{1, 1}));
    const double box_bottom = box[0].y2;
    for (const DrawRoundRect& r : card) {
        // At least eight clear rows between the box's edge and the card's.
        EXPECT_GE(r.y1 - box_bottom - 1, 8) << "the card's top at " << r.y1;
        EXPECT_EQ(std::tie(r.x1, r.y1, r.x2, r.y2),
                  std::tie(card[0].x1, card[0].y1, card[0].x2, card[0].y2));
    }

    const SpriteSpec& spec = e.assets().sprite(chooser->sprite);
    ASSERT_GE(spec.frames, 2);
    for (int look = 0; look < spec.frames; ++look) {
        SCOPED_TRACE(look);
        std::string error;
        Surface picture(load_sub_image(e, chooser->sprite, look, error));
        ASSERT_TRUE(picture) << error;
        const Extent drawn = drawn_extent(picture.get());
        // Where the figure is drawn, and a press finds it there.
        const double left = figure->x - spec.ox, top = figure->y - spec.oy;
        const Rect hit = chooser->hit_box(e);
        EXPECT_EQ(std::pair(hit.x, hit.y), std::pair(left, top));
        // Every look, the bun of the tallest included, keeps clear head room under the card's edge.
        EXPECT_GE(top + drawn.top, card[0].y1 + 16) << "the figure's head crowds the card's edge";
        EXPECT_GE(left + drawn.left, card[0].x1);
        EXPECT_LE(left + drawn.right, card[0].x2);
        EXPECT_LE(top + drawn.bottom, card[0].y2);  // the waist cut is the card's bottom edge
    }
}

}  // namespace
}  // namespace bw
