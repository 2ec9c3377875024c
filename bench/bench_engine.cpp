// Engine speed: one step of a busy chapter screen (draw list only), and the
// same frame rasterised with SDL's software renderer.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "app/game.h"
#include "platform/engine.h"
#include "platform/rasteriser.h"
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

}  // namespace

BENCHMARK_MAIN();
