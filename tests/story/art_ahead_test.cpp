// A tap is answered within a frame when what it brings is made before it: at
// every frame of a chapter, the backdrop and the portrait the next tap or
// answer shows, and the track it starts (the next chapter's own included), are
// among what the chapter names ahead.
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

bool names_track(const ArtList& art, const std::string& track) {
    return std::find(art.music.begin(), art.music.end(), track) != art.music.end();
}

// Gives an empty string when no chapter runs or its character has no speaker entry, which the
// caller reads as nothing to check.
std::string portrait_of(Engine& engine) {
    const ChapterObject* c = running_chapter(engine);
    const Speaker* sp = c ? find_speaker(c->character) : nullptr;
    return sp ? sp->sprite : "";
}

std::string music_of(const nlohmann::json& state) {
    return state["music"].is_string() ? state["music"].get<std::string>() : "";
}

class AheadOfNeed : public ::testing::TestWithParam<const char*> {};

TEST_P(AheadOfNeed, EveryTapsBackdropPortraitAndTrackWereNamedBeforeIt) {
    GameDriver g;
    g.open_screen(GetParam());
    Engine& engine = g.engine();
    int checked = 0, started = 0;
    bool left = false;
    for (int guard = 0; guard < 600 && !left; ++guard) {
        const nlohmann::json st = g.state();
        if (!st["prompt"].is_null()) {
            g.run("type Robin");
            continue;
        }
        if (st["ads"]["covering"].get<bool>()) {
            g.run("step 10");
            continue;
        }
        const ArtList soon = engine.art_soon();
        const std::optional<int> backdrop = engine.backdrop();
        const std::string portrait = portrait_of(engine);
        const std::string track = music_of(st);
        const int frame = current_frame(st);
        if (has_instance(st, "button_choice_a")) {
            g.run("press button_choice_a");
            g.run("step 10");  // the response
        } else if (has_instance(st, "button_confirm_look")) {
            g.run("press button_confirm_look");
        } else {
            g.run("tap");
        }
        const nlohmann::json after = g.state();
        left = after["screen"] != GetParam();
        const std::string now_playing = music_of(after);
        if (!now_playing.empty() && (now_playing != track || left)) {
            EXPECT_TRUE(names_track(soon, now_playing)) << "frame " << frame << ": " << now_playing;
            ++started;
        }
        if (left) {
            EXPECT_EQ(after["screen"].get<std::string>().rfind("myroom_chapter_", 0), 0u)
                << "the walk left for " << after["screen"];
            break;
        }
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
    EXPECT_TRUE(left) << "the walk never reached the next chapter";
    EXPECT_GT(checked, 30);
    EXPECT_GE(started, 1);
}

// Chapter 8's first line and chapter 5's third change the music; every chapter leads on to the
// next one's card and track.
INSTANTIATE_TEST_SUITE_P(Chapters, AheadOfNeed,
                         ::testing::Values("myroom_chapter_01", "myroom_chapter_05",
                                           "myroom_chapter_08", "myroom_chapter_13",
                                           "myroom_chapter_22", "myroom_chapter_30"));

}  // namespace
}  // namespace bw::test
