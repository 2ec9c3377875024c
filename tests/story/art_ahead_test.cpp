// A tap is answered within a frame when what it shows is drawn before it: at
// every frame of a chapter, the backdrop and the portrait the next tap or
// answer brings are among the pictures the chapter names ahead.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/engine.h"
#include "runtime/chapter_object.h"
#include "runtime/dialogue_view.h"
#include "tests/story/chapter_walk.h"

namespace bw::test {
namespace {

// Each sprite entry is a pair, and only its first part, the name, is compared.
bool has_sprite(const ArtList& art, const std::string& name) {
    return std::any_of(art.sprites.begin(), art.sprites.end(),
                       [&](const auto& s) { return s.first == name; });
}

bool has_backdrop(const ArtList& art, int number) {
    return std::find(art.backdrops.begin(), art.backdrops.end(), number) != art.backdrops.end();
}

// Gives an empty string when no chapter runs or its character has no speaker entry, which the
// caller reads as nothing to check.
std::string portrait_of(Engine& engine) {
    const ChapterObject* c = running_chapter(engine);
    const Speaker* sp = c ? find_speaker(c->character) : nullptr;
    return sp ? sp->sprite : "";
}

// The parameter is both the screen to open and the screen name the state must keep showing; a
// different name ends the walk.
class ArtAhead : public ::testing::TestWithParam<const char*> {};

TEST_P(ArtAhead, EveryTapsBackdropAndPortraitWereNamedBeforeIt) {
    GameDriver g;
    g.open_screen(GetParam());
    Engine& engine = g.engine();
    int checked = 0;
    // The limit stops a chapter that no longer advances from looping forever.
    for (int guard = 0; guard < 600; ++guard) {
        const nlohmann::json st = g.state();
        if (st["screen"] != GetParam()) break;
        // A prompt or a covering ad is dealt with first, and that pass is not counted or checked.
        if (!st["prompt"].is_null()) {
            g.run("type Robin");
            continue;
        }
        if (st["ads"]["covering"].get<bool>()) {
            g.run("step 10");
            continue;
        }
        // All four values must be read before the input, since afterwards they would describe the
        // new picture.
        const ArtList soon = engine.art_soon();
        const std::optional<int> backdrop = engine.backdrop();
        const std::string portrait = portrait_of(engine);
        const int frame = current_frame(st);
        if (has_instance(st, "button_choice_a")) {
            g.run("press button_choice_a");
            // The list was taken before the press, so it has to cover the answer's response as
            // well as the press itself.
            g.run("step 10");  // the response
        } else if (has_instance(st, "button_confirm_look")) {
            g.run("press button_confirm_look");
        } else {
            g.run("tap");
        }
        // Once the screen changes, what is shown no longer belongs to this chapter.
        if (g.state()["screen"] != GetParam()) break;
        // Only a change counts: a backdrop that stays is already drawn.
        if (engine.backdrop() && engine.backdrop() != backdrop) {
            EXPECT_TRUE(has_backdrop(soon, *engine.backdrop()))
                << "frame " << frame << ": backdrop " << *engine.backdrop();
        }
        const std::string now = portrait_of(engine);
        if (!now.empty() && now != portrait) {
            EXPECT_TRUE(has_sprite(soon, now)) << "frame " << frame << ": " << now;
        }
        ++checked;
    }
    // Guards against a walk that ends early and passes with hardly any taps checked.
    EXPECT_GT(checked, 30);
}

INSTANTIATE_TEST_SUITE_P(Chapters, ArtAhead,
                         ::testing::Values("myroom_chapter_01", "myroom_chapter_13",
                                           "myroom_chapter_22", "myroom_chapter_30"));

}  // namespace
}  // namespace bw::test
