// A tap that starts a track is answered within a frame when the track is
// made before it: every track a chapter's taps start, the next chapter's own
// included, is among the music the chapter names ahead.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/engine.h"
#include "tests/story/chapter_walk.h"

namespace bw::test {
namespace {

bool names_track(const ArtList& art, const std::string& track) {
    return std::find(art.music.begin(), art.music.end(), track) != art.music.end();
}

std::string music_of(const nlohmann::json& state) {
    return state["music"].is_string() ? state["music"].get<std::string>() : "";
}

class MusicAhead : public ::testing::TestWithParam<const char*> {};

TEST_P(MusicAhead, EveryTrackATapStartsWasNamedBeforeIt) {
    GameDriver g;
    g.open_screen(GetParam());
    Engine& engine = g.engine();
    int started = 0;
    bool left = false;
    for (int guard = 0; guard < 600; ++guard) {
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
        const std::string before = music_of(st);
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
        const std::string now = music_of(after);
        if (!now.empty() && (now != before || after["screen"] != GetParam())) {
            EXPECT_TRUE(names_track(soon, now)) << "frame " << frame << ": " << now;
            ++started;
        }
        if (after["screen"] != GetParam()) {
            EXPECT_EQ(after["screen"].get<std::string>().rfind("myroom_chapter_", 0), 0u)
                << "the walk left for " << after["screen"];
            left = true;
            break;
        }
    }
    EXPECT_TRUE(left) << "the walk never reached the next chapter";
    EXPECT_GE(started, 1);
}

// Chapter 8's first line and chapter 5's third change the music; chapter 1
// leads on to chapter 2's card.
INSTANTIATE_TEST_SUITE_P(Chapters, MusicAhead,
                         ::testing::Values("myroom_chapter_01", "myroom_chapter_05",
                                           "myroom_chapter_08", "myroom_chapter_22"));

}  // namespace
}  // namespace bw::test
