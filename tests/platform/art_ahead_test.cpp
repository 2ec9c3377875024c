// What is drawn ahead of need: most pressing first, nothing made already, and
// never more than the art budget's share for pictures waiting to be shown.
#include "platform/art_ahead.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/art.h"
#include "platform/assets.h"

namespace bw {
namespace {

std::vector<std::string> keys(const std::vector<std::pair<std::string, ArtLoader::Draw>>& wishes) {
    std::vector<std::string> out;
    for (const auto& w : wishes) out.push_back(w.first);
    return out;
}

struct ArtAheadTest : ::testing::Test {
    ArtAheadTest() {
        for (int n = 0; n < 40; ++n) assets.define_backdrop(n, "somewhere");
        assets.define_sprite("portrait", {.w = 240, .h = 400});
        assets.define_sprite("looks", {.w = 240, .h = 400, .frames = 4});
        assets.define_sprite("title", {.w = 520, .h = 200, .drawn_scale = 1.1});
        assets.freeze();
    }
    Assets assets{"unused"};
    std::set<int> made_backdrops;
    std::set<std::pair<std::string, int>> made_sprites;
    MadeAlready made{.backdrop = [this](int n) { return made_backdrops.count(n) != 0; },
                     .sprite =
                         [this](const std::string& name, int sub) {
                             return made_sprites.count({name, sub}) != 0;
                         }};
};

TEST_F(ArtAheadTest, MostPressingFirstAndNothingMadeAlready) {
    ArtList soon;
    soon.backdrop(7);
    soon.backdrop(3);
    soon.backdrop(99);        // not a backdrop of the game
    soon.sprite("looks", 6);  // a stored look of 6 is sub-image 2
    soon.sprite("portrait", 0);
    soon.sprite("nobody", 0);
    made_backdrops.insert(3);
    made_sprites.insert({"portrait", 0});
    EXPECT_EQ(keys(art_wishes(soon, assets, made)),
              (std::vector<std::string>{backdrop_wish(7), sprite_wish("looks", 2)}));
}

TEST_F(ArtAheadTest, WhatWaitsToBeShownStaysWithinItsShareOfTheBudget) {
    ArtList soon;
    for (int n = 0; n < 40; ++n) soon.backdrop(n);
    soon.sprite("portrait", 0);
    const auto wishes = art_wishes(soon, assets, made);
    const std::size_t fit = kAheadBytes / picture_bytes(kScreenWidth, kScreenHeight);
    ASSERT_EQ(wishes.size(), fit);  // the backdrops named first, then nothing past the budget
    EXPECT_EQ(wishes.front().first, backdrop_wish(0));
    EXPECT_EQ(wishes.back().first, backdrop_wish(static_cast<int>(fit) - 1));

    // A sprite is counted at the size it is made: the title at its largest scale.
    ArtList sprites;
    sprites.sprite("title", 0);
    sprites.sprite("portrait", 0);
    EXPECT_EQ(art_wishes(sprites, assets, made).size(), 2u);
    EXPECT_EQ(drawn_width(assets.sprite("title")), 572);
    EXPECT_EQ(drawn_height(assets.sprite("title")), 220);
}

}  // namespace
}  // namespace bw
