#include "platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>

#include "platform/engine.h"
#include "platform/rasteriser.h"

namespace bw {

namespace {

std::string key_name(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

void no_display_message(const char* why) {
    std::fprintf(stderr, "brindlewood: no display available (%s); use --headless --script FILE\n",
                 why);
}

}  // namespace

bool display_available() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    bool fallback =
        driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
    bool ok = !fallback || (asked && SDL_strcasecmp(asked, driver) == 0);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return ok;
}

int run_window(Engine& engine) {
    if (!display_available()) {
        no_display_message("no window system found");
        return 1;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr,
                     "brindlewood: no display available (%s); use --headless --script FILE\n",
                     SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Brindlewood", SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, kScreenWidth, kScreenHeight,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        std::fprintf(stderr,
                     "brindlewood: cannot open a window (%s); use --headless --script FILE\n",
                     SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return 1;
    }
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::fprintf(stderr, "brindlewood: cannot draw to the window (%s)\n", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return 1;
    }
    SDL_RenderSetLogicalSize(renderer, kScreenWidth, kScreenHeight);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    auto raster = std::make_unique<Rasteriser>(engine, renderer);

    const Uint64 freq = SDL_GetPerformanceFrequency();
    const Uint64 step_ticks = freq / kStepsPerSecond;
    Uint64 next = SDL_GetPerformanceCounter();
    std::uint64_t drawn_version = ~0ull;
    bool overlay_was = false;
    bool text_input = false;

    while (!engine.ended()) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT:
                    engine.end_game();
                    break;
                case SDL_MOUSEBUTTONDOWN:
                    // Touch also arrives as finger events; skip SDL's mouse copies of them.
                    if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                        engine.queue_press(e.button.x, e.button.y);
                    break;
                case SDL_FINGERDOWN: {
                    int w = 0, h = 0;
                    SDL_GetWindowSize(window, &w, &h);
                    float lx = 0, ly = 0;
                    SDL_RenderWindowToLogical(renderer, static_cast<int>(e.tfinger.x * w),
                                              static_cast<int>(e.tfinger.y * h), &lx, &ly);
                    engine.queue_press(lx, ly);
                    break;
                }
                case SDL_KEYDOWN:
                    if (!e.key.repeat) engine.queue_key(key_name(e.key.keysym.sym));
                    break;
                case SDL_TEXTINPUT:
                    engine.queue_text(e.text.text);
                    break;
                case SDL_WINDOWEVENT:
                    drawn_version = ~0ull;
                    break;
                default:
                    break;
            }
        }
        if (engine.ended()) break;

        Uint64 now = SDL_GetPerformanceCounter();
        int budget = 5;  // never spiral after a stall
        while (now >= next && budget-- > 0) {
            engine.run_step();
            next += step_ticks;
        }
        if (now >= next) next = now + step_ticks;

        // The soft keyboard follows the prompt.
        bool want_text = engine.prompt().is_open();
        if (want_text != text_input) {
            want_text ? SDL_StartTextInput() : SDL_StopTextInput();
            text_input = want_text;
        }

        bool overlay = engine.ads().covering() || engine.prompt().is_open();
        if (engine.frame_version() != drawn_version || overlay || overlay_was) {
            raster->render();
            SDL_RenderPresent(renderer);
            drawn_version = engine.frame_version();
        }
        overlay_was = overlay;

        Uint64 after = SDL_GetPerformanceCounter();
        if (after < next) SDL_Delay(static_cast<Uint32>((next - after) * 1000 / freq));
    }
    raster.reset();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return 0;
}

}  // namespace bw
