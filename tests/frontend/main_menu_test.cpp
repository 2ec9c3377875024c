// The main menu end to end: thresholds, Continue, New game, the music rule,
// the sound switch, Quit and the back key.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

#include "frontend/widgets.h"
#include "runtime/store.h"
#include "tests/frontend/frontend_support.h"

namespace bw::test {
namespace {

// Drives the real menu through GameDriver: a test writes a save, opens a screen, sends steps,
// taps, keys or button presses, then compares the reported state or the last built frame with what
// it expects. Rules that depend on the saved chapter run as parameterised tests whose values sit
// at the edges of each range. The layout test measures the buttons as drawn, so it holds the
// groups to relations between them and not to fixed positions. The last tests look at the list of
// pictures a screen names ahead of the next one.
const std::vector<std::string> kAlways = {"button_newgame", "button_continue", "button_credits",
                                          "button_quit",    "button_extras",   "button_sound"};
// A button listed here is checked for absence as well as presence. A new optional button has to be
// added here and to the sets below, or no threshold case looks at it.
const std::vector<std::string> kOptional = {"button_bios",          "button_main_twitter",
                                            "button_main_facebook", "button_menu_kelvoran",
                                            "button_menu_tamsiver", "button_menu_ondralis"};

struct ThresholdCase {
    double chapter;
    std::set<std::string> present;  // of the six optional buttons
};

class Thresholds : public testing::TestWithParam<ThresholdCase> {};

// The comparison works both ways: an optional button must be there exactly when the case lists it.
// For chapter 15 the set holds bios and the two social buttons, so a Kelvoran button on the menu
// would fail the test too.
TEST_P(Thresholds, ButtonsPresentForTheSavedChapter) {
    const ThresholdCase& c = GetParam();
    GameDriver g({.save_dir = write_save({.numbers = {{"current_chapter", c.chapter}}})});
    g.open_screen("myroom_mainmenu");
    const auto s = g.state();
    // Shows that the save was read, so that the buttons found below belong to this chapter and not
    // to a default one.
    EXPECT_EQ(s["store"]["current_chapter"], c.chapter);
    for (const auto& b : kAlways) EXPECT_TRUE(has_instance(s, b)) << b;
    for (const auto& b : kOptional)
        EXPECT_EQ(has_instance(s, b), c.present.count(b) == 1) << b << " at " << c.chapter;
}

// The sets build on each other, and constants in one file are initialised from top to bottom. Keep
// them in this order, or a later set would copy one that is still empty.
const std::set<std::string> kSocial = {"button_bios", "button_main_twitter",
                                       "button_main_facebook"};
// Takes the set by value, so the constant passed in stays as it is and only the copy grows.
std::set<std::string> plus(std::set<std::string> s, std::initializer_list<const char*> more) {
    for (const char* m : more) s.insert(m);
    return s;
}
const std::set<std::string> kUpToKelvoran = plus(kSocial, {"button_menu_kelvoran"});
const std::set<std::string> kUpToTamsiver = plus(kUpToKelvoran, {"button_menu_tamsiver"});
const std::set<std::string> kAll = plus(kUpToTamsiver, {"button_menu_ondralis"});

// The values stand on both sides of each step: 1 and 2, 14 and 15, 17 and 18, 31 and 32, 39 and
// 40. 45 lies past the last chapter and must still show the full menu.
INSTANTIATE_TEST_SUITE_P(SavedChapters, Thresholds,
                         testing::Values(ThresholdCase{1, {}}, ThresholdCase{2, {"button_bios"}},
                                         ThresholdCase{14, {"button_bios"}},
                                         ThresholdCase{15, kSocial}, ThresholdCase{17, kSocial},
                                         ThresholdCase{18, kUpToKelvoran},
                                         ThresholdCase{31, kUpToKelvoran},
                                         ThresholdCase{32, kUpToTamsiver},
                                         ThresholdCase{39, kUpToTamsiver}, ThresholdCase{40, kAll},
                                         ThresholdCase{44, kAll}, ThresholdCase{45, kAll}));

// The menu in its groups, for every set of buttons a saved chapter brings: the two story buttons
// largest and first, the covers and the row of four under them, each row and the groups together
// centred across the screen and in the room between the title and the player's name, and the
// sound switch with the social buttons at one size in the top-right corner, right of the title.
// Every button is drawn where it takes presses, whole on the screen and clear of the others.
TEST(MainMenu, TheButtonsStandInBalancedGroupsForEverySavedChapter) {
    // Buttons in neither this set nor the corner set count as covers or as part of the bottom row.
    const std::set<std::string> story = {"button_newgame", "button_continue"};
    const std::set<std::string> corner = {"button_sound", "button_main_twitter",
                                          "button_main_facebook"};
    // The rows change length with the chapter, so centring is tested on each: without bios the
    // bottom row has three buttons at chapter 1 and four from 2 on, and there are one, two and
    // three covers at 18, 32 and 40.
    for (const double chapter : {1.0, 2.0, 14.0, 15.0, 18.0, 32.0, 40.0, 44.0}) {
        SCOPED_TRACE(chapter);
        GameDriver g({.save_dir = write_save({.numbers = {{"current_chapter", chapter}}})});
        Engine& e = g.engine();
        g.open_screen("myroom_mainmenu");
        // Sixty steps is past the fifty the fading buttons need, so the frame measured is a
        // settled one.
        g.run("step 60");
        std::map<std::string, Rect> drawn;
        for (const Instance* i : e.live()) {
            // Leaves out what can't be pressed, such as the title picture and the player's head.
            if (!i->takes_press()) continue;
            const auto sprites = drawn_sprites(e, i->sprite);
            // The button's picture is found by sprite name, so exactly one drawing of it may be on
            // the screen; two would leave open which one belongs to the button.
            ASSERT_EQ(sprites.size(), 1u) << i->object();
            const DrawSprite& sp = sprites[0];
            const SpriteSpec& spec = e.assets().sprite(sp.sprite);
            // A sprite is placed by its origin, so the scaled origin is taken off to get the
            // top-left corner. With an origin 40 pixels in and a scale of 0.5, the left edge is 20
            // pixels left of sp.x.
            const Rect box{sp.x - spec.ox * sp.xscale, sp.y - spec.oy * sp.yscale,
                           spec.w * sp.xscale, spec.h * sp.yscale};
            const Rect hit = i->hit_box(e);
            // Compares doubles exactly, with no tolerance: the hit box has to come out the same as
            // the drawn box to the last bit.
            EXPECT_EQ(std::tie(hit.x, hit.y, hit.w, hit.h), std::tie(box.x, box.y, box.w, box.h))
                << i->object() << " takes presses away from its picture";
            EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.x + box.w <= kScreenWidth &&
                        box.y + box.h <= kScreenHeight)
                << i->object();
            drawn[i->object()] = box;
        }
        // The test a < b takes each pair of buttons once and never a button with itself.
        for (const auto& [a, ra] : drawn)
            for (const auto& [b, rb] : drawn)
                if (a < b) {
                    // The comparisons are strict, so buttons may touch: one that ends at x = 100
                    // and one that starts there don't overlap.
                    EXPECT_FALSE(ra.x < rb.x + rb.w && rb.x < ra.x + ra.w && ra.y < rb.y + rb.h &&
                                 rb.y < ra.y + ra.h)
                        << a << " and " << b;
                }

        const SpriteSpec& title = e.assets().sprite("spr_menu_title");
        const Instance* head = e.find("head_player_menu");
        ASSERT_NE(head, nullptr);
        // Adds the scaled origin to the position to reach the far edge, which holds because the
        // title's origin is taken to be its middle. The next line does the same across.
        const double title_bottom = e.find("menu_title")->y + title.oy * title.drawn_scale;
        const double title_right = e.find("menu_title")->x + title.ox * title.drawn_scale;
        // The name is drawn half the head's sprite height below the head's position, the same sum
        // the heads test checks.
        const double name_top = head->y + e.assets().sprite(head->sprite).h / 2.0;

        // Starting values far outside the screen, so that the first button measured replaces them.
        double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9, story_bottom = -1e9;
        double corner_w = 0, corner_h = 0;
        for (const auto& [object, r] : drawn) {
            // Corner buttons are checked against the title and then skipped. Counted in the bounds
            // below, they would pull the right edge outwards and the top upwards, and the centring
            // checks would fail.
            if (corner.count(object)) {
                EXPECT_GE(r.x, title_right) << object;
                EXPECT_LE(r.y + r.h, title_bottom) << object;
                // A width of 0 means no corner button has been seen yet. The first one sets the
                // size the others must match; at chapter 1 the sound switch is the only one and is
                // compared with itself.
                if (corner_w == 0) std::tie(corner_w, corner_h) = std::pair(r.w, r.h);
                EXPECT_EQ(std::pair(r.w, r.h), std::pair(corner_w, corner_h)) << object;
                continue;
            }
            left = std::min(left, r.x);
            right = std::max(right, r.x + r.w);
            top = std::min(top, r.y);
            bottom = std::max(bottom, r.y + r.h);
            if (story.count(object)) story_bottom = std::max(story_bottom, r.y + r.h);
        }
        // One pixel of slack leaves room for rows whose width doesn't halve evenly.
        EXPECT_NEAR((left + right) / 2, kScreenWidth / 2.0, 1);
        EXPECT_GT(top, title_bottom);
        EXPECT_LT(bottom, name_top);
        // The space above the groups and the space below may differ by at most 4 pixels: gaps of
        // 50 and 53 pass, 50 and 55 don't.
        EXPECT_NEAR(top - title_bottom, name_top - bottom, 4) << "the groups sit off the middle";
        for (const auto& [object, r] : drawn) {
            if (story.count(object) || corner.count(object)) continue;
            EXPECT_GE(r.y, story_bottom) << object << " stands above the story buttons";
            // Size is compared by area, so a cover may be taller than the New game button as long
            // as it covers less of the screen.
            EXPECT_LT(r.w * r.h, drawn["button_newgame"].w * drawn["button_newgame"].h) << object;
        }
        // Each row of the same kind of button is centred on its own.
        for (const char* first : {"button_menu_kelvoran", "button_extras"}) {
            // Before chapter 18 there are no covers, so that row is skipped. Asking with count()
            // first matters, as drawn[first] would add an empty box for a missing name.
            if (!drawn.count(first)) continue;
            double l = 1e9, r = -1e9;
            // A row is made up of the buttons whose top edges are exactly equal, so one that is
            // shifted by even a fraction of a pixel drops out of its row here.
            for (const auto& [object, box] : drawn)
                if (box.y == drawn[first].y) {
                    l = std::min(l, box.x);
                    r = std::max(r, box.x + box.w);
                }
            EXPECT_NEAR((l + r) / 2, kScreenWidth / 2.0, 1) << first;
        }
    }
}

// The corner buttons are drawn small, and take presses on their picture only.
TEST(MainMenu, TheSoundSwitchTakesPressesWhereItIsDrawn) {
    GameDriver g;
    Engine& e = g.engine();
    g.open_screen("myroom_mainmenu");
    g.run("step 1");
    const Rect box = e.find("button_sound")->hit_box(e);
    const SpriteSpec& spec = e.assets().sprite("spr_button_sound");
    // The taps below tell something only while the button is drawn smaller than its sprite, so the
    // test stops here if it isn't.
    ASSERT_LT(box.w, spec.w);
    // Beside the picture, where its picture would reach at full size: nothing.
    g.run(fmt::format("tap {} {}", box.x - 4, box.y + box.h / 2));
    // The tap 4 pixels left of the picture changed nothing; the next one, 4 pixels inside it, must
    // switch the sound off.
    EXPECT_EQ(g.state()["master_gain"], 1);
    g.run(fmt::format("tap {} {}", box.x + 4, box.y + box.h / 2));
    EXPECT_EQ(g.state()["master_gain"], 0);
}

// The key takes the saved chapter from 14 to 15, over the step that brings the social buttons. The
// open menu must stay as it was, and only opening it again may add them.
TEST(MainMenu, ThresholdsAreTestedOnlyWhenTheMenuOpens) {
    GameDriver g({.save_dir = write_save({.numbers = {{"current_chapter", 14}}})});
    g.open_screen("myroom_mainmenu");
    g.run("key x");  // chapter 15, saved at once
    EXPECT_FALSE(has_instance(g.state(), "button_main_twitter"));
    g.open_screen("myroom_mainmenu");
    EXPECT_TRUE(has_instance(g.state(), "button_main_twitter"));
}

// Starts with an empty save folder and taps through the opening screens, so chapter 1 and the name
// "Player" come from the defaults.
TEST(MainMenu, FirstStartWithoutASaveContinuesIntoChapterOne) {
    GameDriver g;
    ASSERT_TRUE(g.tap_until_screen("myroom_mainmenu"));
    g.state();
    g.run("press button_continue");
    const auto s = g.state();
    EXPECT_EQ(s["screen"], "myroom_chapter_01");
    EXPECT_EQ(s["store"]["player_name"], "Player");
}

struct ContinueCase {
    double chapter;
    std::string screen;
};

class Continue : public testing::TestWithParam<ContinueCase> {};

TEST_P(Continue, OpensTheScreenOfTheSavedChapter) {
    const ContinueCase& c = GetParam();
    GameDriver g({.save_dir = write_save({.numbers = {{"current_chapter", c.chapter}}})});
    g.open_screen("myroom_mainmenu");
    g.state();
    g.run("press button_continue");
    const auto s = g.state();
    EXPECT_EQ(s["screen"], c.screen);
    // Exactly one sound, the click, and it is expected in every case, also when the press leads
    // back to the menu.
    EXPECT_EQ(s["sounds"], nlohmann::json::array({"sfx_button"}));
}

// Chapter 44 continues into the extras and not into a chapter screen. 0 and 45 lie just outside
// the range of chapters, and for them the menu stays.
INSTANTIATE_TEST_SUITE_P(SavedChapters, Continue,
                         testing::Values(ContinueCase{1, "myroom_chapter_01"},
                                         ContinueCase{44, "myroom_extras"},
                                         ContinueCase{0, "myroom_mainmenu"},
                                         ContinueCase{45, "myroom_mainmenu"}));

// The save changes from chapter 3 to 44 while the menu is open. A menu that went by the value it
// loaded on opening would go to chapter 3.
TEST(MainMenu, ContinueReadsTheSaveAgainWhenPressed) {
    GameDriver g({.save_dir = write_save({.numbers = {{"current_chapter", 3}}})});
    g.open_screen("myroom_mainmenu");
    write_save({.numbers = {{"current_chapter", 44}}}, g.save_dir());
    g.run("press button_continue");
    EXPECT_EQ(g.state()["screen"], "myroom_extras");
}

// Returns the whole file as one string. A file that can't be opened gives an empty string and no
// error.
std::string contents(const std::string& path) {
    std::ifstream in(path);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

TEST(MainMenu, NewGameResetsTheStoreAndLeavesTheFileAlone) {
    GameDriver g({.save_dir = write_save(
                      {.numbers = {{"current_chapter", 20}, {"sophia_love", 3}, {"followers", 90}},
                       .player_name = "Maya"})});
    // Taken before the menu opens, so the comparison covers both the opening and the press.
    const std::string before = contents(g.save_file());
    g.open_screen("myroom_mainmenu");
    g.run("press button_newgame");
    auto s = g.state();
    EXPECT_EQ(s["screen"], "myroom_chapter_01");
    EXPECT_EQ(s["store"]["current_chapter"], 1);
    EXPECT_EQ(s["store"]["sophia_love"], 0);
    // A new game starts with 37 followers and not with 0, so a store that was merely cleared would
    // fail here.
    EXPECT_EQ(s["store"]["followers"], 37);
    EXPECT_EQ(s["store"]["player_name"], "Player");
    EXPECT_EQ(contents(g.save_file()), before);

    // Until chapter 1 ends, the menu loads the previous game back.
    g.open_screen("myroom_mainmenu");
    s = g.state();
    EXPECT_EQ(s["store"]["current_chapter"], 20);
    EXPECT_EQ(s["store"]["player_name"], "Maya");
}

TEST(MainMenu, APressActsWhileTheButtonIsStillFadingIn) {
    GameDriver g;
    g.open_screen("myroom_mainmenu");
    g.run("step 10");
    auto* credits = g.engine().find_as<Button>("button_credits");
    ASSERT_NE(credits, nullptr);
    // Confirms that the press below comes during the fade: after 10 steps at 0.02 each, the button
    // is at about 0.2.
    EXPECT_LT(credits->alpha(), 1);
    g.run("press button_credits");
    EXPECT_EQ(g.state()["screen"], "myroom_credits");
}

TEST(MainMenu, FadingButtonsAreOpaqueAfterFiftySteps) {
    GameDriver g;
    g.open_screen("myroom_mainmenu");
    // Steps are counted from the opening of the menu, and each adds 0.02. The entry for 80 shows
    // that the value stops at 1 and doesn't run on.
    const std::vector<std::pair<int, double>> steps_alpha = {
        {1, 0.02}, {25, 0.5}, {49, 0.98}, {50, 1.0}, {80, 1.0}};
    int done = 0;
    for (const auto& [steps, alpha] : steps_alpha) {
        // Runs only the steps still lacking: 1, then 24, 24, 1 and 30.
        g.run("step " + std::to_string(steps - done));
        done = steps;
        for (const char* sprite : {"spr_button_newgame", "spr_button_continue",
                                   "spr_button_credits", "spr_button_quit"}) {
            const auto drawn = drawn_sprites(g.engine(), sprite);
            ASSERT_EQ(drawn.size(), 1u) << sprite;
            // The small tolerance takes up the rounding that builds up when 0.02 is added many
            // times.
            EXPECT_NEAR(drawn[0].alpha, alpha, 1e-9) << sprite << " after " << steps;
        }
        // The Extras button doesn't fade and is opaque from the first step. If it weren't drawn,
        // at(0) would throw and fail the test.
        EXPECT_EQ(drawn_sprites(g.engine(), "spr_button_extras").at(0).alpha, 1);
    }
}

// The menu music runs on when it is already playing and replaces anything else.
struct MusicCase {
    // The screen the menu is entered from, which decides what music is playing at that moment.
    std::string from;
    bool other_sound_goes_on;
};

class MusicRule : public testing::TestWithParam<MusicCase> {};

TEST_P(MusicRule, MenuMusicStartsOnlyWhenNotPlaying) {
    const MusicCase& c = GetParam();
    GameDriver g;
    g.open_screen(c.from);
    const auto before = g.state()["music"];
    // Checks the premise of the case: the title already plays the menu music, chapter 2 plays
    // something else.
    EXPECT_EQ(before == "bgm_menu", c.other_sound_goes_on);
    // A sound still playing shows whether everything was stopped.
    g.engine().audio().play_sound("sfx_girl_laugh");
    g.open_screen("myroom_mainmenu");
    g.run("step 1");
    EXPECT_EQ(g.state()["music"], "bgm_menu");
    EXPECT_TRUE(g.engine().audio().music_loops());
    // Coming from the title, nothing may be stopped and the laugh goes on. Coming from a chapter,
    // the change of music silences it as well.
    EXPECT_EQ(g.engine().audio().is_playing("sfx_girl_laugh"), c.other_sound_goes_on);
}

INSTANTIATE_TEST_SUITE_P(Screens, MusicRule,
                         testing::Values(MusicCase{"myroom_title", true},
                                         MusicCase{"myroom_chapter_02", false}));

// The counter adds up over the whole run, so it reaches 2 when the menu is opened again, even
// though the menu was already the current screen.
TEST(MainMenu, TheMenuPreparesAnAdEachTimeItOpens) {
    GameDriver g;
    ASSERT_TRUE(g.tap_until_screen("myroom_title"));
    EXPECT_EQ(g.state()["ads"]["prepared"], 0);  // the title prepares none
    g.run("tap");
    EXPECT_EQ(g.state()["ads"]["prepared"], 1);
    g.open_screen("myroom_mainmenu");
    EXPECT_EQ(g.state()["ads"]["prepared"], 2);
}

TEST(MainMenu, SoundSwitchSilencesEveryScreenUntilPressedAgain) {
    GameDriver g;
    g.open_screen("myroom_mainmenu");
    g.run("step 1");
    Instance* sound = g.engine().find("button_sound");
    ASSERT_NE(sound, nullptr);
    // Sub-image 1 is the picture for sound on, 0 the one for sound off.
    EXPECT_EQ(sound->sub_image, 1);

    g.run("press button_sound");
    auto s = g.state();
    EXPECT_EQ(s["master_gain"], 0);
    EXPECT_EQ(s["store"]["master_volume"], 0);
    // The press that switches the sound off makes no click of its own.
    EXPECT_EQ(s["sounds"], nlohmann::json::array());
    EXPECT_EQ(g.engine().find("button_sound")->sub_image, 0);

    g.open_screen("myroom_chapter_02");
    g.run("tap");
    EXPECT_EQ(g.state()["master_gain"], 0);

    g.open_screen("myroom_mainmenu");
    g.run("step 1");
    // The switch must take its picture from the stored volume when the menu opens; a fixed
    // starting picture would show sound on while the game is silent.
    EXPECT_EQ(g.engine().find("button_sound")->sub_image, 0);
    g.run("press button_sound");
    s = g.state();
    EXPECT_EQ(s["master_gain"], 1);
    EXPECT_EQ(s["store"]["master_volume"], 1);
    EXPECT_EQ(g.engine().find("button_sound")->sub_image, 1);
}

// Backspace on the menu goes back to the logo screen, which starts the game over. Switching the
// sound off therefore doesn't outlast a restart.
TEST(MainMenu, SoundIsOnAgainAfterARestart) {
    GameDriver g;
    g.open_screen("myroom_mainmenu");
    g.run("press button_sound");
    g.run("key backspace");
    auto s = g.state();
    EXPECT_EQ(s["store"]["master_volume"], 1);
    EXPECT_EQ(s["master_gain"], 1);
}

// The ad shown is the one prepared when the menu opened. Quit is silent, unlike Continue, which
// clicks.
TEST(MainMenu, QuitShowsThePreparedAdAndEndsTheGame) {
    GameDriver g;
    g.open_screen("myroom_mainmenu");
    g.state();
    g.run("press button_quit");
    const auto s = g.state();
    EXPECT_TRUE(g.ended());
    EXPECT_EQ(s["ads"]["shown"], 1);
    EXPECT_EQ(s["sounds"], nlohmann::json::array());
}

TEST(MainMenu, BackKeysEndTheGameOnlyOnTheTitleScreen) {
    for (const char* key : {"backspace", "ac back"}) {
        SCOPED_TRACE(key);
        GameDriver title;
        title.open_screen("myroom_title");
        title.run(std::string("key ") + key);
        EXPECT_TRUE(title.ended());

        // A second driver is needed because the key has already ended the game in the first.
        GameDriver menu;
        menu.open_screen("myroom_mainmenu");
        menu.run(std::string("key ") + key);
        EXPECT_FALSE(menu.ended());
        EXPECT_EQ(menu.state()["screen"], "myroom_logo");
    }
}

}  // namespace
}  // namespace bw::test

namespace bw::test {
namespace {

// Looks at the sprite name only; any sub-image of it counts as named.
bool names_sprite(const ArtList& art, const std::string& name) {
    for (const auto& [sprite, sub] : art.sprites)
        if (sprite == name) return true;
    return false;
}

// A button is answered within a frame when the screen it opens is drawn
// before the press: the title names the menu's pictures, and the menu names
// those of every screen its buttons open.
TEST(MenuArt, ScreensOneTapAwayAreNamedAhead) {
    // At chapter 41 all three covers are on the menu, so the pictures of all three promo screens
    // can be expected below.
    GameDriver g({.save_dir = write_save({.numbers = {{"current_chapter", 41}}})});
    g.open_screen("myroom_title");
    ArtList soon = g.engine().art_soon();
    // Compares the whole list: a second backdrop named by the title would fail, while the sprites
    // are only checked for being among those named.
    EXPECT_EQ(soon.backdrops, std::vector<int>{9});
    EXPECT_TRUE(names_sprite(soon, "spr_menu_title"));
    EXPECT_TRUE(names_sprite(soon, "spr_button_newgame"));

    g.open_screen("myroom_mainmenu");
    soon = g.engine().art_soon();
    for (const char* sprite : {"spr_menu_title_extras", "spr_menu_title_credits", "spr_npc_bios",
                               "spr_promo_kelvoran", "spr_promo_tamsiver", "spr_promo_ondralis"})
        EXPECT_TRUE(names_sprite(soon, sprite)) << sprite;
    // Naming them opened nothing: the menu is still the menu, its music on.
    EXPECT_EQ(g.state()["screen"], "myroom_mainmenu");
    EXPECT_EQ(g.state()["music"], "bgm_menu");
}

// New game and Continue open a chapter card laid over the chapter's first scene: both pictures
// are named before the press, Continue's for the chapter the save holds.
TEST(MenuArt, NewGameAndContinueNameTheCardTheyOpen) {
    // Each case pairs a saved chapter with the backdrop of its first scene.
    const struct {
        double saved;
        int continue_backdrop;
    } cases[] = {{41, 14}, {13, 31}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        GameDriver g({.save_dir = write_save({.numbers = {{"current_chapter", c.saved}}})});
        g.open_screen("myroom_mainmenu");
        const ArtList soon = g.engine().art_soon();
        // Backdrop 0 is expected in both cases, since New game opens chapter 1 whatever the save
        // holds.
        for (int backdrop : {0, c.continue_backdrop}) {
            EXPECT_NE(std::find(soon.backdrops.begin(), soon.backdrops.end(), backdrop),
                      soon.backdrops.end())
                << backdrop;
        }
        EXPECT_TRUE(names_sprite(soon, "spr_chapter_card"));
    }
}

}  // namespace
}  // namespace bw::test
