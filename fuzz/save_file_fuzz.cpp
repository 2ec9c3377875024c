// The save loader on any savegame.ini: loading never fails, and what was loaded survives a save
// and a second load unchanged (the second save writes the very same file).
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "app/game.h"
#include "platform/engine.h"
#include "runtime/scripts.h"
#include "runtime/store.h"

namespace {

// Keeps one engine and one save path for the whole process. Each input overwrites the save file
// and then goes through two rounds of game_start, load and save on the same store, and any
// mismatch aborts.
std::unique_ptr<bw::Engine> engine;
std::string save_path;

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // mkdtemp writes the final name into this buffer. It is static because the exit handler, which
    // captures nothing, still needs it.
    static std::string dir = "/tmp/brindlewood-fuzz-XXXXXX";
    if (::mkdtemp(dir.data()) == nullptr) std::abort();
    std::atexit([] {
        // The engine goes first, so it no longer exists when its save directory is removed.
        engine.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    });
    bw::EngineOptions options;
    options.headless = true;
    options.save_dir = dir;
    options.fonts_dir = BRINDLEWOOD_BUILD_DIR "/fonts";
    engine = std::make_unique<bw::Engine>(options);
    bw::install_game(*engine);
    engine->start();
    save_path = engine->save_path(bw::kSaveFile);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before load_game reads it.
    std::ofstream(save_path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    bw::Store& store = bw::store(*engine);
    store.game_start(*engine);
    bw::load_game(*engine);
    // Copies, because the second round changes the same store.
    const std::string name = store.player_name, dating = store.dating;
    bw::save_game(*engine);
    if (store.save_failed) std::abort();
    const std::string first = read_file(save_path);

    store.game_start(*engine);
    bw::load_game(*engine);
    if (store.player_name != name || store.dating != dating) std::abort();
    bw::save_game(*engine);
    if (read_file(save_path) != first) std::abort();
    return 0;
}
