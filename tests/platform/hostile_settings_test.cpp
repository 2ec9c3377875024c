// The game's settings file as a hostile user would edit it: the game starts, every value is
// bounded, only whole https links open, and the state line stays JSON.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/game.h"
#include "platform/automation.h"
#include "platform/engine.h"
#include "runtime/links.h"

namespace bw {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using namespace std::string_literals;

// The unit the game reports when its settings file supplies none. It must match the game's own
// default, so change the two together.
constexpr const char* kBuiltInUnit = "3f9a1c7e5b2d4e6f8a0b1c2d3e4f5a6b";

// Owns a fresh folder for one game and deletes it at the end, so no settings or saves carry over
// between cases.
struct TempDir {
    TempDir() {
        std::string templ = (fs::temp_directory_path() / "brindlewood-settings-XXXXXX").string();
        // mkdtemp() writes the chosen name over the X characters, so it needs the string's own
        // writable buffer. If it fails, the path stays empty.
        if (::mkdtemp(templ.data()) != nullptr) path = templ;
    }
    ~TempDir() {
        std::error_code ec;
        // The error_code form reports failure without throwing, which matters in a destructor.
        // remove_all() deletes a symbolic link itself and does not follow it, so the link to a
        // device is removed like any other entry.
        fs::remove_all(path, ec);
    }
    fs::path path;
};

// The real game, headless, started on the settings file that `make` puts at `path`.
class GameOnSettings {
public:
    explicit GameOnSettings(const std::function<void(const fs::path&)>& make) {
        const fs::path config = dir_.path / "settings.ini";
        // The file has to be in place before the engine is built with its path. A maker may also
        // create nothing, or something that is not a regular file.
        make(config);
        EngineOptions options;
        options.headless = true;
        // Saves go to the same temporary folder, so each game begins without progress from an
        // earlier one.
        options.save_dir = dir_.path.string();
        options.fonts_dir = BRINDLEWOOD_BUILD_DIR "/fonts";
        options.config_path = config.string();
        options.assets_dir = BRINDLEWOOD_SOURCE_DIR "/assets";
        engine_ = std::make_unique<Engine>(options);
        // The game is installed and its state added to the automation before start(), so the first
        // screen and the first state line already have everything they need.
        install_game(*engine_);
        automation_ = std::make_unique<Automation>(*engine_);
        add_game_state(*automation_);
        engine_->start();
    }
    Engine& engine() { return *engine_; }
    // Runs script lines; returns the state lines, parsed (a line that is not JSON fails).
    std::vector<json> run(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out, err;
        // A script that fails is reported with its error text, but the output gathered so far is
        // still parsed.
        EXPECT_EQ(automation_->run(in, "test", out, err), 0) << err.str();
        std::vector<json> states;
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);) {
            // With exceptions turned off, a bad line yields a discarded value. The check below
            // then fails and names the line, where a throw would end the test.
            states.push_back(json::parse(line, nullptr, false));
            EXPECT_FALSE(states.back().is_discarded()) << line;
        }
        return states;
    }

private:
    // Declared first so that it is destroyed last: the automation goes before the engine it refers
    // to, and the folder is deleted only after both.
    TempDir dir_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<Automation> automation_;
};

// The text is copied into the returned function, which may run long after the argument is gone.
// Binary mode writes the bytes unchanged, zero bytes included, and the temporary stream closes the
// file before the game reads it.
auto file_with(const std::string& text) {
    return [text](const fs::path& p) { std::ofstream(p, std::ios::binary) << text; };
}

TEST(HostileSettingsFile, TheGameStartsOnTheBuiltInValuesWhenTheFileIsNoFile) {
    // Opening a FIFO to read can wait forever for a writer, and /dev/zero never ends, so these
    // cases would hang a plain read. The oversized file puts valid values first to show that it is
    // refused whole. The junk needs the s suffix, because its leading zero byte would otherwise
    // end the string.
    const struct {
        const char* what;
        std::function<void(const fs::path&)> make;
    } cases[] = {
        {"missing", [](const fs::path&) {}},
        {"a FIFO", [](const fs::path& p) { ::mkfifo(p.c_str(), 0600); }},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }},
        {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
        {"larger than 1 MiB",
         file_with("[ads]\nshow_steps=7\nunit_id=0123456789abcdef0123456789abcdef\n; " +
                   std::string(1 << 20, 'x') + "\n")},
        {"binary junk", file_with("\0\xff[ads\n=\n\x01show_steps=7\n"s)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameOnSettings game(c.make);
        const auto states = game.run("step 2\nstate\n");
        ASSERT_EQ(states.size(), 1u);
        EXPECT_EQ(states[0]["ads"]["initialised"], kBuiltInUnit);
        // The junk and the oversized file both contain show_steps=7, so 90 shows that neither
        // value got through.
        EXPECT_EQ(game.engine().ads().show_steps(), 90);
        EXPECT_EQ(link_address(game.engine(), "twitter"), "https://twitter.com/vellmorastudio");
    }
}

TEST(HostileSettingsFile, TheAdCardLastsZeroToSixHundredSteps) {
    // Finite numbers are clamped to 0 to 600, even those far beyond the range of int: 2147483648
    // gives 600 and -1e300 gives 0. Fractions are dropped, so 600.9 gives 600. Whatever is not a
    // finite number falls back to 90, including 1e400, which is too large for a double.
    const struct {
        const char* value;
        int steps;
    } cases[] = {
        {"45", 45},         {"0", 0},      {"600", 600},        {"600.9", 600}, {"601", 600},
        {"1e9", 600},       {"1e10", 600}, {"2147483648", 600}, {"1e300", 600}, {"-5", 0},
        {"-2147483649", 0}, {"-1e300", 0}, {"nan", 90},         {"inf", 90},    {"1e400", 90},
        {"ninety", 90},     {"", 90},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        GameOnSettings game(file_with(std::string("[ads]\nshow_steps=") + c.value + "\n"));
        EXPECT_EQ(game.engine().ads().show_steps(), c.steps);
        // However long the card was asked to stay, it is gone after 600 steps and presses
        // reach the game again.
        game.engine().ads().prepare();
        // Shown directly, so the case does not depend on finding a place in the game that brings
        // up an ad.
        game.engine().ads().show();
        const auto states = game.run("step 600\nstate\n");
        ASSERT_EQ(states.size(), 1u);
        EXPECT_FALSE(states[0]["ads"]["covering"].get<bool>());
    }
}

TEST(HostileSettingsFile, OnlyWholeHttpsAddressesWithAHostOpen) {
    // A doubled backslash reaches the file as an escape inside a quoted value, so those rows test
    // characters that appear only once the settings are read. The rows without a host cover an
    // address that has just a port, just a user name or empty brackets. The scheme must be in
    // lower case.
    const struct {
        std::string value;  // as written after "twitter=" in the file
        bool opens;
    } cases[] = {
        {"https://example.org/studio", true},
        {"https://example.org", true},
        {"https://fan@example.org:8443/a?b=c#d", true},
        {"https://[::1]/x", true},
        {"https://", false},
        {"https:///path", false},
        {"https://?q=1", false},
        {"https://#top", false},
        {"https://:443/", false},
        {"https://fan@/x", false},
        {"https://[]/x", false},
        {"http://example.org", false},
        {"HTTPS://example.org", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"\"https://example.org\\n--new-window\"", false},
        {"\"https://example.org\\r\"", false},
        {"\"https://example.org/\\ta\"", false},
        {"https://example.org/a b", false},
        {"\" https://example.org\"", false},
        {"\"https://example.org/\\x01\"", false},
        {"\"https://example.org/\\x1f\"", false},
        {"\"https://example.org/\\x7f\"", false},
        {"\"https://example.org/\\x00\"", false},
        // Unicode's own blanks and controls, and any letter beyond ASCII.
        {"https://example.org/a\xc2\x85z", false},      // U+0085 next line
        {"https://example.org/a\xc2\xa0z", false},      // U+00A0 no-break space
        {"https://example.org/a\xe2\x80\xa8z", false},  // U+2028 line separator
        {"https://example.org/a\xe2\x80\xaez", false},  // U+202E right-to-left override
        {"https://example.org/a\xef\xbb\xbfz", false},  // U+FEFF zero-width no-break space
        {"https://ex\xc3\xa4mple.org/", false},
        {"https://example.org/~a!$&'()*+,;=:@-._", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        GameOnSettings game(file_with("[links]\ntwitter=" + c.value + "\n"));
        // Opens the link by its settings name, so the address passes through the same lookup as in
        // the game.
        open_link(game.engine(), "twitter");
        const auto states = game.run("state\n");
        ASSERT_EQ(states.size(), 1u);
        // The state line lists opened links, so a refused address leaves the list empty and an
        // accepted one adds exactly one entry.
        EXPECT_EQ(states[0]["links"].size(), c.opens ? 1u : 0u) << states[0]["links"];
    }
}

TEST(HostileSettingsFile, TextThatIsNotUtf8StillGivesAJsonStateLine) {
    // The literal is split before "end" because a hex escape takes in every hex digit that
    // follows, and the e would become part of \xaf.
    GameOnSettings game(
        file_with("[links]\ntwitter=https://example.org/\xff\xc0\xaf"
                  "end\n"));
    open_link(game.engine(), "twitter");
    const auto states = game.run("state\n");  // each line parsed as JSON
    ASSERT_EQ(states.size(), 1u);
    // The refused address does not appear in the state line either, so its bytes never reach the
    // JSON text.
    EXPECT_EQ(states[0]["links"], json::array());
    // Bytes that are not UTF-8 are no address: nothing went to the handler.
    EXPECT_EQ(game.engine().links().all_opened(), std::vector<std::string>{});
}

}  // namespace
}  // namespace bw
