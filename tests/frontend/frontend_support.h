#pragma once
// Small helpers for the front-end tests: a save file written before the menu
// opens, and looks into the state line and the last built frame.
#include <algorithm>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "platform/draw_list.h"
#include "platform/engine.h"
#include "platform/settings_file.h"
#include "tests/support/automation_harness.h"

namespace bw::test {

struct SaveValues {
    std::initializer_list<std::pair<const char*, double>> numbers;
    const char* player_name = nullptr;
};

// A save file holding only the given keys of section "save1".
inline std::string write_save(SaveValues values, std::string dir = fresh_dir()) {
    SettingsFile file;
    if (values.player_name) file.set_text("save1", "player_name", values.player_name);
    for (const auto& [key, value] : values.numbers) file.set_number("save1", key, value);
    file.save(dir + "/savegame.ini");
    return dir;
}

inline bool has_instance(const nlohmann::json& state, const std::string& object) {
    const auto& list = state["instances"];
    return std::find(list.begin(), list.end(), object) != list.end();
}

inline std::vector<DrawSprite> drawn_sprites(const Engine& engine, const std::string& sprite) {
    std::vector<DrawSprite> out;
    for (const DrawItem& item : engine.frame().items())
        if (auto* s = std::get_if<DrawSprite>(&item); s && s->sprite == sprite) out.push_back(*s);
    return out;
}

inline std::vector<DrawText> drawn_texts(const Engine& engine) {
    std::vector<DrawText> out;
    for (const DrawItem& item : engine.frame().items())
        if (auto* t = std::get_if<DrawText>(&item)) out.push_back(*t);
    return out;
}

// The texts drawn with exactly this content.
inline std::vector<DrawText> drawn_texts(const Engine& engine, const std::string& text) {
    std::vector<DrawText> out;
    for (const DrawText& t : drawn_texts(engine))
        if (t.text == text) out.push_back(t);
    return out;
}

}  // namespace bw::test
