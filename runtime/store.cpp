/*
 * Gives the store its start values, its key handling and a two-way lookup between numeric fields
 * and their names. install_store only registers a handler; at game start that handler creates the
 * Store and then fills it through game_start, after which store() can find it by its instance
 * name. number_field and field_name search the same table, so a name found in data leads to a
 * field and the field leads back to that name.
 */
#include "runtime/store.h"

#include <array>
#include <cctype>

#include "platform/engine.h"
#include "runtime/scripts.h"

namespace bw {

namespace {

// The built-in ad unit, used when the settings file has none (or a malformed one).
constexpr const char* kDefaultAdUnit = "3f9a1c7e5b2d4e6f8a0b1c2d3e4f5a6b";

bool is_ad_unit(const std::string& id) {
    if (id.size() != 32) return false;
    // isdigit is undefined for negative values other than EOF, which a plain char can hold, hence
    // the cast. Capital A to F are refused.
    for (char c : id)
        if (!std::isdigit(static_cast<unsigned char>(c)) && (c < 'a' || c > 'f')) return false;
    return true;
}

struct NamedField {
    std::string_view name;
    NumberField field;
};

// A number added to Store can be looked up by name only once it has a row here. The array takes
// its size from the rows.
constexpr std::array kNumberFields = {
    NamedField{"current_frame", &Store::current_frame},
    NamedField{"temp_choice", &Store::temp_choice},
    NamedField{"master_volume", &Store::master_volume},
    NamedField{"sophia_friend", &Store::sophia_friend},
    NamedField{"sophia_love", &Store::sophia_love},
    NamedField{"chris_friend", &Store::chris_friend},
    NamedField{"chris_love", &Store::chris_love},
    NamedField{"chandra_friend", &Store::chandra_friend},
    NamedField{"chandra_love", &Store::chandra_love},
    NamedField{"isaac_friend", &Store::isaac_friend},
    NamedField{"isaac_love", &Store::isaac_love},
    NamedField{"alyssa_friend", &Store::alyssa_friend},
    NamedField{"alyssa_love", &Store::alyssa_love},
    NamedField{"anna_friend", &Store::anna_friend},
    NamedField{"anna_love", &Store::anna_love},
    NamedField{"lily_friend", &Store::lily_friend},
    NamedField{"lily_love", &Store::lily_love},
    NamedField{"jacob_friend", &Store::jacob_friend},
    NamedField{"jacob_love", &Store::jacob_love},
    NamedField{"player_look", &Store::player_look},
    NamedField{"followers", &Store::followers},
    NamedField{"fitness", &Store::fitness},
    NamedField{"brains", &Store::brains},
    NamedField{"popularity", &Store::popularity},
    NamedField{"gpa", &Store::gpa},
    NamedField{"current_chapter", &Store::current_chapter},
};

}  // namespace

void Store::game_start(Engine& engine) {
    std::string unit = engine.config().get_text("ads", "unit_id", kDefaultAdUnit);
    engine.ads().initialise(is_ad_unit(unit) ? unit : kDefaultAdUnit);

    current_frame = 0;
    choice_a.clear();
    choice_b.clear();
    choice_c.clear();
    notification_message.clear();
    temp_choice = 0;
    master_volume = 1;

    sophia_friend = sophia_love = 0;
    chris_friend = chris_love = 0;
    chandra_friend = chandra_love = 0;
    isaac_friend = isaac_love = 0;
    alyssa_friend = alyssa_love = 0;
    anna_friend = anna_love = 0;
    lily_friend = lily_love = 0;
    jacob_friend = jacob_love = 0;

    // store_reset repeats these values for a new game, except dating, and the member initialisers
    // in store.h hold them too, so a changed start value belongs in all three places.
    player_name = "Player";
    player_look = 0;
    followers = 37;
    fitness = 1;
    brains = 1;
    popularity = 1;
    gpa = 3.5;
    dating = "Single";
    current_chapter = 1;
}

// z and x move the chapter by one and save at once, without the ad that end_chapter shows. c
// changes the look in memory only; it reaches the file with the next save_game.
void Store::on_key(Engine& engine, std::string_view key) {
    if (key == "z") {
        current_chapter -= 1;
        save_game(engine);
    } else if (key == "x") {
        current_chapter += 1;
        save_game(engine);
    } else if (key == "c") {
        player_look = 0;
    } else if (key == "escape") {
        engine.end_game();
    } else if (is_back_key(key)) {
        engine.restart_game();
    }
}

// Dereferences the result untested, so the store must already exist. Code that may run earlier
// calls find_as itself and checks for null, as add_runtime_state does.
Store& store(Engine& engine) {
    return *engine.find_as<Store>("store");
}
const Store& store(const Engine& engine) {
    return *engine.find_as<Store>("store");
}

NumberField number_field(std::string_view name) {
    for (const auto& f : kNumberFields)
        if (f.name == name) return f.field;
    return nullptr;
}

// The result is empty for nullptr or for a field without a row. Otherwise it views a string
// literal, so it stays valid for the whole run.
std::string_view field_name(NumberField field) {
    for (const auto& f : kNumberFields)
        if (f.field == field) return f.name;
    return {};
}

void install_store(Engine& engine) {
    engine.add_game_start([](Engine& e) {
        Store& s = e.create<Store>();
        s.game_start(e);
    });
}

}  // namespace bw
