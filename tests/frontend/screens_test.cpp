// The logo, title, credits, extras, stay-tuned and promotion screens end to
// end: where their taps lead, the links of every button and icon, the back
// button's ad and laugh, and the pictures that pulse or animate.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include "frontend/credits_extras.h"
#include "platform/art.h"
#include "runtime/dialogue_view.h"
#include "runtime/fonts.h"
#include "runtime/links.h"
#include "runtime/store.h"
#include "tests/frontend/frontend_support.h"

namespace bw::test {
namespace {

using nlohmann::json;

TEST(LogoScreen, LeadsToTheTitleAfterTwoSeconds) {
    GameDriver g;
    EXPECT_EQ(g.state()["screen"], "myroom_logo");
    // Two seconds are 120 steps, so checking after step 119 and again after step 120 pins the
    // change to one exact step.
    g.run("step 119");
    EXPECT_EQ(g.state()["screen"], "myroom_logo");
    g.run("step 1");
    const auto s = g.state();
    EXPECT_EQ(s["screen"], "myroom_title");
    EXPECT_EQ(s["music"], "bgm_menu");
}

TEST(LogoScreen, ATapSkipsIt) {
    GameDriver g;
    // Ten steps are far short of the 120 after which the logo leaves by itself, so only the tap
    // can have opened the title.
    g.run("step 10");
    g.run("tap");
    EXPECT_EQ(g.state()["screen"], "myroom_title");
}

TEST(TitleScreen, ATapAnywhereOpensTheMainMenu) {
    GameDriver g;
    g.open_screen("myroom_title");
    // A point near the bottom left corner of the 800 by 600 screen, far from its middle, to show
    // that the place of the tap does not matter.
    g.run("tap 20 580");
    EXPECT_EQ(g.state()["screen"], "myroom_mainmenu");
}

TEST(CreditsScreen, ATapReturnsToTheMainMenu) {
    GameDriver g;
    g.open_screen("myroom_mainmenu");
    g.run("press button_credits");
    EXPECT_EQ(g.state()["screen"], "myroom_credits");
    g.run("tap");
    EXPECT_EQ(g.state()["screen"], "myroom_mainmenu");
}

// --- how the quiet screens are composed ----------------------------------------------

bool inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// A picture drawn first, under everything else on the screen, covering `where`.
void expect_drawn_first(const Engine& e, const std::string& sprite, const Rect& where) {
    // The order of the frame's items is the order of drawing, so the first one lies under the
    // rest. The ASSERTs here end only this helper, and the calling test goes on after a failure.
    const auto& items = e.frame().items();
    ASSERT_FALSE(items.empty());
    const auto* first = std::get_if<DrawSprite>(&items.front());
    ASSERT_TRUE(first && first->sprite == sprite) << sprite;
    const SpriteSpec& spec = e.assets().sprite(sprite);
    // The place and the size are compared exactly, as one list, so a failure prints all four
    // numbers together. The size is the sprite's own, without any scale.
    EXPECT_EQ((std::vector<double>{first->x - spec.ox, first->y - spec.oy,
                                   static_cast<double>(spec.w), static_cast<double>(spec.h)}),
              (std::vector<double>{where.x, where.y, where.w, where.h}))
        << sprite;
}

constexpr Rect kWholeScreen{0, 0, kScreenWidth, kScreenHeight};

// One row of text as drawn: its pieces side by side at one height.
struct Row {
    // The pieces' words from left to right, joined by single spaces. The box runs from the first
    // piece's left edge to the last one's right edge and keeps the first piece's height.
    std::string text;
    Rect box;
};

// Takes the texts by value because it sorts them. Each text is measured as one unwrapped line, so
// the result is right only for texts that are drawn on a single line.
std::vector<Row> rows_of(Engine& e, std::vector<DrawText> texts) {
    std::sort(texts.begin(), texts.end(), [](const DrawText& a, const DrawText& b) {
        return std::tie(a.y, a.x) < std::tie(b.y, b.x);
    });
    std::vector<Row> rows;
    for (const DrawText& t : texts) {
        const double w = e.text().width(t.font, t.text), h = e.text().line_height(t.font);
        const double cy = t.y + h / 2;
        // Centres are compared, not tops, so pieces in fonts of different heights still share a
        // row: y 97 with height 27 and y 100 with height 20 have centres 110.5 and 110. A piece
        // that starts before the row's right end gets a row of its own, which is what keeps a text
        // and its shadow apart.
        if (!rows.empty() && std::abs(rows.back().box.y + rows.back().box.h / 2 - cy) < 2 &&
            t.x >= rows.back().box.x + rows.back().box.w) {
            Row& r = rows.back();
            r.text += " " + t.text;
            // The gap between pieces is included: a row at x 100 with width 50, joined by a piece
            // at x 160 with width 40, becomes 160 + 40 - 100 = 100 wide.
            r.box.w = t.x + w - r.box.x;
            continue;
        }
        rows.push_back({t.text, {t.x, t.y, w, h}});
    }
    return rows;
}

// Every credit is kept, word for word, as a centred row of its own within the card's gold rule,
// in either font the game can have set before; the font in force is given back; the two links
// stand under the card.
TEST(CreditsScreen, EveryLineIsACentredRowOnTheCard) {
    // Listed from top to bottom, the order in which rows_of returns the rows. A credit may be
    // drawn in several pieces, as long as joining them with single spaces gives these words.
    const std::vector<std::string> credits = {
        "Brindlewood, a Vellmora Studio game",
        "Story and writing: the Vellmora Studio writers",
        "Design and programming: the Vellmora Studio developers",
        "Art: the Vellmora Studio art team",
        "Music and sound: the Vellmora Studio artists",
        "Made with free software, with our thanks:",
        "SDL2, SDL2_ttf, SDL2_mixer and SDL2_image (zlib license)",
        "DejaVu fonts (Bitstream Vera license)",
        "inih (BSD license)",
        "nlohmann/json (MIT license)",
        "CLI11 (BSD license)",
        "{fmt} (MIT license)",
        "Tap anywhere to return",
    };
    const Rect rule{kCreditsCard.x + kCreditsCardRule, kCreditsCard.y + kCreditsCardRule,
                    kCreditsCard.w - 2 * kCreditsCardRule, kCreditsCard.h - 2 * kCreditsCardRule};
    for (const bool after_a_chapter : {false, true}) {
        SCOPED_TRACE(after_a_chapter ? "after a chapter line" : "before any chapter");
        GameDriver g;
        Engine& e = g.engine();
        if (after_a_chapter) {
            g.open_screen("myroom_chapter_02");
            g.run("tap");
        }
        // Read before the credits open, as the value to compare with afterwards. The check below
        // makes sure that the two rounds really start from different fonts.
        const FontId in_force = e.frame().font();
        EXPECT_EQ(in_force, after_a_chapter ? story_fonts(e).dialogue : kDefaultFont);
        g.open_screen("myroom_credits");
        g.run("step 1");
        expect_drawn_first(e, "spr_credits_card", kCreditsCard);
        const std::vector<Row> rows = rows_of(e, drawn_texts(e));
        // Has to be an ASSERT, since the loop reads `credits` by the index of a row.
        ASSERT_EQ(rows.size(), credits.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(credits[i]);
            EXPECT_EQ(rows[i].text, credits[i]);
            EXPECT_NEAR(rows[i].box.x + rows[i].box.w / 2, kScreenWidth / 2.0, 1);
            EXPECT_TRUE(inside(rows[i].box, rule));
            if (i > 0) {
                // A row may begin exactly where the one above ends, but not higher. The first has
                // nothing above it and is skipped.
                EXPECT_GE(rows[i].box.y, rows[i - 1].box.y + rows[i - 1].box.h);
            }
        }
        // The credits have been drawn by now, so a font they set and left in force would show
        // here.
        EXPECT_EQ(e.frame().font(), in_force);
        for (const char* button : {"button_credits_twitter", "button_credits_facebook"}) {
            const Rect b = e.find(button)->hit_box(e);
            // The top of the link's hit box may touch the card's lower edge, and the whole box has
            // to stay on the screen.
            EXPECT_GE(b.y, kCreditsCard.y + kCreditsCard.h) << button;
            EXPECT_TRUE(inside(b, kWholeScreen)) << button;
        }
    }
}

// The heads stand in their rings over the campus, the player's at its first sub-image whatever
// look was chosen; a cue under them says a tap moves on, and the font in force is given back.
TEST(StayTuned, TheHeadsStandOnTheirPlateWithATapCueUnderThem) {
    GameDriver g({.save_dir = write_save({.numbers = {{"player_look", 3}}})});
    Engine& e = g.engine();
    g.open_screen("myroom_mainmenu");  // loads the save: look 3
    // Without this the sub-image check below would prove little: with the save not loaded, the
    // look might be 0 anyway.
    ASSERT_EQ(store(e).player_look, 3);
    g.open_screen("myroom_staytuned");
    g.run("step 1");
    expect_drawn_first(e, "spr_staytuned_backdrop", kWholeScreen);
    const DrawSprite player = drawn_sprites(e, "spr_head_player").at(0);
    const DrawSprite pj = drawn_sprites(e, "spr_head_pj").at(0);
    EXPECT_EQ(player.sub_image, 0);
    EXPECT_EQ(std::pair(player.x, player.y), std::pair(kStayTunedPlayerX, kStayTunedHeadsY));
    EXPECT_EQ(std::pair(pj.x, pj.y), std::pair(kStayTunedPjX, kStayTunedHeadsY));
    // The shadow overlaps its text, so rows_of cannot join the two and returns two rows with the
    // same words.
    const std::vector<Row> rows = rows_of(e, drawn_texts(e, "Tap anywhere to continue"));
    ASSERT_EQ(rows.size(), 2u);  // its shadow and itself
    const SpriteSpec& head = e.assets().sprite("spr_head_player");
    for (const Row& r : rows) {
        EXPECT_NEAR(r.box.x + r.box.w / 2, kScreenWidth / 2.0, 1.5);
        // The head's lower edge is its drawn y, less the origin, plus the height. Both the cue and
        // its shadow have to start below it.
        EXPECT_GT(r.box.y, kStayTunedHeadsY + head.h - head.oy);
        EXPECT_TRUE(inside(r.box, kWholeScreen));
    }
    EXPECT_EQ(e.frame().font(), kDefaultFont);
}

// The studio logo lies across a seal drawn for it, both centred on the screen.
TEST(LogoScreen, TheLogoLiesAcrossItsSeal) {
    GameDriver g;
    Engine& e = g.engine();
    ASSERT_EQ(e.screen(), "myroom_logo");
    g.run("step 1");
    // The square's middle is 140 + 260 = 400 across and 40 + 260 = 300 down, the centre of the
    // screen.
    expect_drawn_first(e, "spr_logo_seal", {140, 40, 520, 520});
    const DrawSprite logo = drawn_sprites(e, "spr_vellmora_logo").at(0);
    EXPECT_EQ(std::pair(logo.x, logo.y), std::pair(kScreenWidth / 2.0, kScreenHeight / 2.0));
}

// One press and what must follow from it. `link` is the key given to link_address, and
// `screen_after` differs from `screen` only in the two credits rows.
struct LinkCase {
    std::string screen;
    std::string object;
    std::string link;
    bool plays_button_sound;
    std::string screen_after;
};

class Links : public testing::TestWithParam<LinkCase> {};

TEST_P(Links, APressOpensItsPage) {
    const LinkCase& c = GetParam();
    // Chapter 44 puts every button of the main menu there.
    GameDriver g({.save_dir = write_save({.numbers = {{"current_chapter", 44}}})});
    g.open_screen(c.screen);
    g.state();
    g.run("press " + c.object);
    const auto s = g.state();
    const std::string address = link_address(g.engine(), c.link);
    // The expected address comes from the engine itself, so the comparison below would also pass
    // if both sides were empty. Asking for the scheme at the very start rules that out.
    EXPECT_EQ(address.rfind("https://", 0), 0u) << address;
    // The list must hold this one address and nothing else, so a press that opened its page twice
    // would fail.
    EXPECT_EQ(s["links"], json::array({address}));
    EXPECT_EQ(s["sounds"], c.plays_button_sound ? json::array({"sfx_button"}) : json::array());
    EXPECT_EQ(s["screen"], c.screen_after);
}

// In the extras brevanth can be reached by a button and by an icon. The button plays its sound and
// the icon stays silent, and so it is with the other buttons and icons of that screen.
INSTANTIATE_TEST_SUITE_P(
    ButtonsAndIcons, Links,
    testing::Values(
        LinkCase{"myroom_mainmenu", "button_main_twitter", "twitter", false, "myroom_mainmenu"},
        LinkCase{"myroom_mainmenu", "button_main_facebook", "facebook", false, "myroom_mainmenu"},
        // A press on the credits screen is also its global tap.
        LinkCase{"myroom_credits", "button_credits_twitter", "twitter", false, "myroom_mainmenu"},
        LinkCase{"myroom_credits", "button_credits_facebook", "facebook", false, "myroom_mainmenu"},
        LinkCase{"myroom_kelvoran", "button_kelvoran", "kelvoran", true, "myroom_kelvoran"},
        LinkCase{"myroom_tamsiver", "button_tamsiver", "tamsiver", true, "myroom_tamsiver"},
        LinkCase{"myroom_ondralis", "button_ondralis", "ondralis", true, "myroom_ondralis"},
        LinkCase{"myroom_extras", "button_brevanth", "brevanth", true, "myroom_extras"},
        LinkCase{"myroom_extras", "button_gribbleton", "gribbleton", true, "myroom_extras"},
        LinkCase{"myroom_extras", "icon_brevanth", "brevanth", false, "myroom_extras"},
        LinkCase{"myroom_extras", "icon_quorvale", "quorvale", false, "myroom_extras"},
        LinkCase{"myroom_extras", "icon_zenthrop", "zenthrop", false, "myroom_extras"},
        LinkCase{"myroom_extras", "icon_lorimund", "lorimund", false, "myroom_extras"},
        LinkCase{"myroom_extras", "icon_pellucan", "pellucan", false, "myroom_extras"},
        LinkCase{"myroom_extras", "icon_vorlaine", "vorlaine", false, "myroom_extras"}));

class BackButton : public testing::TestWithParam<std::string> {};

TEST_P(BackButton, LaughsShowsTheAdAndOpensTheMainMenu) {
    GameDriver g;
    g.open_screen("myroom_mainmenu");  // prepares the ad the back button shows
    g.open_screen(GetParam());
    // Taken just before the press as a base, so the last check counts only what the press causes
    // and does not depend on how many ads were prepared on the way here.
    const int prepared = g.state()["ads"]["prepared"];
    g.run("press button_back");
    const auto s = g.state();
    EXPECT_EQ(s["sounds"], json::array({"sfx_girl_laugh"}));
    // An absolute count works here because the driver is new and the press is the first thing in
    // this test meant to show an ad.
    EXPECT_EQ(s["ads"]["shown"], 1);
    EXPECT_EQ(s["screen"], "myroom_mainmenu");
    EXPECT_EQ(s["ads"]["prepared"], prepared + 1);  // the menu prepares the next one
}

INSTANTIATE_TEST_SUITE_P(Screens, BackButton,
                         testing::Values("myroom_extras", "myroom_bios", "myroom_kelvoran",
                                         "myroom_tamsiver", "myroom_ondralis"));

struct StayTunedCase {
    double chapter;
    std::string opens;
};

// GoogleTest puts the instantiation's name in front, so these cases run as Chapters/StayTuned, a
// suite apart from the plain StayTuned tests that have no fixture.
class StayTuned : public testing::TestWithParam<StayTunedCase> {};

TEST_P(StayTuned, ATapOpensTheScreenTheChapterSelects) {
    const StayTunedCase& c = GetParam();
    GameDriver g;
    // Set directly in the store, because the main menu, which would load a save, is not opened
    // before the tap.
    store(g.engine()).current_chapter = c.chapter;
    g.open_screen("myroom_staytuned");
    g.run("tap");
    const auto s = g.state();
    EXPECT_EQ(s["screen"], c.opens);
    // Opening the main menu loads the save, which may change the chapter, so the field is compared
    // only where the tap leads elsewhere.
    if (c.opens != "myroom_mainmenu") {
        EXPECT_EQ(s["store"]["current_chapter"], c.chapter);  // the screen changes no field
    }
}

// Chapters 44 and 300 lead back to the menu, while 19 and 33 each open a promotion screen of their
// own.
INSTANTIATE_TEST_SUITE_P(Chapters, StayTuned,
                         testing::Values(StayTunedCase{44, "myroom_mainmenu"},
                                         StayTunedCase{300, "myroom_mainmenu"},
                                         StayTunedCase{19, "myroom_kelvoran"},
                                         StayTunedCase{33, "myroom_tamsiver"}));

TEST(StayTuned, AfterTheLastChapterContinueOpensTheExtras) {
    // The chapter is needed in both places: the store's value decides where the tap on this screen
    // leads, and the save is what the menu then loads for Continue.
    GameDriver g({.save_dir = write_save({.numbers = {{"current_chapter", 44}}})});
    store(g.engine()).current_chapter = 44;
    g.open_screen("myroom_staytuned");
    g.run("tap");
    g.run("press button_continue");
    EXPECT_EQ(g.state()["screen"], "myroom_extras");
}

// The smallest and largest scale that the sprite reaches while its screen stays open.
struct PulseCase {
    std::string screen;
    std::string sprite;
    double lower, upper;
};

class Pulses : public testing::TestWithParam<PulseCase> {};

TEST_P(Pulses, SwingsBetweenItsBounds) {
    const PulseCase& c = GetParam();
    GameDriver g;
    g.open_screen(c.screen);
    // Both start outside the bounds in the table, so the first frame replaces them.
    double low = 10, high = 0;
    // The scale is read after every single step, since a longer stride could jump over the turning
    // points. The 700 steps have to cover at least one full swing of the slowest picture.
    for (int step = 0; step < 700; ++step) {
        g.run("step 1");
        const auto drawn = drawn_sprites(g.engine(), c.sprite);
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].xscale, drawn[0].yscale);
        low = std::min(low, drawn[0].xscale);
        high = std::max(high, drawn[0].xscale);
    }
    // The steps need not land exactly on a turning point. The tolerance is still small beside the
    // narrowest swing, 0.95 to 1.0.
    EXPECT_NEAR(low, c.lower, 0.0015);
    EXPECT_NEAR(high, c.upper, 0.0015);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, Pulses,
    testing::Values(PulseCase{"myroom_title", "spr_title", 0.9, 1.1},
                    PulseCase{"myroom_mainmenu", "spr_menu_title", 0.65, 0.75},
                    PulseCase{"myroom_extras", "spr_quorvale_teaser", 0.3, 0.4},
                    PulseCase{"myroom_bios", "spr_button_character_next", 0.95, 1.0},
                    PulseCase{"myroom_bios", "spr_button_character_back", 0.95, 1.0}));

// A picture is made at the largest size it is drawn at and only ever drawn smaller, so it stays
// sharp at the top of its pulse and is not thinned out when shown at a third of its size: on
// every screen of the front end, over both ends of every pulse, each sprite's largest drawn
// scale is the one its pictures are made at.
TEST(Pictures, EachIsMadeAtTheLargestSizeItIsDrawn) {
    GameDriver g({.save_dir = write_save({.numbers = {{"current_chapter", 44}}})});
    Engine& e = g.engine();
    std::map<std::string, double> largest;
    for (const char* screen : {"myroom_logo", "myroom_title", "myroom_mainmenu", "myroom_credits",
                               "myroom_extras", "myroom_staytuned", "myroom_bios",
                               "myroom_kelvoran", "myroom_tamsiver", "myroom_ondralis"}) {
        g.open_screen(screen);
        // The logo opens the title by itself after 120 steps, so the loop also ends when the
        // screen changes. The title then gets its full run in its own round.
        for (int step = 0; step < 450 && e.screen() == screen; ++step) {
            e.run_step();
            for (const DrawItem& item : e.frame().items()) {
                if (auto* sp = std::get_if<DrawSprite>(&item)) {
                    EXPECT_EQ(sp->xscale, sp->yscale) << sp->sprite;
                    // try_emplace puts in 0 only the first time a sprite is seen and otherwise
                    // finds the entry already there. `top` refers into the map, so the maximum
                    // carries over from one screen to the next.
                    double& top = largest.try_emplace(sp->sprite, 0).first->second;
                    top = std::max(top, sp->xscale);
                }
            }
        }
    }
    // The loop below looks only at sprites that were drawn, so a pulsing picture that never
    // appeared would go unchecked without this.
    for (const char* pulsing : {"spr_title", "spr_menu_title", "spr_quorvale_teaser",
                                "spr_button_character_next", "spr_button_character_back"})
        EXPECT_EQ(largest.count(pulsing), 1u) << pulsing;
    for (const auto& [sprite, top] : largest) {
        // Fails in both directions, for a picture made too small and for one made too large. The
        // teaser, which swings between 0.3 and 0.4, must be made at 0.4. The tolerance is much
        // tighter than in Pulses, so the 450 steps have to include the very top of a swing.
        EXPECT_NEAR(e.assets().sprite(sprite).drawn_scale, top, 1e-6) << sprite;
    }
}

// The object shows each sub-image for `steps_per_frame` steps and starts again after `frames` of
// them.
struct AnimationCase {
    std::string screen;
    std::string object;
    int steps_per_frame;
    int frames;
};

class Animations : public testing::TestWithParam<AnimationCase> {};

TEST_P(Animations, LoopsThroughItsSubImages) {
    const AnimationCase& c = GetParam();
    GameDriver g;
    g.open_screen(c.screen);
    int done = 0;
    // Takes the number of steps since the screen opened and runs only those still to go, so the
    // calls must come in rising order. The object is looked up anew each time and has to be on the
    // screen still.
    auto sub_after = [&](int steps) {
        g.run("step " + std::to_string(steps - done));
        done = steps;
        return g.engine().find(c.object)->sub_image;
    };
    // For the logo, with 5 steps and 8 frames, the checks fall after 4, 5, 35 and 40 steps and
    // expect 0, 1, 7 and 0. Step 40 is well before the logo leaves at step 120.
    EXPECT_EQ(sub_after(c.steps_per_frame - 1), 0);
    EXPECT_EQ(sub_after(c.steps_per_frame), 1);
    EXPECT_EQ(sub_after(c.steps_per_frame * (c.frames - 1)), c.frames - 1);
    EXPECT_EQ(sub_after(c.steps_per_frame * c.frames), 0);
}

INSTANTIATE_TEST_SUITE_P(Pictures, Animations,
                         testing::Values(AnimationCase{"myroom_logo", "vellmora_logo", 5, 8},
                                         AnimationCase{"myroom_staytuned", "head_pj", 10, 4}));

// Every store button's caption, lettered over its panel, keeps clear of the sparkles at the
// panel's ends (drawn within 24 px of each end), with a few pixels to spare.
TEST(StoreButtons, CaptionsKeepClearOfTheirSparkles) {
    GameDriver g;
    Engine& e = g.engine();
    for (const char* app : {"kelvoran", "tamsiver", "ondralis", "brevanth", "gribbleton"}) {
        const std::string name = std::string("spr_button_") + app;
        SCOPED_TRACE(name);
        std::string error;
        // Gives the button's picture with its caption on it. The surface belongs to this test,
        // which frees it once the columns have been measured.
        SDL_Surface* lettered = load_sub_image(e, name, 0, error);
        ASSERT_NE(lettered, nullptr) << error;
        // The same picture straight from its file, without the caption, so whatever differs
        // between the two is lettering.
        SDL_Surface* loaded = IMG_Load(sprite_files(e.assets(), name).front().c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        // Both surfaces need the same pixel format, or equal colours could differ as bytes. The
        // conversion returns a new surface, so the loaded one can be freed at once.
        SDL_Surface* bare = SDL_ConvertSurfaceFormat(loaded, lettered->format->format, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(bare, nullptr);
        // The loops read both surfaces at the same x and y, so a difference in size has to end the
        // test before them.
        ASSERT_EQ(std::pair(bare->w, bare->h), std::pair(lettered->w, lettered->h));
        // An empty range to begin with: the first differing pixel sets both ends. If nothing
        // differs, `first` stays above `last`, which the check after the loops catches.
        int first = lettered->w, last = -1;
        for (int y = 0; y < lettered->h; ++y) {
            // Rows are found by pitch, which may be larger than the width in bytes and need not be
            // equal for the two surfaces. A pixel is compared as four bytes, so the shared format
            // has to be a 32-bit one.
            const auto* a =
                static_cast<const std::uint8_t*>(lettered->pixels) + y * lettered->pitch;
            const auto* b = static_cast<const std::uint8_t*>(bare->pixels) + y * bare->pitch;
            for (int x = 0; x < lettered->w; ++x)
                if (std::memcmp(a + 4 * x, b + 4 * x, 4) != 0) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        }
        const int w = lettered->w;
        SDL_FreeSurface(lettered);
        SDL_FreeSurface(bare);
        ASSERT_LE(first, last) << "no caption lettered";
        EXPECT_GE(first, 24 + 4);
        // The mirror of the left side: at a width of 300 the last lettered column may be 271,
        // which leaves the 28 columns from 272 to 299 free.
        EXPECT_LE(last, w - 1 - 24 - 4);
    }
}

}  // namespace
}  // namespace bw::test
