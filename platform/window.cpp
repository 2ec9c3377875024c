#include "platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine.h"
#include "platform/rasteriser.h"
#include "platform/step_clock.h"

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
    // Starting video costs tens of milliseconds: it is started once, here, and
    // left running for the window.
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    bool fallback =
        driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
    bool ok = !fallback || (asked && SDL_strcasecmp(asked, driver) == 0);
    if (!ok) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return ok;
}

namespace {

// The render driver SDL would pick, and the window flag it needs: made
// without it, SDL throws the first window away and maps a second one.
struct RenderChoice {
    int index = -1;
    Uint32 window_flag = 0;
};

// Whether the machine has a GPU to draw with. Where it has none (a virtual
// machine, a desktop under Xvfb), OpenGL is drawn in software through a shader
// compiler that costs some 60 MB and several times the CPU that SDL's own
// software renderer needs for this game's 800 x 600 picture.
bool has_gpu() {
#if defined(__linux__) && !defined(__ANDROID__)
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
    return false;
#else
    return true;
#endif
}

RenderChoice choose_renderer() {
    const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if ((!hint || !*hint) && !has_gpu()) {
        // Also keep SDL from putting an OpenGL context behind the window surface.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        hint = "software";
    }
    RenderChoice fallback;
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(i, &info) != 0) continue;
        const std::string name = info.name;
        Uint32 flag = name.rfind("opengl", 0) == 0 ? SDL_WINDOW_OPENGL
                      : name == "metal"            ? SDL_WINDOW_METAL
                                                   : 0;
        if (hint && *hint) {
            if (SDL_strcasecmp(hint, info.name) == 0) return {i, flag};
            continue;
        }
        if ((info.flags & SDL_RENDERER_ACCELERATED) && fallback.index < 0) fallback = {i, flag};
    }
    return fallback;
}

// BRINDLEWOOD_STATS=1: four lines a second on standard error with the
// presents made, one at the first frame, and one at every present and every
// press or key, for measuring the window's cost and how fast a tap shows.
class PresentStats {
public:
    PresentStats() {
        const char* v = SDL_getenv("BRINDLEWOOD_STATS");
        on_ = v && *v && SDL_strcmp(v, "0") != 0;
        second_start_ = SDL_GetPerformanceCounter();
    }
    void presented(const Engine& engine) {
        ++presents_;
        ++second_presents_;
        if (!on_) return;
        if (presents_ == 1)
            std::fprintf(stderr, "brindlewood: stats: first_frame_unix=%.6f\n", now());
        std::fprintf(stderr, "brindlewood: stats: present_unix=%.6f screen=%s\n", now(),
                     engine.screen().c_str());
    }
    // A press or key arrived: with the presents, how long a tap takes to show.
    void input() const {
        if (on_) std::fprintf(stderr, "brindlewood: stats: input_unix=%.6f\n", now());
    }
    void tick(Engine& engine) {
        if (!on_) return;
        Uint64 now = SDL_GetPerformanceCounter();
        const Uint64 freq = SDL_GetPerformanceFrequency();
        if (now - second_start_ < freq / 4) return;
        std::fprintf(
            stderr, "brindlewood: stats: screen=%s ad=%d prompt=%d presents=%llu ms=%.1f\n",
            engine.screen().c_str(), engine.ads().covering() ? 1 : 0,
            engine.prompt().is_open() ? 1 : 0, static_cast<unsigned long long>(second_presents_),
            1000.0 * static_cast<double>(now - second_start_) / static_cast<double>(freq));
        second_presents_ = 0;
        second_start_ = now;
    }
    void finish() const {
        if (on_)
            std::fprintf(stderr, "brindlewood: stats: presents=%llu\n",
                         static_cast<unsigned long long>(presents_));
    }

private:
    static double now() {
        auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
        return std::chrono::duration<double>(since_epoch).count();
    }
    bool on_ = false;
    Uint64 presents_ = 0, second_presents_ = 0, second_start_ = 0;
};

}  // namespace

int run_window(Engine& engine) {
    if (!display_available()) {
        no_display_message("no window system found");
        return 1;
    }
    const RenderChoice choice = choose_renderer();
    SDL_Window* window = SDL_CreateWindow(
        "Brindlewood", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenWidth, kScreenHeight,
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | choice.window_flag);
    if (!window) {
        std::fprintf(stderr,
                     "brindlewood: cannot open a window (%s); use --headless --script FILE\n",
                     SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return 1;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Renderer* renderer = SDL_CreateRenderer(
        window, choice.index, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::fprintf(stderr, "brindlewood: cannot draw to the window (%s)\n", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return 1;
    }
    SDL_RenderSetLogicalSize(renderer, kScreenWidth, kScreenHeight);
    auto raster = std::make_unique<Rasteriser>(engine, renderer);

    const Uint64 freq = SDL_GetPerformanceFrequency();
    const Uint64 step_ticks = freq / kStepsPerSecond;
    StepClock clock(SDL_GetPerformanceCounter(), step_ticks);
    std::uint64_t drawn_version = ~0ull;
    bool text_input = false;
    PresentStats stats;
    std::uint64_t idle_version = 0;
    int idle_steps = 0;

    while (!engine.ended()) {
        SDL_Event e;
        bool input = false;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT:
                    engine.end_game();
                    break;
                case SDL_MOUSEBUTTONDOWN:
                    // Touch also arrives as finger events; skip SDL's mouse copies of them.
                    if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                        engine.queue_press(e.button.x, e.button.y);
                        input = true;
                    }
                    break;
                case SDL_FINGERDOWN: {
                    int w = 0, h = 0;
                    SDL_GetWindowSize(window, &w, &h);
                    float lx = 0, ly = 0;
                    SDL_RenderWindowToLogical(renderer, static_cast<int>(e.tfinger.x * w),
                                              static_cast<int>(e.tfinger.y * h), &lx, &ly);
                    engine.queue_press(lx, ly);
                    input = true;
                    break;
                }
                case SDL_KEYDOWN:
                    if (!e.key.repeat) {
                        engine.queue_key(key_name(e.key.keysym.sym));
                        input = true;
                    }
                    break;
                case SDL_TEXTINPUT:
                    engine.queue_text(e.text.text);
                    input = true;
                    break;
                case SDL_WINDOWEVENT:
                    // Only what uncovers or rescales the picture needs it drawn again.
                    switch (e.window.event) {
                        case SDL_WINDOWEVENT_SHOWN:
                        case SDL_WINDOWEVENT_EXPOSED:
                        case SDL_WINDOWEVENT_RESIZED:
                        case SDL_WINDOWEVENT_SIZE_CHANGED:
                        case SDL_WINDOWEVENT_MAXIMIZED:
                        case SDL_WINDOWEVENT_RESTORED:
                            drawn_version = ~0ull;
                            break;
                        default:
                            break;
                    }
                    break;
                default:
                    break;
            }
        }
        if (engine.ended()) break;
        const Uint64 now = SDL_GetPerformanceCounter();
        if (input) {
            stats.input();
            idle_steps = 0;
        }
        // A press is answered in this pass, not at the next step due: that
        // step runs now (a screen it opens has its first picture built in it).
        bool at_once = input;
        for (int budget = 5; budget > 0; --budget) {  // never spiral after a stall
            if (!clock.step_now(now, at_once)) break;
            engine.run_step();
            clock.stepped();
            at_once = false;
        }
        clock.skip_missed(now);

        // The soft keyboard follows the prompt.
        bool want_text = engine.prompt().is_open();
        if (want_text != text_input) {
            want_text ? SDL_StartTextInput() : SDL_StopTextInput();
            text_input = want_text;
        }

        // A frame is presented only when the picture changed.
        if (engine.frame_version() != drawn_version) {
            const bool changed = raster->picture_changed();
            if (changed || drawn_version == ~0ull) {
                raster->render();
                SDL_RenderPresent(renderer);
                stats.presented(engine);
                // What the next tap may bring is drawn, and its music made,
                // meanwhile, off this thread.
                const ArtList soon = engine.art_soon();
                raster->prepare(soon);
                engine.audio().prepare(soon.music);
            }
            drawn_version = engine.frame_version();
        }
        stats.tick(engine);

        // While the picture stands still the loop wakes for every third step
        // only and runs the steps due (input wakes it at once): a still screen
        // then costs a third of the wake-ups.
        idle_steps = engine.frame_version() == idle_version ? idle_steps + 1 : 0;
        idle_version = engine.frame_version();
        const Uint64 wake =
            idle_steps >= kStepsPerSecond / 2 ? clock.next() + 2 * step_ticks : clock.next();
        Uint64 after = SDL_GetPerformanceCounter();
        if (after < wake)
            SDL_WaitEventTimeout(nullptr, static_cast<int>((wake - after) * 1000 / freq));
    }
    stats.finish();
    raster.reset();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return 0;
}

}  // namespace bw
