// The save file as a hostile user or a failing machine would present it: the game binary must
// neither hang, crash nor lose the player's progress without saying so.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/settings_file.h"
#include "runtime/scripts.h"
#include "tests/support/automation_harness.h"

namespace bw {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A temporary folder that goes when the test does.
struct TempDir {
    TempDir() {
        std::string templ = (fs::temp_directory_path() / "brindlewood-save-XXXXXX").string();
        if (::mkdtemp(templ.data()) != nullptr) path = templ;
    }
    ~TempDir() {
        std::error_code ec;
        fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path, ec);
    }
    fs::path path;
};

std::string read_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_bytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

struct GameRun {
    int status = -1;  // exit status, or -1 when a signal ended the game
    int signal = 0;
    std::string out, err;
    std::vector<json> states;
};

// Runs `brindlewood --headless --script - --save-dir DIR` on `script`. The child gets an alarm,
// so a game that hangs ends as a failure instead of stalling the suite; `file_limit` (bytes)
// sets RLIMIT_FSIZE in the child only.
GameRun run_game(const fs::path& save_dir, const std::string& script, long file_limit = -1) {
    GameRun run;
    TempDir io;
    const fs::path script_path = io.path / "script.txt";
    write_bytes(script_path, script);
    int out_pipe[2], err_pipe[2];
    if (::pipe(out_pipe) != 0 || ::pipe(err_pipe) != 0) return run;
    const std::string dir = save_dir.string();
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int in = ::open(script_path.c_str(), O_RDONLY);
        ::dup2(in, 0);
        ::dup2(out_pipe[1], 1);
        ::dup2(err_pipe[1], 2);
        ::close(out_pipe[0]);
        ::close(err_pipe[0]);
        if (file_limit >= 0) {
            const rlimit limit{static_cast<rlim_t>(file_limit), static_cast<rlim_t>(file_limit)};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ::alarm(120);
        ::execl(BRINDLEWOOD_BINARY, BRINDLEWOOD_BINARY, "--headless", "--script", "-", "--save-dir",
                dir.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out_pipe[1]);
    ::close(err_pipe[1]);
    pollfd fds[2] = {{out_pipe[0], POLLIN, 0}, {err_pipe[0], POLLIN, 0}};
    std::string* sinks[2] = {&run.out, &run.err};
    int open_pipes = 2;
    while (open_pipes > 0 && ::poll(fds, 2, -1) > 0) {
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            char buffer[65536];
            const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, static_cast<std::size_t>(n));
            } else {
                ::close(fds[i].fd);
                fds[i].fd = -1;
                --open_pipes;
            }
        }
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty()) run.states.push_back(json::parse(line, nullptr, false));
    }
    return run;
}

// The 25 saved keys, as the game writes them, with `extra` lines added at the end.
std::string save_text(const std::string& name, const std::string& extra = "") {
    return "[save1]\nplayer_name=" + name +
           "\nplayer_look=2\ndating=Chris\nfollowers=120\nfitness=3\nbrains=5\npopularity=4\n"
           "gpa=3.25\ncurrent_chapter=7\nsophia_friend=-1\nsophia_love=0\nchris_friend=1\n"
           "chris_love=2\nchandra_friend=3\nchandra_love=-1\nisaac_friend=0\nisaac_love=1\n"
           "alyssa_friend=2\nalyssa_love=3\nanna_friend=-1\nanna_love=0\nlily_friend=1\n"
           "lily_love=2\njacob_friend=3\njacob_love=-1\n" +
           extra;
}

std::string repeat(const std::string& piece, std::size_t times) {
    std::string out;
    out.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) out += piece;
    return out;
}

std::string many_keys(int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += std::to_string(i) + "=\n";
    return out;
}

// Up to the main menu, which loads the save; then X saves it again.
constexpr const char* kLoadThenSave = "tap\ntap\nstate\nkey x\nstate\n";

struct HostileSave {
    const char* what;
    std::function<void(const fs::path&)> make;  // makes savegame.ini at the path
    bool loads;                                 // the saved values come back (else: defaults)
    std::string name;                           // the name the state line shows after loading
    std::size_t kept = std::string::npos;       // bytes of the file's name that are kept
};

TEST(HostileSaveFile, LoadsWhatItCanAndNeverHangsOrCrashes) {
    const std::string long_name(2000, 'n');
    // The longest names a file the game reads can hold: plain, and written as escapes.
    const std::size_t room = SettingsFile::kMaxFileSize - save_text("").size();
    const std::string longest_plain(room, 'n');
    const std::string longest_escaped = '"' + repeat("\\x23", (room - 2) / 4) + '"';
    // Cut at 4096 bytes, this name would end in half an é.
    const std::string accented = 'a' + repeat("\xc3\xa9", 3000);
    const HostileSave cases[] = {
        {"a plain save", [](const fs::path& p) { write_bytes(p, save_text("Alex")); }, true,
         "Alex"},
        {"a FIFO", [](const fs::path& p) { ::mkfifo(p.c_str(), 0600); }, false, "Player"},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }, false, "Player"},
        {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
         false, "Player"},
        {"larger than 1 MiB",
         [](const fs::path& p) {
             write_bytes(p, save_text("Alex", "pad=" + std::string(1 << 20, 'x') + "\n"));
         },
         false, "Player"},
        {"100,000 extra keys",
         [](const fs::path& p) { write_bytes(p, save_text("Alex", many_keys(100'000))); }, true,
         "Alex"},
        {"a byte-order mark",
         [](const fs::path& p) { write_bytes(p, "\xef\xbb\xbf" + save_text("Alex")); }, true,
         "Alex"},
        {"a name that is not UTF-8",
         [](const fs::path& p) { write_bytes(p, save_text("\"A\\xffl\\xc0\\xafex\"")); }, true,
         "A\xef\xbf\xbdl\xef\xbf\xbd\xef\xbf\xbd"
         "ex"},
        {"a 2,000-character name", [&](const fs::path& p) { write_bytes(p, save_text(long_name)); },
         true, long_name},
        {"a name as long as the file allows",
         [&](const fs::path& p) {
             write_bytes(p, save_text(longest_plain));
             ASSERT_EQ(fs::file_size(p), SettingsFile::kMaxFileSize);
         },
         true, std::string(4096, 'n'), 4096},
        {"a name of escapes as long as the file allows",
         [&](const fs::path& p) {
             write_bytes(p, save_text(longest_escaped));
             ASSERT_LE(fs::file_size(p), SettingsFile::kMaxFileSize);
         },
         true, std::string(4096, '#'), 4096},
        {"a long name whose cut falls inside a character",
         [&](const fs::path& p) { write_bytes(p, save_text(accented)); }, true,
         accented.substr(0, 4095), 4095},
    };
    for (const HostileSave& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const fs::path save = dir.path / "savegame.ini";
        c.make(save);
        const std::string before = fs::is_regular_file(save) ? read_bytes(save) : "";
        const GameRun run = run_game(dir.path, kLoadThenSave);
        ASSERT_EQ(run.status, 0) << "signal " << run.signal << "\n" << run.err;
        ASSERT_EQ(run.states.size(), 2u);
        const json& loaded = run.states[0]["store"];
        EXPECT_EQ(run.states[0]["screen"], "myroom_mainmenu");
        EXPECT_EQ(loaded["player_name"], c.name);
        EXPECT_EQ(loaded["followers"], c.loads ? 120 : 37);
        EXPECT_EQ(loaded["gpa"], c.loads ? 3.25 : 3.5);
        EXPECT_EQ(loaded["current_chapter"], c.loads ? 7 : 1);

        // X saved chapter + 1 over whatever was there, and every text back byte for byte.
        const json& saved = run.states[1]["store"];
        if (fs::is_directory(save)) {
            EXPECT_TRUE(saved["save_failed"].get<bool>());
            continue;
        }
        EXPECT_FALSE(saved["save_failed"].get<bool>()) << run.err;
        ASSERT_TRUE(fs::is_regular_file(save));
        const std::string after = read_bytes(save);
        EXPECT_NE(after.find(c.loads ? "current_chapter=8\n" : "current_chapter=2\n"),
                  std::string::npos);
        if (c.loads) {
            const auto name_in = [](const std::string& file) {
                return SettingsFile::parse(file).get_text("save1", "player_name", "<absent>");
            };
            EXPECT_EQ(name_in(after), name_in(before).substr(0, c.kept));
        }
        // What the game wrote, the next game reads back whole.
        const GameRun next = run_game(dir.path, "tap\ntap\nstate\n");
        ASSERT_EQ(next.status, 0) << next.err;
        ASSERT_EQ(next.states.size(), 1u);
        EXPECT_EQ(next.states[0]["store"]["player_name"], c.name);
        EXPECT_EQ(next.states[0]["store"]["current_chapter"], c.loads ? 8 : 2);
    }
}

TEST(HostileSaveFile, BadNumbersFallBackKeyByKey) {
    struct Case {
        const char* value;
        double gpa;  // 3.5 is the start value
    } cases[] = {
        {"NaN", 3.5},
        {"nan", 3.5},
        {"inf", 3.5},
        {"1e400", 3.5},
        {"-1e400", 3.5},
        {"three", 3.5},
        {"3.25 points", 3.5},
        {"", 3.5},
        {"0x3", 3.5},
        {" 2.75 ", 2.75},
        // Finite but out of range: held to ±1e9.
        {"1.79e308", 1e9},
        {"-1.79e308", -1e9},
        {"1e9", 1e9},
        {"1000000000.5", 1e9},
        {"-2e9", -1e9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        TempDir dir;
        std::string text = save_text("Alex");
        text.replace(text.find("gpa=3.25"), 8, std::string("gpa=") + c.value);
        write_bytes(dir.path / "savegame.ini", text);
        const GameRun run = run_game(dir.path, "tap\ntap\nstate\n");
        ASSERT_EQ(run.status, 0) << run.err;
        ASSERT_EQ(run.states.size(), 1u);
        EXPECT_EQ(run.states[0]["store"]["gpa"], c.gpa);
        EXPECT_EQ(run.states[0]["store"]["followers"], 120);  // its neighbours still load
    }
}

// The largest numbers a save can hold, then a follower gain and a save: every number stays finite,
// the notice stays short, and the next game loads what was written.
TEST(HostileSaveFile, HugeNumbersStayFiniteThroughAGainAndASave) {
    for (const char* huge : {"1.7976931348623157e308", "-1.7976931348623157e308"}) {
        SCOPED_TRACE(huge);
        TempDir dir;
        std::string text = save_text("Alex");
        text.replace(text.find("followers=120"), 13, std::string("followers=") + huge);
        text.replace(text.find("popularity=4"), 12, std::string("popularity=") + huge);
        write_bytes(dir.path / "savegame.ini", text);
        const double bound = huge[0] == '-' ? -1e9 : 1e9;
        {
            test::GameDriver game({.save_dir = dir.path.string()});
            game.run("tap\ntap");
            EXPECT_EQ(game.state()["store"]["followers"], bound);
            gain_random_followers(game.engine());
            game.run("key x");
            const json st = game.state()["store"];
            EXPECT_FALSE(st["save_failed"].get<bool>());
            EXPECT_TRUE(std::isfinite(st["followers"].get<double>()));
            EXPECT_LE(st["notification_message"].get<std::string>().size(), 30u)
                << st["notification_message"];
            const std::string saved = read_bytes(dir.path / "savegame.ini");
            EXPECT_EQ(saved.find("inf"), std::string::npos) << saved;
            EXPECT_EQ(SettingsFile::parse(saved).get_number("save1", "followers", 0), bound);
        }
        test::GameDriver next({.save_dir = dir.path.string()});
        next.run("tap\ntap");
        EXPECT_EQ(next.state()["store"]["followers"], bound);
        EXPECT_EQ(next.state()["store"]["popularity"], bound);
        EXPECT_EQ(next.state()["store"]["current_chapter"], 8);
    }
}

// A save that cannot be written: the old file stays whole, the game goes on, and the player and
// standard error are told. Root ignores permissions, so the failures are ones root meets too.
TEST(FailingSave, KeepsTheOldFileTellsThePlayerAndGoesOn) {
    struct Case {
        const char* what;
        bool folder;      // savegame.ini is a folder (else: an old save under a file-size limit)
        long file_limit;  // RLIMIT_FSIZE of the game, -1 for none
    } cases[] = {
        {"the save file is a folder", true, -1},
        {"no room under the file-size limit", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const fs::path save = dir.path / "savegame.ini";
        const std::string old = save_text("Alex") + "; a comment only the old file has\n";
        if (c.folder) {
            fs::create_directory(save);
            write_bytes(save / "inside", "keep");
        } else {
            write_bytes(save, old);
        }
        const GameRun run =
            run_game(dir.path, "tap\ntap\nkey x\nstate\nstep 5\nkey x\nstate\n", c.file_limit);
        ASSERT_EQ(run.status, 0) << "signal " << run.signal << "\n" << run.err;
        ASSERT_EQ(run.states.size(), 2u);
        for (const json& state : run.states) {
            EXPECT_TRUE(state["store"]["save_failed"].get<bool>());
            // The failed-save notice carries its own text and leaves the shared one alone.
            EXPECT_EQ(state["store"]["notification_message"], "");
            EXPECT_GE(state["notifications"].get<int>(), 1);
        }
        // One line on standard error per failed save.
        std::size_t lines = 0;
        std::istringstream err(run.err);
        for (std::string line; std::getline(err, line);) {
            if (line.starts_with("brindlewood: could not save the game")) ++lines;
        }
        EXPECT_EQ(lines, 2u) << run.err;
        if (c.folder) {
            EXPECT_EQ(read_bytes(save / "inside"), "keep");
        } else {
            EXPECT_EQ(read_bytes(save), old);
        }
        // Nothing half-written is left beside it.
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.path))
            names.push_back(entry.path().filename().string());
        EXPECT_EQ(names, std::vector<std::string>{"savegame.ini"});
    }
}

TEST(FailingSave, TheNextGoodSaveClearsTheFailure) {
    TempDir dir;
    const fs::path save = dir.path / "savegame.ini";
    fs::create_directory(save);
    test::GameDriver game({.save_dir = dir.path.string()});
    game.run("tap\ntap\nkey x");
    EXPECT_TRUE(game.state()["store"]["save_failed"].get<bool>());
    fs::remove(save);
    game.run("key x");
    EXPECT_FALSE(game.state()["store"]["save_failed"].get<bool>());
    EXPECT_EQ(SettingsFile::load(save.string()).get_number("save1", "current_chapter", 0), 3);
}

TEST(StartUp, RemovesTheTemporaryFilesOfInterruptedSaves) {
    TempDir dir;
    // Old or a moment old: while the game holds its folder no other game can be saving there,
    // so every one of them is a leftover.
    const std::vector<std::string> stale = {"savegame.ini.tmp-a1B2c3", "savegame.ini.tmp-XXXXXX",
                                            "savegame.ini.tmp-Fresh1"};
    std::vector<std::string> kept = {"savegame.ini", "savegame.ini.tmp-", "notes.txt",
                                     "savegame.ini.tmp-toolong", "other.ini.tmp-a1B2c3"};
    for (const auto& name : kept) write_bytes(dir.path / name, save_text("Alex"));
    fs::create_directory(dir.path / "savegame.ini.tmp-folder");  // not a file: left alone
    const auto now = fs::file_time_type::clock::now();
    for (const auto& entry : fs::directory_iterator(dir.path))
        fs::last_write_time(entry.path(), now - std::chrono::hours(1));
    for (const auto& name : stale) write_bytes(dir.path / name, "[save1]\ncurrent_chapter=9\n");
    fs::last_write_time(dir.path / stale[0], now - std::chrono::hours(1));
    const GameRun run = run_game(dir.path, "state\n");
    ASSERT_EQ(run.status, 0) << run.err;
    for (const auto& name : stale) EXPECT_FALSE(fs::exists(dir.path / name)) << name;
    for (const auto& name : kept) EXPECT_TRUE(fs::exists(dir.path / name)) << name;
    EXPECT_TRUE(fs::is_directory(dir.path / "savegame.ini.tmp-folder"));
}

// Without the folder held (a file system that keeps no locks), only old leftovers go.
TEST(StartUp, WithoutTheFolderHeldOnlyOldLeftoversGo) {
    TempDir dir;
    const fs::path old = dir.path / "savegame.ini.tmp-Old123",
                   young = dir.path / "savegame.ini.tmp-Young1";
    write_bytes(old, "x");
    write_bytes(young, "x");
    const auto now = fs::file_time_type::clock::now();
    fs::last_write_time(old, now - std::chrono::seconds(SettingsFile::kLeftoverAge + 60));
    fs::last_write_time(young, now - std::chrono::seconds(SettingsFile::kLeftoverAge - 60));
    SettingsFile::remove_leftovers((dir.path / "savegame.ini").string());
    EXPECT_FALSE(fs::exists(old));
    EXPECT_TRUE(fs::exists(young));
}

// A second game on a folder that a running game holds is turned away before it touches the
// save; once the first one ends, the folder is free again.
TEST(StartUp, ASecondGameOnTheSameSaveFolderIsRefused) {
    TempDir dir;
    write_bytes(dir.path / "savegame.ini", save_text("Alex"));
    // The first game waits on its script, which is a pipe we keep open.
    const std::string first = std::string("'") + BRINDLEWOOD_BINARY +
                              "' --headless --script - --save-dir '" + dir.path.string() +
                              "' > /dev/null";
    FILE* running = ::popen(first.c_str(), "w");
    ASSERT_NE(running, nullptr);
    std::fputs("step 1\nstate\n", running);
    std::fflush(running);
    // It holds the folder once it is up: wait until it does.
    bool held = false;
    for (int tries = 0; tries < 400 && !held; ++tries) {
        const int fd = ::open(dir.path.c_str(), O_RDONLY | O_DIRECTORY);
        held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        ::close(fd);  // lets go of the lock if we got it
        if (!held) ::usleep(50 * 1000);
    }
    ASSERT_TRUE(held) << "the first game never held its folder";
    // Refused, with another game's save in progress in the folder.
    write_bytes(dir.path / "savegame.ini.tmp-Other1", "[save1]\n");
    const GameRun second = run_game(dir.path, "key x\nstate\n");
    EXPECT_EQ(second.status, 1) << second.err;
    EXPECT_NE(
        second.err.find("another game is already running on the save folder " + dir.path.string()),
        std::string::npos)
        << second.err;
    EXPECT_TRUE(second.states.empty());
    EXPECT_EQ(read_bytes(dir.path / "savegame.ini"), save_text("Alex"));  // untouched
    EXPECT_TRUE(fs::exists(dir.path / "savegame.ini.tmp-Other1"));        // and nothing taken away
    EXPECT_EQ(::pclose(running), 0);
    const GameRun third = run_game(dir.path, "state\n");
    EXPECT_EQ(third.status, 0) << third.err;
}

}  // namespace
}  // namespace bw
