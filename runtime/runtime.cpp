/*
 * Registers what the story needs with the engine and reports the story's state to automation.
 * install_runtime defines sprites and sounds, then backdrops, then the store, whose instance is
 * created later, when the game starts. add_runtime_state hands automation a callback that looks up
 * the store and the running chapter afresh on each call, and leaves out of the state line
 * whichever of the two it does not find.
 */
#include "runtime/runtime.h"

#include <cmath>

#include "platform/art.h"
#include "platform/automation.h"
#include "platform/engine.h"
#include "runtime/backdrops.h"
#include "runtime/chapter_object.h"
#include "runtime/dialogue_view.h"
#include "runtime/portrait_layout.h"
#include "runtime/store.h"

namespace bw {

namespace {

void define_art(Assets& assets) {
    // Portraits; the player has as many looks as the art has pictures for.
    for (int i = 0; i < speaker_count(); ++i) {
        const Speaker& sp = speaker_at(i);
        SpriteSpec spec{.w = kPortrait.w,
                        .h = kPortrait.h,
                        .frames = 1,
                        .ox = kPortrait.ox,
                        .oy = kPortrait.oy};
        // Counting the picture files lets a look be added without touching code: three pictures
        // give 3 frames, none gives kLooksWithoutArt, 4. spec is built anew for each speaker, so
        // the changed count stays with the player.
        if (std::string_view(sp.key) == "player") {
            const int looks = sub_image_files(assets.art_dir(), sp.sprite);
            spec.frames = looks > 0 ? looks : kLooksWithoutArt;
        }
        assets.define_sprite(sp.sprite, spec);
    }
    // Answer buttons and Confirm: the caption is drawn over the panel at
    // (x + 2, y - 12), so the origin sits near the panel's left middle.
    assets.define_sprite("button_choice", {.w = 214, .h = 60, .ox = 10, .oy = 30});
    // Shares the origin of button_choice, so the same caption offset fits the narrower panel: 12
    // from its left edge and 18 below its top.
    assets.define_sprite("button_confirm", {.w = 160, .h = 60, .ox = 10, .oy = 30});

    // Tracks: each its own key and tempo. Effects: short, by shape.
    struct Track {
        const char* name;
        int key, tempo, voice;
    };
    // Each element names its type because a range-for cannot deduce one from bare braces.
    for (const Track& t :
         {Track{"bgm_menu", 0, 96, 0}, Track{"bgm_possible", 5, 112, 1},
          Track{"bgm_calm_night", -3, 72, 2}, Track{"bgm_party", 7, 128, 3},
          Track{"bgm_drama", -5, 84, 4}, Track{"bgm_haunting", -8, 66, 5},
          Track{"bgm_rapbeat", 2, 92, 6}, Track{"bgm_beautiful_mystery", 3, 80, 7}})
        assets.define_sound(
            t.name,
            {.music = true, .seconds = 8.0, .key = t.key, .tempo = t.tempo, .voice = t.voice});
    struct Effect {
        const char* name;
        double seconds;
        int voice;
    };
    // Voices count from 0 again here: sfx_button and bgm_menu both have voice 0 and differ in the
    // music flag.
    for (const Effect& e : {Effect{"sfx_button", 0.15, 0}, Effect{"sfx_footstep", 0.9, 1},
                            Effect{"sfx_girl_laugh", 1.2, 2}, Effect{"sfx_thud", 0.4, 3},
                            Effect{"sfx_sirens", 3.0, 4}})
        assets.define_sound(
            e.name, {.music = false, .seconds = e.seconds, .key = 0, .tempo = 0, .voice = e.voice});
}

// Whole numbers print as integers, so a state line reads like the game.
nlohmann::json number(double v) {
    // The bound keeps the cast inside long long and lies just under 2^53, up to which a double
    // holds every whole number exactly. So 37.0 becomes 37, while 3.5 stays as it is.
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 9e15)
        return static_cast<long long>(v);
    return v;
}

}  // namespace

void install_runtime(Engine& engine) {
    define_art(engine.assets());
    define_backdrops(engine.assets());
    install_store(engine);
}

void add_runtime_state(Automation& automation) {
    automation.add_state_provider([](Engine& engine, nlohmann::json& s) {
        if (const Store* st = engine.find_as<Store>("store")) {
            nlohmann::json j;
            // Each name must have a row in kNumberFields: number_field returns nullptr for an
            // unknown one, and the result is used here untested. The json object sorts its keys,
            // so the order of this list does not show in the output.
            for (const char* name :
                 {"current_frame", "temp_choice",    "master_volume", "sophia_friend",
                  "sophia_love",   "chris_friend",   "chris_love",    "chandra_friend",
                  "chandra_love",  "isaac_friend",   "isaac_love",    "alyssa_friend",
                  "alyssa_love",   "anna_friend",    "anna_love",     "lily_friend",
                  "lily_love",     "jacob_friend",   "jacob_love",    "player_look",
                  "followers",     "fitness",        "brains",        "popularity",
                  "gpa",           "current_chapter"})
                j[name] = number(st->*number_field(name));
            j["choice_a"] = st->choice_a;
            j["choice_b"] = st->choice_b;
            j["choice_c"] = st->choice_c;
            j["notification_message"] = st->notification_message;
            j["player_name"] = st->player_name;
            j["dating"] = st->dating;
            j["save_failed"] = st->save_failed;
            s["store"] = j;
        }
        if (const ChapterObject* c = running_chapter(engine)) {
            s["chapter"] = {{"object", c->object()},
                            {"character", c->character},
                            {"dialogue", c->dialogue},
                            {"chapter_number", c->chapter_number},
                            {"chapter_title", c->chapter_title},
                            {"exam_score", number(c->exam_score)},
                            {"timer", c->timer()}};
        }
    });
}

}  // namespace bw
