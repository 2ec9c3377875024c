// The headless automation interface: commands, errors and the state line,
// through the game binary as a player's script would drive it.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/support/automation_harness.h"

namespace bw {
namespace {

// Runs the game binary with short scripts and judges it by exit status, standard output and
// standard error. Most tests feed the script through standard input and use a fresh save folder,
// so runs do not affect each other. State output is read as one JSON document per line; a line
// that is not JSON throws and fails the test.
std::vector<nlohmann::json> state_lines(const std::string& out) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line))
        if (!line.empty()) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// The "-" makes the game read its script from standard input, which run_binary fills from its
// second argument.
std::string headless(const std::string& dir) {
    return "--headless --script - --save-dir '" + dir + "'";
}

TEST(Automation, StateLinesHoldEveryFieldAndCountSteps) {
    std::string out, err;
    std::string dir = test::fresh_dir();
    ASSERT_EQ(test::run_binary(headless(dir), "# a comment\n\nstate\nstep 5\nstate\n", out, err), 0)
        << err;
    auto lines = state_lines(out);
    // The comment and the blank line in the script must print nothing, leaving one line for each
    // state command. The assertion also guards the indexing below.
    ASSERT_EQ(lines.size(), 2u);
    for (const char* key :
         {"step", "screen", "store", "chapter", "backdrop", "music", "music_loops", "sounds",
          "instances", "notifications", "prompt", "ads", "links", "master_gain"})
        EXPECT_TRUE(lines[0].contains(key)) << key;
    // Only the difference is checked, so the test does not depend on the step count at which the
    // first state is printed.
    EXPECT_EQ(lines[1]["step"].get<int>() - lines[0]["step"].get<int>(), 5);
    EXPECT_EQ(lines[0]["store"]["player_name"], "Player");
}

TEST(Automation, BadLinesStopWithStatusTwoAndSayWhere) {
    struct Case {
        const char* script;
        const char* where;
    } cases[] = {
        {"step 1\nfly away\n", ":2: unknown command 'fly'"},
        {"step lots\n", ":1: step needs a whole number"},
        {"tap 10\n", ":1: tap needs"},
        {"press nobody_here\n", ":1: no live instance of nobody_here"},
        {"type hello\n", ":1: no text prompt is open"},
    };
    for (const auto& c : cases) {
        std::string out, err;
        EXPECT_EQ(test::run_binary(headless(test::fresh_dir()), c.script, out, err), 2) << c.script;
        // The leading "-" is the script's name in the message, so the whole reads like "-:2:
        // unknown command 'fly'".
        EXPECT_NE(err.find(std::string("-") + c.where), std::string::npos) << err;
    }
}

TEST(Automation, EscapeEndsTheRunAfterThatStep) {
    std::string out, err;
    EXPECT_EQ(test::run_binary(headless(test::fresh_dir()), "key escape\nstate\n", out, err), 0)
        << err;
    // The state command after the key would have printed a line, so empty output shows that the
    // script stopped there.
    EXPECT_TRUE(out.empty());
}

TEST(Automation, ScriptFileAndScreenshot) {
    std::string dir = test::fresh_dir();
    std::string script = dir + "/play.txt";
    std::string png = dir + "/shot.png";
    { std::ofstream(script) << "step 3\nscreenshot " << png << "\n"; }
    // The script stream was closed by the inner braces above, so its text is on disk before the
    // game opens it.
    std::string out, err;
    EXPECT_EQ(test::run_binary("--headless --script '" + script + "' --save-dir '" + dir + "'", "",
                               out, err),
              0)
        << err;
    ASSERT_TRUE(std::filesystem::exists(png));
    EXPECT_GT(std::filesystem::file_size(png), 1000u);
}

TEST(Automation, BadCommandLinesAreRefused) {
    std::string out, err;
    EXPECT_NE(test::run_binary("--headless", "", out, err), 0);
    EXPECT_NE(err.find("--script"), std::string::npos);
    EXPECT_NE(test::run_binary("--headless --script /no/such/file", "", out, err), 0);
    EXPECT_NE(err.find("/no/such/file"), std::string::npos);
    EXPECT_NE(test::run_binary("--frobnicate", "", out, err), 0);
}

TEST(Automation, NoDisplayMeansAClearErrorNamingHeadless) {
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    // The game inherits this process's environment, so clearing both variables above leaves it no
    // X11 or Wayland display.
    std::string out, err;
    EXPECT_EQ(test::run_binary("", "", out, err), 1);
    EXPECT_NE(err.find("--headless"), std::string::npos) << err;
}

}  // namespace
}  // namespace bw
