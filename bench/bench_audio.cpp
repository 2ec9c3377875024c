// The music: how long one of the game's tracks takes to synthesize, the work
// that is done ahead of need on the music thread (or, for a track needed
// before it is ready, on the spot), and the bytes it keeps while it is kept.
#include <benchmark/benchmark.h>

#include <string>

#include "app/game.h"
#include "platform/engine.h"
#include "platform/placeholder_audio.h"

namespace {

using namespace bw;

void BM_SynthTrack(benchmark::State& state, const char* track) {
    EngineOptions o;
    o.fonts_dir = BRINDLEWOOD_BUILD_DIR "/fonts";
    o.config_path = BRINDLEWOOD_BUILD_DIR "/config/settings.ini";
    o.assets_dir = BRINDLEWOOD_BUILD_DIR "/assets";
    Engine engine(o);
    install_game(engine);
    const SoundSpec* spec = engine.assets().sound(track);
    if (!spec) {
        state.SkipWithError((std::string("no sound named ") + track).c_str());
        return;
    }
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto samples = synth_sound(track, *spec, 44100);
        bytes = samples.size() * sizeof(samples[0]);
        benchmark::DoNotOptimize(samples.data());
    }
    state.counters["MB"] = static_cast<double>(bytes) / (1 << 20);
}

BENCHMARK_CAPTURE(BM_SynthTrack, menu, "bgm_menu")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SynthTrack, possible, "bgm_possible")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SynthTrack, calm_night, "bgm_calm_night")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
