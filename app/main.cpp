// Brindlewood: command line and start-up.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/game.h"
#include "platform/art.h"
#include "platform/automation.h"
#include "platform/engine.h"
#include "platform/paths.h"
#include "platform/window.h"

namespace {

// The shipped game has every picture; a missing one is an error, not a blank.
bool art_complete(const bw::Engine& engine) {
    const std::vector<std::string> problems = bw::check_art(engine.assets());
    constexpr std::size_t kShown = 8;
    for (std::size_t i = 0; i < problems.size() && i < kShown; ++i)
        std::fprintf(stderr, "brindlewood: %s\n", problems[i].c_str());
    if (problems.size() > kShown)
        std::fprintf(stderr, "brindlewood: ... and %zu more art files\n", problems.size() - kShown);
    return problems.empty();
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Brindlewood: a college story in 43 chapters."};
    bool headless = false;
    std::string script, save_dir, assets_dir;
    std::uint64_t seed = bw::kDefaultSeed;
    app.add_flag("--headless", headless, "Run without a window or sound, driven by --script");
    app.add_option("--script", script,
                   "Automation script for --headless (FILE, or - for standard input)");
    app.add_option("--save-dir", save_dir, "Folder of savegame.ini (default: the per-user folder)");
    app.add_option("--seed", seed, "Seed of the random source (default: a fixed seed)");
    app.add_option("--assets", assets_dir,
                   "Folder of PNG art and sound files that replace the shipped ones");
    CLI11_PARSE(app, argc, argv);

    if (headless && script.empty()) {
        std::fprintf(stderr,
                     "brindlewood: --headless needs --script FILE (or - for standard input)\n");
        return 2;
    }
    if (!headless && !script.empty()) {
        std::fprintf(stderr, "brindlewood: --script only works together with --headless\n");
        return 2;
    }

    if (!headless && !bw::display_available()) {
        std::fprintf(
            stderr,
            "brindlewood: no display available; use --headless --script FILE to run without one\n");
        return 1;
    }

    const std::string base = bw::executable_dir();
    bw::EngineOptions options;
    options.headless = headless;
    options.open_audio = !headless;
    options.seed = seed;
    options.fonts_dir = base + "/fonts";
    options.config_path = base + "/config/settings.ini";
    options.assets_dir = base + "/assets";
    options.replacement_dir = assets_dir;
    if (!assets_dir.empty() && !std::filesystem::is_directory(assets_dir)) {
        std::fprintf(stderr, "brindlewood: assets folder %s does not exist\n", assets_dir.c_str());
        return 2;
    }
    if (save_dir.empty()) {
        save_dir = bw::user_save_dir();
        if (save_dir.empty()) save_dir = ".";
    } else {
        std::error_code ec;
        std::filesystem::create_directories(save_dir, ec);
        if (!std::filesystem::is_directory(save_dir)) {
            std::fprintf(stderr, "brindlewood: cannot use save folder %s\n", save_dir.c_str());
            return 2;
        }
    }
    options.save_dir = save_dir;

    std::ifstream file;
    if (headless && script != "-") {
        file.open(script);
        if (!file) {
            std::fprintf(stderr, "brindlewood: cannot read script %s\n", script.c_str());
            return 2;
        }
    }

    try {
        bw::Engine engine(options);
        bw::install_game(engine);
        if (!art_complete(engine)) return 1;
        if (!headless) {
            engine.start();
            return bw::run_window(engine);
        }
        bw::Automation automation(engine);
        bw::add_game_state(automation);
        engine.start();
        std::istream& in = script == "-" ? std::cin : static_cast<std::istream&>(file);
        return automation.run(in, script == "-" ? "-" : script, std::cout, std::cerr);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "brindlewood: %s\n", e.what());
        return 1;
    }
}
