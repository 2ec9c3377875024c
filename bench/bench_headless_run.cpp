// A whole headless run: 10,000 steps with a tap every 10, as a separate
// process, timed end to end with its peak resident size.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::string write_script() {
    auto dir = std::filesystem::temp_directory_path() /
               ("brindlewood-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream f(dir / "script.txt");
    // Counting one step for the tap itself, each pair of lines makes 10 steps, and 1000 pairs make
    // 10,000.
    for (int i = 0; i < 1000; ++i) f << "tap\nstep 9\n";
    f << "state\n";
    // The stream closes as the function returns, so the script is fully written before a child
    // opens it.
    return dir.string();
}

void BM_HeadlessTenThousandSteps(benchmark::State& state) {
    const std::string dir = write_script();
    long peak_kb = 0;
    for (auto _ : state) {
        pid_t pid = ::fork();
        if (pid == 0) {
            // The child reads the script as its standard input, which is what the "-" after
            // --script asks for.
            std::freopen((dir + "/script.txt").c_str(), "r", stdin);
            std::freopen("/dev/null", "w", stdout);
            ::execl(BRINDLEWOOD_BINARY, "brindlewood", "--headless", "--script", "-", "--save-dir",
                    dir.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        int status = 0;
        // Filled for this one child only, so an earlier run cannot raise a later reading.
        struct rusage usage {};
        ::wait4(pid, &status, 0, &usage);
        peak_kb = std::max(peak_kb, usage.ru_maxrss);
        // A failed exec ends the child with 127 and is caught here too.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            state.SkipWithError("the game did not exit cleanly");
    }
    state.counters["peak_rss_MB"] = static_cast<double>(peak_kb) / 1024.0;
}
// The work happens in the child, so the parent's own processor time would show almost nothing;
// elapsed time is measured instead.
BENCHMARK(BM_HeadlessTenThousandSteps)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
