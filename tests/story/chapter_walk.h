#pragma once
// Plays a chapter through the automation interface the way a player would and
// keeps what every frame showed, so a test can check the frames that matter
// from one table of expectations instead of a long hand-written script.
#include <fmt/format.h>
#include <gtest/gtest.h>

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
    std::map<int, nlohmann::json> shown;  // the state right after each frame's block ran
    nlohmann::json left;                  // the state on the next screen
    int taps = 0;

    const nlohmann::json& at(int frame) const {
        static const nlohmann::json none;
        auto it = shown.find(frame);
        return it == shown.end() ? none : it->second;
    }
    // The sound effects that a frame's block started, in order.
    std::vector<std::string> sounds_at(int frame) const {
        return at(frame).value("sounds", std::vector<std::string>{});
    }
};

// Taps through the running chapter until its screen changes. At each choice it
// presses the next button of `answers` ("b", "ca", ...) and waits out the
// response timer; the look chooser is confirmed as it stands and the name
// prompt gets `name`. Fails the test if it runs out of answers or never leaves.
inline Walk walk_chapter(GameDriver& g, const std::string& answers,
                         const std::string& name = "Robin") {
    Walk w;
    std::size_t next = 0;
    const std::string start = g.state()["screen"];
    for (int guard = 0; guard < 2000; ++guard) {
        const nlohmann::json before = g.state();
        if (before["screen"] != start) {
            if (w.left.is_null()) w.left = before;
            EXPECT_EQ(next, answers.size()) << "answers left over";
            return w;
        }
        const int frame = current_frame(before);
        if (!before["prompt"].is_null()) {
            g.run("type " + name);
            // The prompt's answer fills the line of the frame that opened it.
            w.shown[frame - 1] = g.state();
        } else if (before["ads"]["covering"].get<bool>()) {
            g.run("step 1");
        } else if (has_instance(before, "button_choice_a")) {
            if (next >= answers.size()) {
                ADD_FAILURE() << "no answer left for the choice at frame " << frame;
                return w;
            }
            g.run(std::string("press button_choice_") + answers[next++]);
            g.run("step 10");
            w.shown[frame + 1] = g.state();
        } else if (has_instance(before, "button_confirm_look")) {
            // The same press shows the next frame's line.
            g.run("press button_confirm_look");
            w.shown[frame + 1] = g.state();
        } else {
            g.run("tap");
            ++w.taps;
            // The leave frame's tap shows the next screen, kept in `left`.
            nlohmann::json after = g.state();
            if (after["screen"] == start)
                w.shown[frame] = std::move(after);
            else
                w.left = std::move(after);
        }
    }
    ADD_FAILURE() << "the chapter never left " << start;
    return w;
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

// The end frame: the empty line over backdrop 24, the save naming the next
// chapter and the ad.
// The speaker keys of frames from..to, in order.
inline std::vector<std::string> speakers(const Walk& w, int from, int to) {
    std::vector<std::string> keys;
    for (int f = from; f <= to; ++f) keys.push_back(w.at(f)["chapter"]["character"]);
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
    return w.at(frame)["chapter"]["dialogue"];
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

}  // namespace bw::test
