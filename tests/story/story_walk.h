#pragma once
// Plays the running chapter from its card to the next screen through the
// automation commands and keeps the state line that each frame block left
// behind, so a test can look at any frame of the path afterwards.
//
//   GameDriver g;
//   g.open_screen("myroom_chapter_07");
//   Walk w = walk(g, "b");          // answer b at the first choice
//   EXPECT_EQ(w.speaker(13), "Sophia");
//
// On the way it checks the answer protocol: a press moves the story one frame
// on, and a response that stands in the timer handler shows exactly ten steps
// after the press.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/settings_file.h"
#include "tests/support/automation_harness.h"

// Its own namespace, apart from the other chapter helpers of this folder.
namespace bw::test::story_walk {

struct Walk {
    std::string screen;                    // the chapter's screen
    nlohmann::json card;                   // the state on the chapter card
    std::map<int, nlohmann::json> frames;  // frame -> state right after its block ran
    std::vector<nlohmann::json> presses;   // the state right after each answer press
    std::vector<int> choice_frames;        // the frame of each choice, in order
    nlohmann::json next;                   // the state on the screen that follows

    // A copy of the state after the frame's block (null fields when it never ran).
    nlohmann::json at(int frame) const {
        auto it = frames.find(frame);
        if (it == frames.end()) {
            ADD_FAILURE() << screen << ": frame " << frame << " was never shown";
            return nlohmann::json::object();
        }
        return it->second;
    }
    std::string speaker(int frame) const { return text(at(frame)["chapter"]["character"]); }
    std::string line(int frame) const { return text(at(frame)["chapter"]["dialogue"]); }
    double stat(int frame, const char* field) const { return number(at(frame)["store"][field]); }
    int backdrop(int frame) const { return static_cast<int>(number(at(frame)["backdrop"])); }
    std::string music(int frame) const { return text(at(frame)["music"]); }
    std::vector<std::string> sounds(int frame) const {
        const nlohmann::json s = at(frame)["sounds"];
        return s.is_array() ? s.get<std::vector<std::string>>() : std::vector<std::string>{};
    }
    int notifications(int frame) const {
        return static_cast<int>(number(at(frame)["notifications"]));
    }

    static std::string text(const nlohmann::json& v) {
        return v.is_string() ? v.get<std::string>() : "";
    }
    static double number(const nlohmann::json& v) { return v.is_number() ? v.get<double>() : -1; }
};

inline double frame_of(const nlohmann::json& s) {
    return s["store"]["current_frame"].get<double>();
}

inline bool has_instance(const nlohmann::json& s, const std::string& name) {
    for (const auto& i : s["instances"])
        if (i == name) return true;
    return false;
}

// Called before each tap with the frame about to run; lets a test set up store values.
using FrameHook = std::function<void(GameDriver&, int frame)>;

// Plays the running chapter to the next screen; `answers` holds one letter (a, b, c)
// for each choice, in order.
inline Walk walk(GameDriver& g, const std::string& answers, const FrameHook& before = {}) {
    Walk w;
    w.card = g.state();
    w.screen = w.card["screen"].get<std::string>();
    std::size_t next_answer = 0;
    for (int guard = 0; guard < 400; ++guard) {
        nlohmann::json s = g.state();
        if (s["screen"] != w.screen) {
            w.next = s;
            EXPECT_EQ(next_answer, answers.size()) << w.screen << ": answers left over";
            return w;
        }
        const int frame = static_cast<int>(frame_of(s));
        if (s["ads"]["covering"].get<bool>()) {
            // The ad card after the end frame swallows taps until it is gone.
            for (int k = 0; k < 1000 && g.state()["ads"]["covering"].get<bool>(); ++k)
                g.run("step 1");
            continue;
        }
        if (has_instance(s, "button_choice_a")) {
            if (next_answer >= answers.size()) {
                ADD_FAILURE() << w.screen << ": no answer left for the choice at frame " << frame;
                return w;
            }
            w.choice_frames.push_back(frame);
            g.run(std::string("press button_choice_") + answers[next_answer++]);
            nlohmann::json pressed = g.state();
            w.presses.push_back(pressed);
            EXPECT_FALSE(has_instance(pressed, "button_choice_a"))
                << w.screen << " frame " << frame;
            if (frame_of(pressed) == frame + 2) {
                // The response is a tap block: it ran with the press itself.
                w.frames[frame + 1] = pressed;
                continue;
            }
            EXPECT_EQ(frame_of(pressed), frame + 1) << w.screen << ": press at frame " << frame;
            g.run("step 9");
            EXPECT_EQ(frame_of(g.state()), frame + 1)
                << w.screen << ": response of frame " << frame << " came early";
            g.run("step 1");
            nlohmann::json response = g.state();
            EXPECT_EQ(frame_of(response), frame + 2)
                << w.screen << ": no response ten steps after the press at frame " << frame;
            w.frames[frame + 1] = response;
            continue;
        }
        if (before) before(g, frame);
        g.run("tap");
        nlohmann::json after = g.state();
        // A choice block does not advance, but it shows its question.
        if (after["screen"] == w.screen &&
            (frame_of(after) != frame || has_instance(after, "button_choice_a")))
            w.frames[frame] = after;
    }
    ADD_FAILURE() << w.screen << ": never left the chapter";
    return w;
}

// Opens a chapter's screen and plays it.
inline Walk walk_screen(GameDriver& g, const std::string& screen, const std::string& answers,
                        const FrameHook& before = {}) {
    g.open_screen(screen);
    return walk(g, answers, before);
}

// The chapter card as the create handler leaves it.
inline void expect_card(const Walk& w, const std::string& number, const std::string& title,
                        const std::string& music) {
    EXPECT_EQ(w.card["chapter"]["chapter_number"], number);
    EXPECT_EQ(w.card["chapter"]["chapter_title"], title);
    EXPECT_EQ(w.card["music"], music);
    EXPECT_TRUE(w.card["music_loops"].get<bool>());
    EXPECT_EQ(w.card["store"]["current_frame"], 0);
    EXPECT_EQ(w.card["store"]["temp_choice"], 0);
}

// The store's stats and relationship values, without the story frame, the
// answer code, the captions and the notice text.
inline nlohmann::json stats(const nlohmann::json& state) {
    nlohmann::json st = state["store"];
    for (const char* k : {"current_frame", "temp_choice", "choice_a", "choice_b", "choice_c",
                          "notification_message"})
        st.erase(k);
    return st;
}

// The follower gain of a block or a press: popularity plus 1 to 5, announced
// by its notice.
inline void expect_follower_gain(const nlohmann::json& before, const nlohmann::json& after) {
    const double gain =
        after["store"]["followers"].get<double>() - before["store"]["followers"].get<double>();
    const double popularity = after["store"]["popularity"].get<double>();
    EXPECT_GE(gain, popularity + 1);
    EXPECT_LE(gain, popularity + 5);
    EXPECT_EQ(after["store"]["notification_message"],
              "Gained Followers +" + std::to_string(static_cast<long long>(gain)));
}

// The save file holds every saved field of the store as the state shows it,
// and names `next_chapter` as the chapter to play.
inline void expect_saved(GameDriver& g, int next_chapter) {
    const SettingsFile save = SettingsFile::load(g.save_file());
    const nlohmann::json st = g.state()["store"];
    EXPECT_EQ(save.get_number("save1", "current_chapter", -1), next_chapter);
    for (const char* key : {"player_look",  "followers",  "fitness",        "brains",
                            "popularity",   "gpa",        "sophia_friend",  "sophia_love",
                            "chris_friend", "chris_love", "chandra_friend", "chandra_love",
                            "isaac_friend", "isaac_love", "alyssa_friend",  "alyssa_love",
                            "anna_friend",  "anna_love",  "lily_friend",    "lily_love",
                            "jacob_friend", "jacob_love"})
        EXPECT_DOUBLE_EQ(save.get_number("save1", key, -1e9), st[key].get<double>()) << key;
    EXPECT_EQ(save.get_text("save1", "player_name", "?"), st["player_name"]);
    EXPECT_EQ(save.get_text("save1", "dating", "?"), st["dating"]);
}

}  // namespace bw::test::story_walk
