// save_game, load_game and store_reset: the one save slot.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <variant>

#include "platform/engine.h"
#include "platform/settings_file.h"
#include "runtime/scripts.h"
#include "runtime/store.h"

namespace bw {

namespace {

struct SavedKey {
    const char* name;
    std::variant<TextField, NumberField> field;
};

// The 25 keys of section "save1", in the order they are written and read.
const SavedKey kSavedKeys[] = {
    {"player_name", &Store::player_name},
    {"player_look", &Store::player_look},
    {"dating", &Store::dating},
    {"followers", &Store::followers},
    {"fitness", &Store::fitness},
    {"brains", &Store::brains},
    {"popularity", &Store::popularity},
    {"gpa", &Store::gpa},
    {"current_chapter", &Store::current_chapter},
    {"sophia_friend", &Store::sophia_friend},
    {"sophia_love", &Store::sophia_love},
    {"chris_friend", &Store::chris_friend},
    {"chris_love", &Store::chris_love},
    {"chandra_friend", &Store::chandra_friend},
    {"chandra_love", &Store::chandra_love},
    {"isaac_friend", &Store::isaac_friend},
    {"isaac_love", &Store::isaac_love},
    {"alyssa_friend", &Store::alyssa_friend},
    {"alyssa_love", &Store::alyssa_love},
    {"anna_friend", &Store::anna_friend},
    {"anna_love", &Store::anna_love},
    {"lily_friend", &Store::lily_friend},
    {"lily_love", &Store::lily_love},
    {"jacob_friend", &Store::jacob_friend},
    {"jacob_love", &Store::jacob_love},
};

// What a save holds is kept to what the game can write and read back. The reader takes files of at
// most 1 MiB and an escaped byte takes four, so texts are cut well short of that (the name prompt
// keeps 24 characters); numbers stay far from where a few gains would make them infinite.
constexpr std::size_t kMaxSavedText = 4096;  // bytes
constexpr double kMaxSavedNumber = 1e9;

// Cut before the character that would cross the limit, never inside it.
std::string bounded_text(std::string text) {
    if (text.size() <= kMaxSavedText) return text;
    std::size_t cut = kMaxSavedText;
    for (int back = 0;
         back < 3 && cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80; ++back)
        --cut;
    text.resize(cut);
    return text;
}

// NaN cannot come from a file (the reader refuses it); should a sum ever make one, 0 still loads.
double bounded_number(double value) {
    if (std::isnan(value)) return 0;
    return std::clamp(value, -kMaxSavedNumber, kMaxSavedNumber);
}

}  // namespace

void save_game(Engine& engine) {
    const Store& s = store(engine);
    SettingsFile file;
    for (const auto& key : kSavedKeys) {
        if (auto* text = std::get_if<TextField>(&key.field))
            file.set_text(kSaveSection, key.name, bounded_text(s.*(*text)));
        else
            file.set_number(kSaveSection, key.name,
                            bounded_number(s.*std::get<NumberField>(key.field)));
    }
    // A failed write leaves the previous save whole and the game goes on, but the player is told:
    // the next load would otherwise bring back older progress without a word.
    const std::string path = engine.save_path(kSaveFile);
    int error = 0;
    const bool saved = file.save(path, &error);
    store(engine).save_failed = !saved;
    if (!saved) {
        std::fprintf(stderr, "brindlewood: could not save the game to %s: %s\n", path.c_str(),
                     std::strerror(error));
        show_own_notice(engine, kSaveFailedNotice);
    }
}

void load_game(Engine& engine) {
    Store& s = store(engine);
    SettingsFile file = SettingsFile::load(engine.save_path(kSaveFile));
    for (const auto& key : kSavedKeys) {
        if (auto* text = std::get_if<TextField>(&key.field)) {
            s.*(*text) = bounded_text(file.get_text(kSaveSection, key.name, s.*(*text)));
        } else {
            NumberField f = std::get<NumberField>(key.field);
            s.*f = bounded_number(file.get_number(kSaveSection, key.name, s.*f));
        }
    }
}

void store_reset(Store& s) {
    s.sophia_friend = s.sophia_love = 0;
    s.chris_friend = s.chris_love = 0;
    s.chandra_friend = s.chandra_love = 0;
    s.isaac_friend = s.isaac_love = 0;
    s.alyssa_friend = s.alyssa_love = 0;
    s.anna_friend = s.anna_love = 0;
    s.lily_friend = s.lily_love = 0;
    s.jacob_friend = s.jacob_love = 0;
    s.player_name = "Player";
    s.player_look = 0;
    s.followers = 37;
    s.fitness = 1;
    s.brains = 1;
    s.popularity = 1;
    s.gpa = 3.5;
    s.current_chapter = 1;
}

}  // namespace bw
