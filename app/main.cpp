// Brindlewood: command line and start-up.
#include <CLI/CLI.hpp>
#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "app/game.h"
#include "platform/art.h"
#include "platform/automation.h"
#include "platform/engine.h"
#include "platform/folder_lock.h"
#include "platform/paths.h"
#include "platform/settings_file.h"
#include "platform/window.h"
#include "runtime/scripts.h"

namespace {

// Every refused command line ends the same way: one line, status 2.
int refuse(const std::string& why) {
    std::fprintf(stderr, "brindlewood: %s\n", why.c_str());
    return 2;
}

// Our own words for the parser's complaints.
std::string describe(const CLI::ParseError& e, const CLI::App& app) {
    const std::string what = e.what();
    if (dynamic_cast<const CLI::ExtrasError*>(&e)) {
        const auto extras = app.remaining();
        return "unknown argument " + (extras.empty() ? what : extras.front()) + " (see --help)";
    }
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&e)) {
        const std::string option = what.substr(0, what.find(':'));
        if (what.find("missing") != std::string::npos) return option + " needs a value";
        return option + " may be given only once";
    }
    if (dynamic_cast<const CLI::ConversionError*>(&e)) {
        // "Could not convert: --headless = maybe"
        const auto colon = what.find(": ");
        const auto equals = what.find(" = ");
        if (colon != std::string::npos && equals != std::string::npos && equals > colon) {
            return "cannot read '" + what.substr(equals + 3) + "' as the value of " +
                   what.substr(colon + 2, equals - colon - 2);
        }
    }
    std::string line = what;
    for (char& c : line)
        if (c == '\n') c = ' ';
    return line + " (see --help)";
}

// CLI11 takes whatever follows an option as its value, another of our options too: `--seed
// --save-dir DIR` would seed with "--save-dir" and then call DIR unknown. An option that is
// followed by one of ours has no value; this names it.
std::optional<std::string> option_without_value(const CLI::App& app, int argc, char** argv) {
    const auto option_named = [&](std::string_view arg) -> const CLI::Option* {
        if (!arg.starts_with('-')) return nullptr;
        const std::string_view name = arg.substr(0, arg.find('='));
        for (const CLI::Option* option : app.get_options()) {
            for (const std::string& l : option->get_lnames())
                if (name == "--" + l) return option;
            for (const std::string& s : option->get_snames())
                if (name == "-" + s) return option;
        }
        return nullptr;
    };
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--") break;
        const CLI::Option* option = option_named(arg);
        if (!option || option->get_items_expected_min() == 0 || arg.find('=') != arg.npos) continue;
        if (option_named(argv[i + 1])) return std::string(arg);
        ++i;  // its value
    }
    return std::nullopt;
}

// A decimal whole number from 0 to 2^64-1, written without sign or leading zeros: anything else
// would quietly pick some other seed.
std::optional<std::uint64_t> parse_seed(std::string_view text) {
    if (text.empty() || (text.size() > 1 && text.front() == '0')) return std::nullopt;
    if (text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The shipped game has every picture; a missing one is an error, not a blank.
bool art_complete(bw::Engine& engine) {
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
    // A write past the file-size limit must fail like any other write (the save reports it)
    // instead of ending the game.
    std::signal(SIGXFSZ, SIG_IGN);

    CLI::App app{"Brindlewood: a college story in 43 chapters."};
    bool headless = false;
    std::string script, save_dir, assets_dir, seed_text;
    app.add_flag("--headless", headless, "Run without a window or sound, driven by --script");
    app.add_option("--script", script,
                   "Automation script for --headless (FILE, or - for standard input)");
    CLI::Option* save_dir_option = app.add_option(
        "--save-dir", save_dir, "Folder of savegame.ini (default: the per-user folder)");
    CLI::Option* seed_option = app.add_option(
        "--seed", seed_text, "Seed of the random source, a decimal whole number (default: fixed)");
    app.add_option("--assets", assets_dir,
                   "Folder of PNG art and sound files that replace the shipped ones");
    if (const auto option = option_without_value(app, argc, argv)) {
        return refuse(*option + " needs a value");
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& e) {
        return app.exit(e);  // --help
    } catch (const CLI::ParseError& e) {
        return refuse(describe(e, app));
    }

    std::uint64_t seed = bw::kDefaultSeed;
    if (seed_option->count() > 0) {
        const auto parsed = parse_seed(seed_text);
        if (!parsed) {
            return refuse(
                "--seed needs a decimal whole number from 0 to 18446744073709551615, not '" +
                seed_text + "'");
        }
        seed = *parsed;
    }

    // Empty would mean the player's own save folder: a script meant for a test folder would
    // play on the real save.
    if (save_dir_option->count() > 0 && save_dir.empty()) {
        return refuse("--save-dir needs a folder name, not an empty one");
    }

    if (headless && script.empty()) {
        return refuse("--headless needs --script FILE (or - for standard input)");
    }
    if (!headless && !script.empty()) {
        return refuse("--script only works together with --headless");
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
        return refuse("assets folder " + assets_dir + " does not exist");
    }
    if (save_dir.empty()) {
        const bw::SaveDir user = bw::user_save_dir();
        save_dir = user.dir;
        if (save_dir.empty()) {
            // The game still runs and saves; the player is told where.
            save_dir = ".";
            std::error_code ec;
            const std::string here = std::filesystem::current_path(ec).string();
            std::fprintf(stderr, "brindlewood: %s; saving in the current folder %s instead\n",
                         user.problem.c_str(), ec ? "." : here.c_str());
        }
    } else {
        std::error_code ec;
        std::filesystem::create_directories(save_dir, ec);
        if (!std::filesystem::is_directory(save_dir)) {
            return refuse("cannot use save folder " + save_dir);
        }
    }
    options.save_dir = save_dir;

    std::ifstream file;
    if (headless && script != "-") {
        // A folder opens fine and then fails every read.
        std::error_code ec;
        if (std::filesystem::is_directory(script, ec)) {
            return refuse("cannot read script " + script + ": it is a folder");
        }
        file.open(script);
        if (!file) return refuse("cannot read script " + script);
    }
    // Checked last, so that a bad command line is always refused as one.
    if (!headless && !bw::display_available()) {
        std::fprintf(
            stderr,
            "brindlewood: no display available; use --headless --script FILE to run without one\n");
        return 1;
    }

    try {
        bw::Engine engine(options);
        // One game per save folder: a second one would overwrite the first one's progress.
        bw::FolderLock lock;
        std::string lock_error;
        const bw::FolderLock::Outcome held = lock.take(save_dir, lock_error);
        if (held == bw::FolderLock::Outcome::busy) {
            std::fprintf(stderr,
                         "brindlewood: another game is already running on the save folder %s; "
                         "close it first, or give this one its own --save-dir\n",
                         save_dir.c_str());
            return 1;
        }
        // A kill during an earlier save can leave its temporary file behind; while the folder is
        // held, none can be another game's save in progress.
        bw::SettingsFile::remove_leftovers(
            engine.save_path(bw::kSaveFile),
            held == bw::FolderLock::Outcome::held ? 0 : bw::SettingsFile::kLeftoverAge);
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
        const int status = automation.run(in, script, std::cout, std::cerr);
        // A failing read looks like the end of the script to getline; it is not one.
        if (status == 0 && in.bad() && !engine.ended()) {
            return refuse("cannot read script " + script);
        }
        return status;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "brindlewood: %s\n", e.what());
        return 1;
    }
}
