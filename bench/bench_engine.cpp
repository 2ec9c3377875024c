// Engine speed: one step of a busy chapter screen (draw list only), the same
// frame rasterised with SDL's software renderer, a main menu step, wrapping a
// very long word and a headless screenshot.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "app/game.h"
#include "platform/engine.h"
#include "platform/rasteriser.h"
#include "platform/screenshots.h"
#include "runtime/chapter_object.h"
#include "runtime/notification.h"
#include "runtime/store.h"

namespace {

using namespace bw;

const Chapter& bench_chapter() {
    static const Chapter chapter{
        .number = 2,
        .title = "  Moving In",
        .music = "bgm_calm_night",
        .tap =
            {
                at(0).backdrop(6).say(
                    "Chris",
                    "Sorry, I didn't mean to sneak up on you. I think your friend dropped this."),
                at(1).choice("Chris", "So... are you going to say something?",
                             {"Friendly", "Rude", "Flirt"}),
            },
        .screen = "bench_chapter",
    };
    return chapter;
}

// A chapter screen with a dialogue box, a portrait, three answer buttons and a notice.
std::unique_ptr<Engine> busy_screen() {
    EngineOptions o;
    o.fonts_dir = BRINDLEWOOD_BUILD_DIR "/fonts";
    o.config_path = BRINDLEWOOD_BUILD_DIR "/config/settings.ini";
    auto engine = std::make_unique<Engine>(o);
    install_game(*engine);
    add_chapter_screen(*engine, bench_chapter());
    engine->start();
    engine->goto_screen("bench_chapter");
    engine->run_step();
    engine->queue_tap();
    engine->run_step();
    engine->queue_tap();  // the choice: three buttons
    engine->run_step();
    store(*engine).notification_message = "Chris Friend +1";
    engine->create<Notification>();
    return engine;
}

void BM_EngineStep(benchmark::State& state) {
    auto engine = busy_screen();
    for (auto _ : state) {
        // A notice lives 300 steps; keep one on the screen.
        if (!engine->find("notification")) engine->create<Notification>();
        engine->run_step();
        benchmark::DoNotOptimize(engine->frame().items().data());
    }
    state.counters["draw_items"] = static_cast<double>(engine->frame().items().size());
}
BENCHMARK(BM_EngineStep)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_RasteriseFrame(benchmark::State& state) {
    auto engine = busy_screen();
    engine->run_step();
    SDL_Surface* target =
        SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    {
        Rasteriser raster(*engine, renderer);
        raster.render();  // the first frame makes the textures
        for (auto _ : state) {
            raster.render();
            SDL_RenderPresent(renderer);
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}
BENCHMARK(BM_RasteriseFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The main menu's step: twelve captions measured and drawn every step.
void BM_MenuStep(benchmark::State& state) {
    EngineOptions o;
    o.fonts_dir = BRINDLEWOOD_BUILD_DIR "/fonts";
    o.config_path = BRINDLEWOOD_BUILD_DIR "/config/settings.ini";
    Engine engine(o);
    install_game(engine);
    engine.start();
    engine.goto_screen("myroom_mainmenu");
    for (int i = 0; i < 120; ++i) engine.run_step();
    for (auto _ : state) {
        engine.run_step();
        benchmark::DoNotOptimize(engine.frame().items().data());
    }
}
BENCHMARK(BM_MenuStep)->Repetitions(5)->ReportAggregatesOnly(true);

// Wrapping one 200,000-character word into the dialogue box (uncached).
void BM_WrapLongWord(benchmark::State& state) {
    EngineOptions o;
    o.fonts_dir = BRINDLEWOOD_BUILD_DIR "/fonts";
    Engine engine(o);
    std::string word(200000, 'A');
    std::size_t lines = 0;
    for (auto _ : state) {
        word.back() = word.back() == 'A' ? 'B' : 'A';  // a new text each time
        lines = engine.text().lines(kDefaultFont, word, 775).size();
    }
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_WrapLongWord)->Unit(benchmark::kMillisecond)->Iterations(5);

// A headless screenshot of the busy chapter screen, its textures already made.
void BM_Screenshot(benchmark::State& state) {
    auto engine = busy_screen();
    engine->run_step();
    const std::string path = "/tmp/brindlewood-bench-shot-" + std::to_string(::getpid()) + ".png";
    std::string error;
    Screenshots shots(*engine);
    shots.save(path, error);
    for (auto _ : state)
        if (!shots.save(path, error)) state.SkipWithError(error.c_str());
    std::remove(path.c_str());
}
BENCHMARK(BM_Screenshot)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
