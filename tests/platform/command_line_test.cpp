// Bad command lines and bad script lines, through the game binary: each is refused with status 2
// and says what is wrong; nothing runs as something it was not asked to be.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>

#include "platform/paths.h"
#include "tests/support/automation_harness.h"

namespace bw {
namespace {

namespace fs = std::filesystem;

// A fresh, uniquely named folder for one test. It is removed with all its contents when the object
// leaves scope, also when a failed ASSERT returns early.
struct TempDir {
    TempDir() {
        // mkdtemp overwrites the six trailing X characters in place, so the template has to be a
        // writable string that ends in them.
        std::string templ = (fs::temp_directory_path() / "brindlewood-cli-XXXXXX").string();
        // On failure path stays empty, and the destructor then finds nothing to remove.
        if (::mkdtemp(templ.data()) != nullptr) path = templ;
    }
    ~TempDir() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

// Counts newline characters, so an unterminated last line is not counted: "a\nb" gives 1 and "a\n"
// gives 1.
std::size_t count_lines(const std::string& text) {
    std::size_t n = 0;
    for (const char c : text) n += c == '\n';
    return n;
}

// Every case is run through the binary with the same harmless script on standard input. Exit
// status, the single line on stderr and the empty stdout are checked together, so an error that is
// reported after the script has started also fails.
TEST(CommandLine, EveryBadCommandLineExitsTwoWithOneLine) {
    TempDir dir;
    const std::string save = " --save-dir '" + dir.path.string() + "'";
    // A command line that is good as it stands, so the case that adds to it is refused for the
    // added part alone.
    const std::string script = " --headless --script -" + save;
    // The seed cases reach the edge of 64 bits: 18446744073709551616 is 2^64, one more than the
    // largest seed the next test accepts. `says` is a fragment looked for anywhere in the message,
    // not the whole of it.
    const struct {
        std::string args;
        const char* says;
    } cases[] = {
        {"--frobnicate" + save, "unknown argument --frobnicate"},
        {"stray" + script, "unknown argument stray"},
        {"-x" + script, "unknown argument -x"},
        {"--headless --script", "--script needs a value"},
        {"--save-dir", "--save-dir needs a value"},
        {script + " --seed", "--seed needs a value"},
        {script + " --seed 1 --seed 2", "--seed may be given only once"},
        {script + " --seed -1", "--seed needs a decimal whole number"},
        {script + " --seed=-1", "--seed needs a decimal whole number"},
        {script + " --seed 010", "--seed needs a decimal whole number"},
        {script + " --seed 0x10", "--seed needs a decimal whole number"},
        {script + " --seed ''", "--seed needs a decimal whole number"},
        {script + " --seed +1", "--seed needs a decimal whole number"},
        {script + " --seed ' 1'", "--seed needs a decimal whole number"},
        {script + " --seed 1.5", "--seed needs a decimal whole number"},
        {script + " --seed 1e3", "--seed needs a decimal whole number"},
        {script + " --seed 18446744073709551616", "--seed needs a decimal whole number"},
        {script + " --seed 99999999999999999999999", "--seed needs a decimal whole number"},
        {"--headless=maybe --script -" + save, "cannot read 'maybe' as the value of --headless"},
        {"--headless" + save, "--headless needs --script"},
        {"--script -" + save, "--script only works together with --headless"},
        {"--headless --script /no/such/file" + save, "cannot read script /no/such/file"},
        {"--headless --script '" + dir.path.string() + "'" + save, "it is a folder"},
        {"--headless --script /proc/self/mem" + save, "cannot read script /proc/self/mem"},
        {script + " --assets /no/such/folder", "assets folder /no/such/folder does not exist"},
        {"--headless --script - --save-dir ''", "--save-dir needs a folder name"},
        // A windowed start is judged the same, display or none.
        {"--assets /no/such/folder" + save, "assets folder /no/such/folder does not exist"},
        {"--save-dir ''", "--save-dir needs a folder name"},
        {"--seed x" + save, "--seed needs a decimal whole number"},
        // An option followed by another option has no value; CLI11 alone would take the other
        // option for it.
        {"--headless --script - --seed" + save, "--seed needs a value"},
        {"--headless --script - --save-dir --seed 5", "--save-dir needs a value"},
        {"--save-dir --headless --script -", "--save-dir needs a value"},
        {"--headless --script --seed 1" + save, "--script needs a value"},
        {script + " --assets --seed 3", "--assets needs a value"},
        {script + " --seed --help", "--seed needs a value"},
        {script + " --assets --headless=true", "--assets needs a value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        std::string out, err;
        // The script "state" would print a line if it were run, which is what gives the check for
        // an empty stdout its meaning.
        EXPECT_EQ(test::run_binary(c.args, "state\n", out, err), 2);
        EXPECT_TRUE(err.starts_with("brindlewood: ")) << err;
        EXPECT_EQ(count_lines(err), 1u) << err;
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
        EXPECT_EQ(out, "");  // nothing ran
    }
}

// The counterpart of the refusals above: the smallest seed, an ordinary one and 2^64 - 1, the
// largest that fits 64 unsigned bits, are accepted. One "state" command prints one line.
TEST(CommandLine, GoodSeedsAndHelpStillWork) {
    TempDir dir;
    const std::string script = "--headless --script - --save-dir '" + dir.path.string() + "'";
    for (const char* seed : {"0", "7", "18446744073709551615"}) {
        std::string out, err;
        EXPECT_EQ(test::run_binary(script + " --seed " + seed, "state\n", out, err), 0) << err;
        EXPECT_EQ(count_lines(out), 1u) << seed;
    }
    std::string out, err;
    // Help counts as success and goes to stdout, without a script or a save folder being named.
    EXPECT_EQ(test::run_binary("--help", "", out, err), 0) << err;
    EXPECT_NE(out.find("--seed"), std::string::npos);
    EXPECT_NE(out.find("--headless"), std::string::npos);
}

// Without --save-dir the save goes to the per-user folder, by the XDG base-directory rules: an
// XDG_DATA_HOME that is empty or not absolute counts as unset.
TEST(CommandLine, TheSaveFolderFollowsTheXdgRules) {
    TempDir home;
    const std::string data_home = (home.path / "data").string();
    const std::string share = (home.path / ".local/share").string();
    // Built from the unique name of the temporary folder, so a folder of this name found later in
    // the current folder can only come from this test.
    const std::string relative = "brindlewood-relative-" + home.path.filename().string();
    const struct {
        const char* what;
        std::optional<std::string> xdg_data_home;  // nullopt: unset
        std::string folder;
    } cases[] = {
        {"unset", std::nullopt, share},
        {"empty", "", share},
        {"relative", relative, share},
        {"absolute", data_home, data_home},
    };
    const char* old_home = std::getenv("HOME");
    const char* old_xdg = std::getenv("XDG_DATA_HOME");
    // Copied at once, because the setenv calls below may invalidate the pointers getenv returned.
    const std::string saved_home = old_home ? old_home : "";
    // Unset and empty are kept apart here, so that the end of the test can unset the variable
    // again instead of leaving it empty.
    const std::optional<std::string> saved_xdg =
        old_xdg ? std::optional<std::string>(old_xdg) : std::nullopt;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ::setenv("HOME", home.path.c_str(), 1);
        if (c.xdg_data_home)
            ::setenv("XDG_DATA_HOME", c.xdg_data_home->c_str(), 1);
        else
            ::unsetenv("XDG_DATA_HOME");
        std::string out, err;
        // No --save-dir is given, so the binary has to choose the folder from the HOME and
        // XDG_DATA_HOME set just above.
        const int status =
            test::run_binary("--headless --script -", "tap\ntap\nkey x\nstate\n", out, err);
        EXPECT_EQ(status, 0) << err;
        const fs::path save = fs::path(c.folder) / "Vellmora/Brindlewood/savegame.ini";
        EXPECT_TRUE(fs::is_regular_file(save)) << save;
        // With exceptions turned off, text that is not JSON gives a discarded value. The next line
        // tests for that first, and the || keeps it from looking inside such a value.
        const auto state = nlohmann::json::parse(out, nullptr, false);
        EXPECT_FALSE(state.is_discarded() || state["store"]["save_failed"].get<bool>()) << out;
        // A relative value must not be resolved against the current folder either.
        EXPECT_FALSE(fs::exists(relative));
        // Three of the cases expect the same folder. Without this clearing, a save left by one
        // would let the next pass without writing anything.
        fs::remove_all(home.path / ".local");
        fs::remove_all(data_home);
    }
    ::setenv("HOME", saved_home.c_str(), 1);
    if (saved_xdg)
        ::setenv("XDG_DATA_HOME", saved_xdg->c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
}

// Where the usual folder cannot be used, the game still runs and saves in the folder it was
// started from, and says so; a HOME that is empty or relative counts as no HOME.
TEST(CommandLine, WithoutAUsableUserFolderTheSaveGoesToTheCurrentFolderAndSaysSo) {
    TempDir home, here;
    // This home exists, but its .local is a regular file, so .local/share cannot be made beneath
    // it.
    fs::create_directories(home.path / "blocked");
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // the binary runs.
    std::ofstream((home.path / "blocked/.local").string()) << "a file where a folder should be";
    const struct {
        const char* what;
        std::string home;
        const char* says;
    } cases[] = {
        {"empty HOME", "", "there is no home folder"},
        {"relative HOME", "brindlewood-relative-home", "there is no home folder"},
        {"a file in the way", (home.path / "blocked").string(), "cannot make "},
    };
    const char* old_home = std::getenv("HOME");
    const std::string saved_home = old_home ? old_home : "";
    // The current folder belongs to the whole process. It is put back at the end, before `here` is
    // destroyed and its folder removed.
    const fs::path old_dir = fs::current_path();
    fs::current_path(here.path);
    ::unsetenv("XDG_DATA_HOME");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ::setenv("HOME", c.home.c_str(), 1);
        // Each case must write its own save; one left by the case before would hide a failure. In
        // the first round there is nothing to remove, which is no error.
        fs::remove(here.path / "savegame.ini");
        std::string out, err;
        EXPECT_EQ(test::run_binary("--headless --script -", "tap\ntap\nkey x\nstate\n", out, err),
                  0)
            << err;
        EXPECT_TRUE(fs::is_regular_file(here.path / "savegame.ini"));
        // The run succeeds with status 0 and still says one line, the notice about where it saves.
        EXPECT_EQ(count_lines(err), 1u) << err;
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
        EXPECT_NE(err.find("saving in the current folder " + here.path.string()), std::string::npos)
            << err;
        // Neither the relative HOME nor, on the next line, an empty one may be used as a path that
        // starts in the current folder.
        EXPECT_FALSE(fs::exists(here.path / "brindlewood-relative-home"));
        EXPECT_FALSE(fs::exists(here.path / ".local"));
    }
    fs::current_path(old_dir);
    ::setenv("HOME", saved_home.c_str(), 1);
}

// Finding the folder reads the environment and leaves it as it was: what the game starts (the
// web browser) inherits it unchanged.
TEST(CommandLine, FindingTheSaveFolderChangesNoEnvironment) {
    TempDir home;
    const char* old_home = std::getenv("HOME");
    const std::string saved_home = old_home ? old_home : "";
    ::setenv("HOME", home.path.c_str(), 1);
    ::setenv("XDG_DATA_HOME", "relative/data", 1);
    // Called in this process and not through the binary, since a change a child made to its own
    // environment would not be visible here.
    const SaveDir found = user_save_dir();
    EXPECT_EQ(found.dir, (home.path / ".local/share/Vellmora/Brindlewood").string());
    // EXPECT_STREQ below needs a real string to compare, so a variable that has vanished stops the
    // test here.
    ASSERT_NE(std::getenv("XDG_DATA_HOME"), nullptr);
    EXPECT_STREQ(std::getenv("XDG_DATA_HOME"), "relative/data");
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", saved_home.c_str(), 1);
}

// Messages begin with the script's name, "-" for standard input, and a line number counted from 1:
// the bad second line of "state\nstep ..." is reported as "-:2:".
TEST(ScriptLines, BadLinesStopWithStatusTwoAndSayWhere) {
    TempDir dir;
    const std::string args = "--headless --script - --save-dir '" + dir.path.string() + "'";
    // 10000001 is one over the limit. 9223372036854775807 still fits a signed 64-bit number and is
    // refused for its size, while 99999999999999999999 fits no 64-bit type and is refused as no
    // whole number. 1e400 is beyond the range of a double.
    const struct {
        const char* script;
        const char* says;
    } cases[] = {
        {"step 10000001\n", "-:1: step takes at most 10000000 steps"},
        {"state\nstep 9223372036854775807\n", "-:2: step takes at most 10000000 steps"},
        {"step 99999999999999999999\n", "-:1: step needs a whole number"},
        {"step -1\n", "-:1: step needs a whole number"},
        {"step 1e3\n", "-:1: step needs a whole number"},
        {"step 5 5\n", "-:1: step needs a whole number"},
        {"tap nan 3\n", "-:1: tap needs"},
        {"tap 1e400 3\n", "-:1: tap needs"},
        {"cancel\n", "-:1: no text prompt is open"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        std::string out, err;
        EXPECT_EQ(test::run_binary(args, c.script, out, err), 2);
        // Only stderr is looked at, because a good line ahead of the bad one may already have
        // printed its state.
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
    }
}

TEST(ScriptLines, TypedTextKeepsOnlyValidUtf8AndTheStateLineStaysJson) {
    TempDir dir;
    const std::string args = "--headless --script - --save-dir '" + dir.path.string() + "'";
    // Leads from the start of a new game to the open text prompt, which has to be there before
    // "type" can be used.
    const std::string to_prompt =
        "tap\ntap\npress button_newgame\ntap\ntap\npress button_confirm_look\ntap\ntap\n";
    // Bad bytes vanish without a replacement character and the letters around them close up. Some
    // literals are split because a \x escape takes in every hex digit that follows: "\xaf" joined
    // to "ex" would swallow the e. The last case shows that valid two-byte and three-byte letters
    // and a space are kept.
    const struct {
        std::string typed;
        std::string name;
    } cases[] = {
        {"Al\xc0\xaf"
         "ex",
         "Alex"},                                      // overlong '/'
        {"A\xed\xa0\x80le\xf4\x90\x80\x80x", "Alex"},  // surrogate, above U+10FFFF
        {"Ale\xe2\x82x", "Alex"},                      // cut-off sequence
        {"A\x01l\x7f\xc2\x85"
         "ex",
         "Alex"},  // C0, DEL and C1 controls
        {"Zo\xc3\xab \xe6\x97\xa5", "Zo\xc3\xab \xe6\x97\xa5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string out, err;
        // ASSERT, since without a successful run there is no state line to parse.
        ASSERT_EQ(test::run_binary(args, to_prompt + "type " + c.typed + "\nstate\n", out, err), 0)
            << err;
        // The parser also rejects invalid UTF-8 inside strings, so a stray byte let through into
        // the name would show up here as a discarded value.
        const auto state = nlohmann::json::parse(out, nullptr, false);
        ASSERT_FALSE(state.is_discarded()) << out;
        EXPECT_EQ(state["store"]["player_name"], c.name);
    }
}

}  // namespace
}  // namespace bw
