#pragma once
// `store`: the one persistent instance that holds every value that outlives a
// screen. Other objects read and write its fields directly by name.
#include <string>
#include <string_view>

#include "platform/instance.h"

namespace bw {

class Engine;

// The notice shown when a save could not be written.
inline constexpr const char* kSaveFailedNotice = "Could not save the game";

class Store : public Instance {
public:
    Store() : Instance("store") { persistent = true; }

    // Not saved.
    double current_frame = 0;
    std::string choice_a, choice_b, choice_c;
    std::string notification_message;
    bool save_failed = false;  // the last save_game could not write the file
    double temp_choice = 0;
    double master_volume = 1;

    // The sixteen relationship values.
    double sophia_friend = 0, sophia_love = 0;
    double chris_friend = 0, chris_love = 0;
    double chandra_friend = 0, chandra_love = 0;
    double isaac_friend = 0, isaac_love = 0;
    double alyssa_friend = 0, alyssa_love = 0;
    double anna_friend = 0, anna_love = 0;
    double lily_friend = 0, lily_love = 0;
    double jacob_friend = 0, jacob_love = 0;

    std::string player_name = "Player";
    double player_look = 0;
    double followers = 37;
    double fitness = 1, brains = 1, popularity = 1;
    double gpa = 3.5;
    std::string dating = "Single";
    double current_chapter = 1;

    // The game-start handler: every field to its start value, in order.
    void game_start(Engine& engine);
    void on_key(Engine& engine, std::string_view key) override;
};

// The running game's store. It exists from the game-start handler on.
Store& store(Engine& engine);
const Store& store(const Engine& engine);

// Backspace on a desktop, the back key on a phone: the two are one key to the game.
inline bool is_back_key(std::string_view key) {
    return key == "backspace" || key == "ac back";
}

// Pointers to fields, for data tables that name the field a change touches.
using NumberField = double Store::*;
using TextField = std::string Store::*;

// A numeric field by its name ("chris_friend"), or nullptr.
NumberField number_field(std::string_view name);
// The name of a numeric field, for messages and the automation state.
std::string_view field_name(NumberField field);

// Installs `store` into an engine: its game-start handler and the setting of
// the ad-unit identifier.
void install_store(Engine& engine);

}  // namespace bw
