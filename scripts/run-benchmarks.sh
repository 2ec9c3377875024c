#!/usr/bin/env bash
# Runs the benchmarks of a build folder. Targets: one busy engine step under
# 20 µs (median), its rasterisation under 4 ms, a 10,000-step headless run
# under 0.5 s with a peak resident size under 60 MB; then every picture drawn
# from its file, the start-up art check and launch to the first frame, and one
# music track made. Then the windowed measure
# (scripts/measure-window.py), when Xvfb and xdotool are installed.
set -euo pipefail
build=${1:-build}
export SDL_AUDIODRIVER=dummy
"$build/bench_engine" --benchmark_counters_tabular=true
"$build/bench_headless_run" --benchmark_counters_tabular=true
"$build/bench_art" --benchmark_counters_tabular=true
"$build/bench_audio" --benchmark_counters_tabular=true
if command -v Xvfb > /dev/null && command -v xdotool > /dev/null; then
    python3 "$(dirname "$0")/measure-window.py" "$build/brindlewood"
else
    echo "windowed measure skipped: Xvfb and xdotool are not installed (apt-get install xvfb xdotool)"
fi
