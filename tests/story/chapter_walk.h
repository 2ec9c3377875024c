#pragma once
// Plays a chapter through the automation interface the way a player would and
// keeps what every frame showed, so a test can check the frames that matter
// from one table of expectations instead of a long hand-written script.
//
//   GameDriver g;
//   g.open_screen("myroom_chapter_07");
//   const Walk w = walk_chapter(g, "b");  // answer b at the first choice
//   EXPECT_EQ(w.speaker(13), "Sophia");
//
// On the way it checks the answer protocol: a press takes the buttons away and
// moves the story on, and a response that stands in the timer handler shows
// exactly ten steps after the press, not earlier.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/settings_file.h"
#include "runtime/chapter.h"
#include "runtime/store.h"
#include "tests/support/automation_harness.h"

namespace bw::test {

inline bool has_instance(const nlohmann::json& state, const std::string& object) {
    for (const auto& name : state["instances"])
        if (name == object) return true;
    return false;
}

inline int instance_count(const nlohmann::json& state, const std::string& object) {
    int n = 0;
    for (const auto& name : state["instances"])
        if (name == object) ++n;
    return n;
}

inline int current_frame(const nlohmann::json& state) {
    return state["store"]["current_frame"].get<int>();
}

// One play of a chapter, from its card to the next screen.
struct Walk {
    std::string screen;                   // the chapter's screen
    nlohmann::json card;                  // the state on the chapter card
    std::map<int, nlohmann::json> shown;  // the state right after each frame's block ran
    std::vector<nlohmann::json> presses;  // the state right after each answer press
    std::vector<int> choice_frames;       // the frame of each choice, in order
    nlohmann::json left;                  // the state on the next screen
    int taps = 0;

    // A copy of the state after the frame's block; null, and a failure, when it
    // never ran.
    nlohmann::json at(int frame) const {
        auto it = shown.find(frame);
        if (it == shown.end()) {
            ADD_FAILURE() << screen << ": frame " << frame << " was never shown";
            return nullptr;
        }
        return it->second;
    }
    std::string speaker(int frame) const { return text(at(frame)["chapter"]["character"]); }
    std::string line(int frame) const { return text(at(frame)["chapter"]["dialogue"]); }
    double stat(int frame, const char* field) const { return number(at(frame)["store"][field]); }
    int backdrop(int frame) const { return static_cast<int>(number(at(frame)["backdrop"])); }
    std::string music(int frame) const { return text(at(frame)["music"]); }
    // The sound effects that a frame's block started, in order.
    std::vector<std::string> sounds_at(int frame) const {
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

// Called before each tap with the frame about to run; lets a test set up store values.
using FrameHook = std::function<void(GameDriver&, int frame)>;

// Taps through the running chapter until its screen changes. At each choice it
// presses the next button of `answers` ("b", "ca", ...) and waits out the
// response timer; the look chooser is confirmed as it stands and the name
// prompt gets `name`; `before_tap` runs before every tap. Fails the test if it
// runs out of answers or never leaves.
inline Walk walk_chapter(GameDriver& g, const std::string& answers,
                         const std::string& name = "Robin", const FrameHook& before_tap = {}) {
    Walk w;
    w.card = g.state();
    w.screen = w.card["screen"].get<std::string>();
    std::size_t next = 0;
    for (int guard = 0; guard < 2000; ++guard) {
        const nlohmann::json before = g.state();
        if (before["screen"] != w.screen) {
            if (w.left.is_null()) w.left = before;
            EXPECT_EQ(next, answers.size()) << w.screen << ": answers left over";
            return w;
        }
        const int frame = current_frame(before);
        if (!before["prompt"].is_null()) {
            g.run("type " + name);
            // The prompt's answer fills the line of the frame that opened it.
            w.shown[frame - 1] = g.state();
        } else if (before["ads"]["covering"].get<bool>()) {
            // The ad card after the end frame swallows taps until it is gone.
            for (int k = 0; k < 1000 && g.state()["ads"]["covering"].get<bool>(); ++k)
                g.run("step 1");
        } else if (has_instance(before, "button_choice_a")) {
            if (next >= answers.size()) {
                ADD_FAILURE() << w.screen << ": no answer left for the choice at frame " << frame;
                return w;
            }
            w.choice_frames.push_back(frame);
            g.run(std::string("press button_choice_") + answers[next++]);
            const nlohmann::json pressed = g.state();
            w.presses.push_back(pressed);
            EXPECT_FALSE(has_instance(pressed, "button_choice_a"))
                << w.screen << " frame " << frame;
            if (current_frame(pressed) == frame + 2) {
                // The response is a tap block that ran with the press itself; the
                // press's timer is still waited out.
                w.shown[frame + 1] = pressed;
                g.run("step 10");
                continue;
            }
            EXPECT_EQ(current_frame(pressed), frame + 1)
                << w.screen << ": press at frame " << frame;
            // A timer response moves on a frame, offers the next choice or, when
            // it stays, changes the line.
            auto responded = [&](const nlohmann::json& s) {
                return current_frame(s) != frame + 1 || has_instance(s, "button_choice_a") ||
                       s["chapter"]["dialogue"] != pressed["chapter"]["dialogue"];
            };
            g.run("step 9");
            EXPECT_FALSE(responded(g.state()))
                << w.screen << ": response of frame " << frame << " came early";
            g.run("step 1");
            const nlohmann::json response = g.state();
            EXPECT_TRUE(responded(response))
                << w.screen << ": no response ten steps after the press at frame " << frame;
            if (current_frame(response) != frame + 1) {
                EXPECT_EQ(current_frame(response), frame + 2)
                    << w.screen << ": response of frame " << frame << " moved too far";
            }
            w.shown[frame + 1] = response;
        } else if (has_instance(before, "button_confirm_look")) {
            // The same press shows the next frame's line.
            g.run("press button_confirm_look");
            w.shown[frame + 1] = g.state();
        } else {
            if (before_tap) before_tap(g, frame);
            g.run("tap");
            ++w.taps;
            // The leave frame's tap shows the next screen, kept in `left`.
            nlohmann::json after = g.state();
            if (after["screen"] == w.screen)
                w.shown[frame] = std::move(after);
            else
                w.left = std::move(after);
        }
    }
    ADD_FAILURE() << "the chapter never left " << w.screen;
    return w;
}

inline Walk walk_chapter(GameDriver& g, const std::string& answers, const FrameHook& before_tap) {
    return walk_chapter(g, answers, "Robin", before_tap);
}

// What a frame should show: its speaker key, and where given its backdrop,
// music and the table line with this index (by_code and say_if cases, in
// order) of the block in the tap or the timer handler.
struct Shows {
    int frame;
    std::string speaker;
    std::optional<int> backdrop = std::nullopt;
    std::optional<std::string> music = std::nullopt;
    std::optional<int> line_case = std::nullopt;
    bool timer = false;
};

// The raw text of one case of the first block for a frame in a handler.
inline std::string table_text(const Chapter& chapter, int frame, int line_case, bool timer) {
    for (const Block& b : (timer ? chapter.timer : chapter.tap).list)
        if (b.frame == frame && line_case < static_cast<int>(b.lines.size()))
            return b.lines[static_cast<std::size_t>(line_case)].text;
    ADD_FAILURE() << "no line case " << line_case << " at frame " << frame;
    return {};
}

inline void expect_shows(const Walk& w, const Chapter& chapter, const Shows& s,
                         const Store& store) {
    SCOPED_TRACE("frame " + std::to_string(s.frame));
    const nlohmann::json& st = w.at(s.frame);
    ASSERT_FALSE(st.is_null()) << "never shown";
    EXPECT_EQ(st["chapter"]["character"], s.speaker);
    if (s.backdrop) {
        EXPECT_EQ(st["backdrop"], *s.backdrop);
    }
    if (s.music) {
        EXPECT_EQ(st["music"], *s.music);
    }
    if (s.line_case) {
        EXPECT_EQ(st["chapter"]["dialogue"],
                  fill_line(table_text(chapter, s.frame, *s.line_case, s.timer), store, 0));
    }
}

// The saved section as the game wrote it.
inline double saved(const GameDriver& g, const std::string& key) {
    return SettingsFile::load(g.save_file()).get_number("save1", key, -999);
}
inline std::string saved_text(const GameDriver& g, const std::string& key) {
    return SettingsFile::load(g.save_file()).get_text("save1", key, "<missing>");
}

// Opens a chapter's screen as Continue would, with a code left over from
// before, and checks its card.
inline void open_chapter(GameDriver& g, const Chapter& chapter, const std::string& title,
                         const std::string& music) {
    store(g.engine()).temp_choice = 2;
    g.open_screen(chapter.screen_name());
    const nlohmann::json st = g.state();
    EXPECT_EQ(st["screen"], chapter.screen_name());
    EXPECT_EQ(current_frame(st), 0);
    EXPECT_EQ(st["store"]["temp_choice"], 0);
    EXPECT_EQ(st["store"]["current_chapter"], chapter.number);
    EXPECT_EQ(st["chapter"]["chapter_number"], chapter.card_text());
    EXPECT_EQ(st["chapter"]["chapter_title"], title);
    EXPECT_EQ(st["music"], music);
    EXPECT_TRUE(st["music_loops"].get<bool>());
}

// The speaker keys of frames from..to, in order.
inline std::vector<std::string> speakers(const Walk& w, int from, int to) {
    std::vector<std::string> keys;
    for (int f = from; f <= to; ++f) keys.push_back(w.speaker(f));
    return keys;
}

// The store without the story frame, the answer code and the captions.
inline nlohmann::json fields(const nlohmann::json& st) {
    nlohmann::json s = st["store"];
    for (const char* k : {"current_frame", "temp_choice", "choice_a", "choice_b", "choice_c"})
        s.erase(k);
    return s;
}

// Whether the line on the screen holds `part`.
inline bool has(const nlohmann::json& state, const std::string& part) {
    return state["chapter"]["dialogue"].get<std::string>().find(part) != std::string::npos;
}

// The line a frame's block showed.
inline std::string line_at(const Walk& w, int frame) {
    return w.line(frame);
}

// Taps on to `frame`, answering the choices on the way with `answers`.
inline void reach(GameDriver& g, int frame, const std::string& answers = "") {
    std::size_t next = 0;
    for (int guard = 0; guard < 400 && current_frame(g.state()) != frame; ++guard) {
        if (has_instance(g.state(), "button_choice_a") && next < answers.size())
            g.run(std::string("press button_choice_") + answers[next++] + "\nstep 10");
        else
            g.run("tap");
    }
    ASSERT_EQ(current_frame(g.state()), frame);
}

// The end frame: the empty line over backdrop 24, the save naming the next
// chapter and the ad.
inline void expect_end_frame(const Walk& w, const GameDriver& g, int end, int next_chapter) {
    SCOPED_TRACE("end frame " + std::to_string(end));
    const nlohmann::json& st = w.at(end);
    ASSERT_FALSE(st.is_null());
    EXPECT_EQ(st["chapter"]["character"], "story");
    EXPECT_EQ(st["chapter"]["dialogue"], "");
    EXPECT_EQ(st["backdrop"], 24);
    EXPECT_EQ(st["store"]["current_chapter"], next_chapter);
    EXPECT_TRUE(st["ads"]["covering"].get<bool>()) << "no ad over the end frame";
    EXPECT_EQ(saved(g, "current_chapter"), next_chapter);
    EXPECT_EQ(w.left["screen"], fmt::format("myroom_chapter_{:02}", next_chapter));
}

// The chapter card as the create handler left it.
inline void expect_card(const Walk& w, const std::string& number, const std::string& title,
                        const std::string& music) {
    EXPECT_EQ(w.card["chapter"]["chapter_number"], number);
    EXPECT_EQ(w.card["chapter"]["chapter_title"], title);
    EXPECT_EQ(w.card["music"], music);
    EXPECT_TRUE(w.card["music_loops"].get<bool>());
    EXPECT_EQ(w.card["store"]["current_frame"], 0);
    EXPECT_EQ(w.card["store"]["temp_choice"], 0);
}

// The store's stats and relationship values: `fields` without the notice text.
inline nlohmann::json stats(const nlohmann::json& st) {
    nlohmann::json s = fields(st);
    s.erase("notification_message");
    return s;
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

}  // namespace bw::test
