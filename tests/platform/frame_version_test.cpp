// The window presents a frame only when the picture changed: the engine's
// frame version moves exactly when the frame, the ad card or the prompt does.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine.h"
#include "platform/rasteriser.h"
#include "tests/support/automation_harness.h"

namespace bw {
namespace {

// Steps n times; how many of them changed the picture.
int changes_over(test::GameDriver& game, int n) {
    Engine& e = game.engine();
    int changes = 0;
    for (int i = 0; i < n; ++i) {
        // The version is compared across a whole step, so a step counts once however far the
        // number moves.
        const std::uint64_t before = e.frame_version();
        e.run_step();
        changes += e.frame_version() != before;
    }
    return changes;
}

// Leads from the main menu to the open name prompt. It expects the menu's buttons to have finished
// fading in, so callers run 90 steps first.
const char* kToNamePrompt = "press button_newgame\ntap\ntap\npress button_confirm_look\ntap\ntap";

TEST(FrameVersion, StillScreensPresentNothingMovingOnesEveryStep) {
    struct Case {
        const char* name;
        const char* script;  // from the main menu, after its buttons faded in
        int changes;         // over 120 steps
    } cases[] = {
        {"main menu (the title pulses)", "", 120},
        {"name prompt, nothing typed", kToNamePrompt, 0},
        {"a chapter line", "press button_newgame\ntap\nstep 30", 0},
        {"ad card over the pulsing menu", "press button_extras\nstep 5\npress button_back\nstep 2",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh game. The card stays for 600 steps, so it is still up throughout
        // the 120 that are measured; a shorter stay would add the change made when it leaves.
        test::GameDriver game({.ad_steps = 600});
        game.open_screen("myroom_mainmenu");
        ASSERT_TRUE(game.run("step 90"));
        ASSERT_TRUE(game.run(c.script));
        // Under the card the title goes on pulsing, yet the expected count is 0: what the card
        // hides does not move the version.
        EXPECT_EQ(changes_over(game, 120), c.changes);
    }
}

TEST(FrameVersion, PromptEditsAreChanges) {
    test::GameDriver game({.ad_steps = 60});
    game.open_screen("myroom_mainmenu");
    ASSERT_TRUE(game.run("step 90\n" + std::string(kToNamePrompt)));
    Engine& e = game.engine();
    ASSERT_TRUE(e.prompt().is_open());
    // The edits build on one another, so their order matters: "S" replaces the default, "a" makes
    // "Sa", and backspace returns to "S".
    struct Edit {
        const char* name;
        std::function<void()> act;
    } edits[] = {
        {"a typed letter replaces the selected default", [&] { e.queue_text("S"); }},
        {"another letter", [&] { e.queue_text("a"); }},
        {"backspace", [&] { e.queue_key("backspace"); }},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        const std::uint64_t before = e.frame_version();
        edit.act();
        e.run_step();
        EXPECT_NE(e.frame_version(), before);
        // After each edit the prompt rests for 30 steps without a change, so nothing in it, such
        // as a blinking cursor, may move the version by itself.
        EXPECT_EQ(changes_over(game, 30), 0);
    }
}

TEST(FrameVersion, TheAdCardChangesThePictureAsItComesAndAsItGoes) {
    test::GameDriver game({.ad_steps = 60});
    Engine& e = game.engine();
    game.open_screen("myroom_mainmenu");
    ASSERT_TRUE(game.run("step 90\npress button_extras\nstep 5"));
    // Taken on the extras screen just before going back, since the return to the menu is what
    // brings up the card.
    const std::uint64_t before = e.frame_version();
    ASSERT_TRUE(game.run("press button_back"));
    ASSERT_TRUE(e.ads().covering());
    EXPECT_NE(e.frame_version(), before);
    // Steps one at a time until the card is gone. The steps under it add nothing, and the one that
    // removes it adds 1. The loop ends only when the card goes, so a card that stayed for good
    // would hang here.
    int changes = 0;
    while (e.ads().covering()) changes += changes_over(game, 1);
    EXPECT_EQ(changes, 1);  // the step it went
}

// What the window presents: the picture as drawn, sprites snapped to whole
// pixels, so a slow pulse presents only when it moves a pixel.
TEST(PresentedPicture, ChangesOnlyWhenWhatIsDrawnDoes) {
    // The pulsing screens are given a range because the count depends on how often rounding to
    // whole pixels moves a sprite: more than a few of the 120 steps, but well short of all. The
    // still screens must give exactly 0.
    struct Case {
        const char* name;
        const char* script;
        int min, max;  // presents over 120 steps
    } cases[] = {
        {"main menu (the title pulses)", "", 20, 90},
        {"title", nullptr, 20, 90},
        {"name prompt, nothing typed", kToNamePrompt, 0, 0},
        {"a chapter line", "press button_newgame\ntap\nstep 30", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::GameDriver game;
        // A null script stands for the title screen, while an empty one means the main menu with
        // nothing pressed.
        game.open_screen(c.script ? "myroom_mainmenu" : "myroom_title");
        ASSERT_TRUE(game.run("step 90"));
        if (c.script) {
            ASSERT_TRUE(game.run(c.script));
        }
        // The software renderer draws into this surface in memory, so no window is needed.
        SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32,
                                                             SDL_PIXELFORMAT_RGBA32);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
        {
            Rasteriser raster(game.engine(), renderer);
            // The first call has no earlier picture to compare with and reports a change. Making
            // it before the loop keeps it out of the count.
            EXPECT_TRUE(raster.picture_changed());  // the first
            int presents = 0;
            for (int i = 0; i < 120; ++i) {
                game.engine().run_step();
                // Called once after each step, because each call compares with the picture seen by
                // the one before.
                presents += raster.picture_changed();
            }
            EXPECT_GE(presents, c.min);
            EXPECT_LE(presents, c.max);
            // The prompt case expects no presents at all, which a detector that never fires would
            // also satisfy. Typing a letter shows that a real change is still noticed.
            if (game.engine().prompt().is_open()) {
                game.engine().queue_text("S");
                game.engine().run_step();
                EXPECT_TRUE(raster.picture_changed());
            }
        }
        // The inner block has already destroyed the rasteriser, which uses the renderer. The
        // renderer then goes before the surface it draws into.
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
    }
}

}  // namespace
}  // namespace bw
