#pragma once
// The engine: screens, instances and the step loop, and the services the game
// reaches through it (audio, ads, links, the prompt, text, assets, random,
// settings). One Engine is one running game; there are no globals.
//
// One step, in this order:
//   1. the ad card and once-played sounds count down;
//   2. instance timers count down; a timer reaching 0 runs on_timer;
//   3. queued input: a press gives on_press to the topmost instance under the
//      point that takes presses, then on_tap to every instance; a key gives
//      on_key to every instance;
//   4. on_step of every instance;
//   5. the draw list is rebuilt: the backdrop, then on_draw of every instance
//      by depth (creation order within one depth);
//   6. removals, then a requested screen change, restart or end; a new screen's
//      first frame is built at once, in the step that opened it.
// While the text prompt is open, steps are held: only the prompt takes input,
// and only an end of the game (a closed window, a signal) goes through.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/draw_list.h"
#include "platform/instance.h"
#include "platform/links.h"
#include "platform/prompt.h"
#include "platform/random.h"
#include "platform/settings_file.h"
#include "platform/text.h"

namespace bw {

struct EngineOptions {
    bool headless = true;
    std::string save_dir = ".";         // folder of the save file
    std::string assets_dir = "assets";  // the shipped art (and sounds)
    std::string replacement_dir = {};   // PNG art and sounds that win over it; empty: none
    std::string fonts_dir = "fonts";
    std::string config_path;  // the game's settings file; empty: none
    std::uint64_t seed = kDefaultSeed;
    bool open_audio = false;
};

class Engine {
public:
    explicit Engine(EngineOptions options);
    ~Engine();

    // --- screens and the game's life
    using ScreenBuilder = std::function<void(Engine&)>;
    void add_screen(std::string name, ScreenBuilder build);
    bool has_screen(std::string_view name) const;
    void set_first_screen(std::string name) { first_screen_ = std::move(name); }
    // Runs at every start and restart, before the first screen opens.
    void add_game_start(std::function<void(Engine&)> handler);
    // Game start: the game-start handlers, then the first screen.
    void start();
    // Deferred to the end of the current step.
    void goto_screen(std::string name);
    void restart_game();
    void end_game();
    bool ended() const { return ended_; }
    const std::string& screen() const { return screen_; }

    // --- instances
    template <class T, class... Args>
    T& create(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        adopt(std::move(owned));
        return ref;
    }
    void remove(Instance& instance);
    void remove_family(std::string_view family);
    // The first live instance of an object, in creation order.
    Instance* find(std::string_view object) const;
    template <class T>
    T* find_as(std::string_view object) const {
        return dynamic_cast<T*>(find(object));
    }
    int count(std::string_view object) const;
    // Live instances in creation order.
    std::vector<Instance*> live() const;

    // --- the screen's backdrop picture (none: the screen's plain background)
    void set_backdrop(std::optional<int> number) { backdrop_ = number; }
    std::optional<int> backdrop() const { return backdrop_; }

    // --- input, handled in the next step
    void queue_press(double x, double y);
    void queue_press_on(Instance& instance);
    void queue_tap();  // a press on empty ground: the global tap only
    void queue_key(std::string name);
    void queue_text(std::string utf8);  // typed text, for the open prompt
    // The topmost instance under a point that takes presses.
    Instance* pressable_at(double x, double y) const;

    // --- the loop
    void run_step();
    std::uint64_t steps() const { return steps_; }
    const DrawList& frame() const { return frame_; }
    // A number that changes whenever the picture changes: the last built frame
    // differs from the one before (unless the ad card hides it), or the ad card
    // or the prompt (its text, caret or selection) changed over it.
    std::uint64_t frame_version() const { return frame_version_; }

    // --- pictures ahead of need
    // What the live instances may show after the next tap or two, with what
    // every screen they name shows as it opens.
    ArtList art_soon();
    // What a screen shows as it opens: its instances are built aside, without
    // their create handlers, and asked (Instance::art_shown). Kept once known.
    // The running screen is untouched, however the build ends.
    const ArtList& screen_art(const std::string& name);

    // --- services
    Audio& audio() { return *audio_; }
    Ads& ads() { return ads_; }
    Links& links() { return links_; }
    Prompt& prompt() { return prompt_; }
    Text& text() { return *text_; }
    Assets& assets() { return assets_; }
    const Assets& assets() const { return assets_; }
    Random& random() { return random_; }
    const SettingsFile& config() const { return config_; }
    const EngineOptions& options() const { return options_; }
    std::string save_path(const std::string& file) const;

private:
    struct Input {
        enum Kind { press_at, press_on, tap, key, text } kind;
        double x = 0, y = 0;
        Instance* target = nullptr;
        std::uint64_t target_serial = 0;
        std::string key_name = {};  // the key, or the typed text
    };
    class Preview;
    void adopt(std::unique_ptr<Instance> instance);
    void handle_input(const Input& input);
    void handle_prompt_input(const Input& input);
    // Hands the queued input out in order: to the prompt while it is open, else to the game; in
    // a held step (game_runs false) the game's share waits for the next step.
    void take_input(bool game_runs);
    void deliver_press(Instance* target);
    void build_frame();
    void compare_overlays();
    void end_of_step();
    void finish();  // the game ends now
    void open_screen(const std::string& name);
    void clear_instances(bool keep_persistent);

    EngineOptions options_;
    Assets assets_;
    std::unique_ptr<Text> text_;
    std::unique_ptr<Audio> audio_;
    Ads ads_;
    Links links_;
    Prompt prompt_;
    Random random_;
    SettingsFile config_;

    std::map<std::string, ScreenBuilder, std::less<>> screens_;
    std::map<std::string, ArtList, std::less<>> screen_art_;
    bool previewing_ = false;  // building a screen aside: no create handlers
    std::vector<std::function<void(Engine&)>> game_start_;
    std::string first_screen_, screen_;
    std::optional<std::string> pending_screen_;
    bool pending_restart_ = false, ended_ = false, end_requested_ = false;

    std::vector<std::unique_ptr<Instance>> instances_;
    std::uint64_t next_serial_ = 1;
    std::optional<int> backdrop_;
    std::vector<Input> input_;

    DrawState draw_state_;
    DrawList frame_{draw_state_};
    std::vector<DrawItem> previous_items_;
    std::uint64_t frame_version_ = 0;
    struct OverlayPicture {
        bool ad = false, prompt = false, selected = false;
        std::string caption, text;
        friend bool operator==(const OverlayPicture&, const OverlayPicture&) = default;
    } overlays_;
    std::uint64_t steps_ = 0;
};

}  // namespace bw
