#pragma once
// Drives the real game, headless and in-process, through the automation
// commands (the same ones `brindlewood --headless --script` reads).
//
//   GameDriver game;              // fresh save folder, default seed
//   game.run("tap");              // any script command; fails the test on error
//   auto s = game.state();        // the state line as JSON
//   game.tap_until_screen("myroom_chapter_03");
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace bw {
class Engine;
class Automation;
}  // namespace bw

namespace bw::test {

// A fresh, empty folder under the system's temporary folder.
std::string fresh_dir();

struct DriverOptions {
    std::string save_dir = {};  // empty: a fresh folder
    std::uint64_t seed = 0;     // 0: the game's default seed
    int ad_steps = -1;          // -1: the shipped setting
};

class GameDriver {
public:
    explicit GameDriver(DriverOptions options = {});
    ~GameDriver();

    // Runs one or more script lines; a failing command fails the test (ADD_FAILURE)
    // and returns false.
    bool run(const std::string& script);
    // The same, but returns the error text instead of failing ("" when fine).
    std::string try_run(const std::string& script);
    nlohmann::json state();
    bool ended() const;

    // Opens a screen directly, as the end of the step would.
    void open_screen(const std::string& name);
    // Taps (waiting out any ad card, answering every choice with its first
    // button, confirming the look and the name prompt) until the screen is
    // `screen`; fails after `max_taps`.
    bool tap_until_screen(const std::string& screen, int max_taps = 400);
    // Taps until store.current_frame equals `frame` on the running chapter.
    bool tap_until_frame(int frame, int max_taps = 400);

    const std::string& save_dir() const { return save_dir_; }
    std::string save_file() const { return save_dir_ + "/savegame.ini"; }
    Engine& engine();

private:
    std::string save_dir_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<Automation> automation_;
};

// Runs the game binary as a player would: `brindlewood ARGS` with the script
// on standard input. Returns the exit status; fills out and err.
int run_binary(const std::string& args, const std::string& script, std::string& out,
               std::string& err);

}  // namespace bw::test
