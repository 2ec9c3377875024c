/*
 * Runs a headless game inside the test process and turns script text, taps and presses into engine
 * steps. The constructor sets up the engine, installs the game, attaches the automation layer and
 * starts the engine, in that order. Scripts and state queries then go through the automation
 * layer, while the screen and frame helpers drive the same engine directly, so a test can mix
 * both. run_binary instead starts the built program as a child process and exchanges text with it
 * through files in a fresh folder.
 */
#include "tests/support/automation_harness.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/game.h"
#include "platform/automation.h"
#include "platform/engine.h"

namespace bw::test {

namespace {

// Every folder a test process makes lives under one folder of its own, which
// goes away when the process ends, so runs leave nothing behind.
class TestFolders {
public:
    // The process id keeps test processes that run side by side apart: process 4321 works under
    // "brindlewood-test-4321".
    TestFolders()
        : root_(std::filesystem::temp_directory_path() /
                ("brindlewood-test-" + std::to_string(::getpid()))) {}
    ~TestFolders() {
        std::error_code ec;
        // The error_code form reports failure without throwing, since an exception leaving a
        // destructor would end the process.
        std::filesystem::remove_all(root_, ec);
    }
    std::filesystem::path next() { return root_ / std::to_string(counter_++); }

private:
    std::filesystem::path root_;
    std::atomic<int> counter_{0};
};

}  // namespace

std::string fresh_dir() {
    // Built on the first call and destroyed at normal process exit, which is when the folders are
    // removed.
    static TestFolders folders;
    auto dir = folders.next();
    // A process that ended abnormally may have left a folder under the same id, so it is cleared
    // before use.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

GameDriver::GameDriver(DriverOptions options)
    : save_dir_(options.save_dir.empty() ? fresh_dir() : options.save_dir) {
    EngineOptions eo;
    eo.headless = true;
    eo.save_dir = save_dir_;
    eo.fonts_dir = BRINDLEWOOD_BUILD_DIR "/fonts";
    eo.config_path = BRINDLEWOOD_BUILD_DIR "/config/settings.ini";
    eo.assets_dir = BRINDLEWOOD_SOURCE_DIR "/assets";
    // A seed of 0 leaves the engine's default in place, so 0 itself cannot be requested as a seed.
    if (options.seed) eo.seed = options.seed;
    engine_ = std::make_unique<Engine>(eo);
    // Zero is passed on as a real setting; only a negative value keeps the shipped one.
    if (options.ad_steps >= 0) engine_->ads().set_show_steps(options.ad_steps);
    install_game(*engine_);
    automation_ = std::make_unique<Automation>(*engine_);
    add_game_state(*automation_);
    engine_->start();
}

// Defined here because the header only forward-declares Engine and Automation, and unique_ptr
// needs the complete types to delete them.
GameDriver::~GameDriver() = default;

Engine& GameDriver::engine() {
    return *engine_;
}
bool GameDriver::ended() const {
    return engine_->ended();
}

// Stops at the first failing line and returns it with its error; the lines before it have already
// taken effect. A game that ends partway through is no error: the remaining lines are skipped.
std::string GameDriver::try_run(const std::string& script) {
    std::istringstream in(script);
    std::string line;
    std::ostringstream out;
    while (std::getline(in, line)) {
        std::string error;
        auto r = automation_->execute(line, out, error);
        if (r == Automation::Result::error) return line + ": " + error;
        if (r == Automation::Result::ended) break;
    }
    return "";
}

bool GameDriver::run(const std::string& script) {
    std::string error = try_run(script);
    if (!error.empty()) ADD_FAILURE() << "script failed: " << error;
    return error.empty();
}

nlohmann::json GameDriver::state() {
    return automation_->state();
}

void GameDriver::open_screen(const std::string& name) {
    engine_->goto_screen(name);
    engine_->run_step();
}

// One round sends at most one input and then runs eleven steps, so max_taps counts rounds. Ads are
// waited out first because they swallow taps.
bool GameDriver::tap_until_screen(const std::string& screen, int max_taps) {
    for (int i = 0; i < max_taps && !engine_->ended(); ++i) {
        if (engine_->screen() == screen) return true;
        while (engine_->ads().covering()) engine_->run_step();
        if (engine_->prompt().is_open()) engine_->prompt().ok();
        // Answer with the first button, so the story moves on.
        if (Instance* b = engine_->find("button_confirm_look"))
            engine_->queue_press_on(*b);
        else if (Instance* a = engine_->find("button_choice_a"))
            engine_->queue_press_on(*a);
        else
            engine_->queue_tap();
        engine_->run_step();
        // Give a response timer the chance to run before the next tap.
        for (int k = 0; k < 10; ++k) engine_->run_step();
    }
    // The last round may have reached the screen after the loop's own check.
    if (engine_->screen() == screen) return true;
    ADD_FAILURE() << "never reached screen " << screen << " (on " << engine_->screen() << ")";
    return false;
}

// Unlike tap_until_screen, this presses no answer and confirms no prompt. It looks for the exact
// frame, so the target must not already be behind the story.
bool GameDriver::tap_until_frame(int frame, int max_taps) {
    for (int i = 0; i < max_taps; ++i) {
        auto s = state();
        if (s["store"]["current_frame"] == frame) return true;
        while (engine_->ads().covering()) engine_->run_step();
        engine_->queue_tap();
        engine_->run_step();
    }
    ADD_FAILURE() << "never reached frame " << frame;
    return false;
}

int run_binary(const std::string& args, const std::string& script, std::string& out,
               std::string& err) {
    std::string dir = fresh_dir();
    std::string in_path = dir + "/script.txt", out_path = dir + "/out.txt",
                err_path = dir + "/err.txt";
    // The temporary stream closes at the end of this statement, so the script is fully written
    // before the command reads it.
    std::ofstream(in_path) << script;
    std::string cmd = std::string("'") + BRINDLEWOOD_BINARY + "' " + args + " < '" + in_path +
                      "' > '" + out_path + "' 2> '" + err_path + "'";
    int status = std::system(cmd.c_str());
    auto slurp = [](const std::string& p) {
        std::ifstream f(p);
        std::stringstream ss;
        ss << f.rdbuf();
        return ss.str();
    };
    out = slurp(out_path);
    err = slurp(err_path);
    // system() returns an encoded wait status: on Linux an exit code of 3 arrives as 768 and is
    // unpacked to 3 here.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace bw::test
