// The art: every picture rendered from its file once, with the bytes the
// renderer's cache holds for them; the start-up check; and launch to the
// first frame (the studio logo) with SDL's software renderer.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "app/game.h"
#include "platform/art.h"
#include "platform/engine.h"
#include "platform/rasteriser.h"

namespace {

using namespace bw;

// The macro is joined to the paths as adjacent string literals, so it must itself expand to a
// quoted literal. The other options keep their defaults.
EngineOptions options() {
    EngineOptions o;
    o.fonts_dir = BRINDLEWOOD_BUILD_DIR "/fonts";
    o.config_path = BRINDLEWOOD_BUILD_DIR "/config/settings.ini";
    o.assets_dir = BRINDLEWOOD_BUILD_DIR "/assets";
    return o;
}

void BM_LoadEveryPicture(benchmark::State& state) {
    Engine engine(options());
    install_game(engine);
    double sprite_bytes = 0, pictures = 0, slowest = 0;
    // The longest a screen waits for one picture when it first shows it.
    auto timed = [&slowest](auto load) {
        const auto start = std::chrono::steady_clock::now();
        SDL_Surface* s = load();
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        // Unlike the two totals, this is not reset between passes, so it ends as the worst single
        // load of the whole run.
        slowest = std::max(slowest, took.count());
        return s;
    };
    for (auto _ : state) {
        // Reset on each pass, so the counters describe one pass rather than the sum of three.
        sprite_bytes = 0;
        pictures = 0;
        std::string error;
        for (const std::string& name : engine.assets().sprite_names()) {
            // A sprite whose frame count is 0 is still loaded once, as sub-image 0.
            for (int sub = 0; sub < std::max(1, engine.assets().sprite(name).frames); ++sub) {
                SDL_Surface* s = timed([&] { return load_sub_image(engine, name, sub, error); });
                if (!s) state.SkipWithError(error.c_str());
                if (!s) return;
                // The pitch is the length of a row in bytes, including any padding, so height
                // times pitch is the pixel memory of the surface.
                sprite_bytes += s->h * s->pitch;
                pictures += 1;
                SDL_FreeSurface(s);
            }
        }
        for (int number : engine.assets().backdrop_numbers()) {
            SDL_Surface* s = timed([&] { return load_backdrop(engine.assets(), number, error); });
            if (!s) state.SkipWithError(error.c_str());
            if (!s) return;
            // Backdrops count as pictures, but their bytes are left out here; the fixed figure
            // after the loop covers them at 4 bytes a pixel.
            pictures += 1;
            SDL_FreeSurface(s);
        }
    }
    // Every sprite stays cached once drawn; of the backdrops only the last few.
    const double backdrop_bytes = kKeptBackdrops * kScreenWidth * kScreenHeight * 4.0;
    state.counters["pictures"] = pictures;
    state.counters["slowest_ms"] = slowest;
    state.counters["sprite_MB"] = sprite_bytes / (1 << 20);
    state.counters["backdrops_kept_MB"] = backdrop_bytes / (1 << 20);
    state.counters["cached_MB"] = (sprite_bytes + backdrop_bytes) / (1 << 20);
}
BENCHMARK(BM_LoadEveryPicture)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_StartUpCheck(benchmark::State& state) {
    Engine engine(options());
    install_game(engine);
    for (auto _ : state) {
        // The engine is built once outside the loop, so only the check itself is timed.
        auto problems = check_art(engine.assets());
        if (!problems.empty()) state.SkipWithError(problems.front().c_str());
        benchmark::DoNotOptimize(problems);
    }
}
BENCHMARK(BM_StartUpCheck)->Unit(benchmark::kMillisecond);

// The surface and renderer are made once, outside the timing; the engine is built afresh in each
// pass, so its set-up counts towards the launch.
void BM_LaunchToFirstFrame(benchmark::State& state) {
    SDL_Surface* target =
        SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    for (auto _ : state) {
        Engine engine(options());
        install_game(engine);
        auto problems = check_art(engine.assets());
        benchmark::DoNotOptimize(problems);
        engine.start();
        engine.run_step();
        // Made anew in each pass, so the cost of creating the first frame's textures is included.
        // It is declared after the engine and therefore destroyed before it, and both go before
        // the renderer.
        Rasteriser raster(engine, renderer);
        raster.render();
        // SDL may queue drawing commands until the present, so this brings the actual pixel work
        // into the measured time.
        SDL_RenderPresent(renderer);
    }
    // The renderer draws into the surface, so it has to go first.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}
BENCHMARK(BM_LaunchToFirstFrame)->Unit(benchmark::kMillisecond)->Repetitions(3);

}  // namespace

BENCHMARK_MAIN();
