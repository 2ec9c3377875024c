#!/usr/bin/env bash
# Runs the benchmarks of a build folder. Targets: one busy engine step under
# 20 µs (median), its rasterisation under 4 ms, a 10,000-step headless run
# under 0.5 s with a peak resident size under 60 MB.
set -euo pipefail
build=${1:-build}
export SDL_AUDIODRIVER=dummy
"$build/bench_engine" --benchmark_counters_tabular=true
"$build/bench_headless_run" --benchmark_counters_tabular=true
