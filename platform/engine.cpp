#include "platform/engine.h"

#include <algorithm>
#include <cstdio>

#include "platform/overlays.h"

namespace bw {

Engine::Engine(EngineOptions options)
    : options_(std::move(options)),
      assets_(options_.assets_dir, options_.replacement_dir),
      text_(std::make_unique<Text>(options_.fonts_dir)),
      audio_(std::make_unique<Audio>(assets_, options_.open_audio)),
      links_(options_.headless),
      random_(options_.seed) {
    if (!options_.config_path.empty()) config_ = SettingsFile::load(options_.config_path);
    ads_.set_show_steps(ad_steps_from(config_.get_number("ads", "show_steps", kDefaultAdSteps)));
    declare_overlay_art(assets_);
}

Engine::~Engine() {
    // Instances may reach services in their destructors; drop them first.
    instances_.clear();
}

void Engine::add_screen(std::string name, ScreenBuilder build) {
    screens_[std::move(name)] = std::move(build);
}

bool Engine::has_screen(std::string_view name) const {
    return screens_.find(name) != screens_.end();
}

void Engine::add_game_start(std::function<void(Engine&)> handler) {
    game_start_.push_back(std::move(handler));
}

void Engine::start() {
    // From here on pictures are drawn from the catalogue on another thread too.
    assets_.freeze();
    for (auto& handler : game_start_) handler(*this);
    open_screen(first_screen_);
}

void Engine::goto_screen(std::string name) {
    pending_screen_ = std::move(name);
}
void Engine::restart_game() {
    pending_restart_ = true;
}
void Engine::end_game() {
    end_requested_ = true;
}

void Engine::adopt(std::unique_ptr<Instance> instance) {
    Instance& ref = *instance;
    // Serials are not reset by a restart, so within one engine no two instances share one.
    ref.serial_ = next_serial_++;
    instances_.push_back(std::move(instance));
    // The instance is already in the list here, so its create handler can find it. The reference
    // survives growth of the list because the list holds pointers.
    if (!previewing_) ref.on_create(*this);
}

ArtList Engine::art_soon() {
    ArtList art;
    for (const Instance* i : live()) i->art_soon(*this, art);
    for (const std::string& name : std::vector<std::string>(art.screens)) art.add(screen_art(name));
    overlay_art_soon(ads_, art);
    return art;
}

// A screen built aside: the running screen's instances, its backdrop and the
// count of instances made are set by while it is built, and put back however
// the build ends; what was built goes when the preview does.
class Engine::Preview {
public:
    explicit Preview(Engine& engine)
        : engine_(engine), backdrop_(engine.backdrop_), next_serial_(engine.next_serial_) {
        running_.swap(engine.instances_);
        engine.backdrop_.reset();
        engine.previewing_ = true;
    }
    ~Preview() {
        engine_.previewing_ = false;
        engine_.instances_.swap(running_);
        engine_.backdrop_ = backdrop_;
        engine_.next_serial_ = next_serial_;
    }
    Preview(const Preview&) = delete;
    Preview& operator=(const Preview&) = delete;

private:
    Engine& engine_;
    std::vector<std::unique_ptr<Instance>> running_;
    std::optional<int> backdrop_;
    std::uint64_t next_serial_;
};

const ArtList& Engine::screen_art(const std::string& name) {
    if (auto known = screen_art_.find(name); known != screen_art_.end()) return known->second;
    ArtList art;
    if (auto builder = screens_.find(name); builder != screens_.end() && !previewing_) {
        try {
            Preview preview(*this);
            builder->second(*this);
            if (backdrop_) art.backdrop(*backdrop_);
            for (const auto& i : instances_) i->art_shown(*this, art);
        } catch (const std::exception& e) {
            // Only a wish is lost: the screen's pictures are drawn when it opens.
            std::fprintf(stderr, "brindlewood: cannot look ahead at screen %s: %s\n", name.c_str(),
                         e.what());
            art = {};
        }
    }
    art.screens.clear();  // a preview names what it shows, not where it leads
    return screen_art_[name] = std::move(art);
}

// Only sets the flag. A handler may therefore remove its own instance and still use it until it
// returns; the memory goes at the end of the step.
void Engine::remove(Instance& instance) {
    instance.removed_ = true;
}

void Engine::remove_family(std::string_view family) {
    for (auto& i : instances_)
        if (i->in_family(family)) i->removed_ = true;
}

Instance* Engine::find(std::string_view object) const {
    for (auto& i : instances_)
        if (!i->removed_ && i->object() == object) return i.get();
    return nullptr;
}

int Engine::count(std::string_view object) const {
    int n = 0;
    for (auto& i : instances_)
        if (!i->removed_ && i->object() == object) ++n;
    return n;
}

// Returns a snapshot, so handlers may create instances while a caller loops over it. New ones are
// not visited in that pass, and callers check removed_ again because an earlier handler may have
// set it.
std::vector<Instance*> Engine::live() const {
    std::vector<Instance*> out;
    out.reserve(instances_.size());
    for (auto& i : instances_)
        if (!i->removed_) out.push_back(i.get());
    return out;
}

void Engine::queue_press(double x, double y) {
    input_.push_back({Input::press_at, x, y});
}
void Engine::queue_press_on(Instance& instance) {
    Input in{Input::press_on};
    in.target = &instance;
    // The pointer alone is not enough: the target may be destroyed before the input is handled and
    // a new instance may get the same address, but not the same serial.
    in.target_serial = instance.serial_;
    input_.push_back(in);
}
void Engine::queue_tap() {
    input_.push_back({Input::tap});
}
void Engine::queue_key(std::string name) {
    Input in{Input::key};
    in.key_name = std::move(name);
    input_.push_back(std::move(in));
}
void Engine::queue_text(std::string utf8) {
    Input in{Input::text};
    in.key_name = std::move(utf8);
    input_.push_back(std::move(in));
}

// With instances at depths 0, 5 and 5 under the point, the third is returned. Null means that
// nothing there takes a press.
Instance* Engine::pressable_at(double x, double y) const {
    Instance* best = nullptr;
    for (auto& i : instances_) {
        if (i->removed_ || !i->takes_press() || !i->hit_box(*this).contains(x, y)) continue;
        // Later in the list means drawn later within a depth, so >= keeps the topmost.
        if (!best || i->depth >= best->depth) best = i.get();
    }
    return best;
}

void Engine::deliver_press(Instance* target) {
    // The instance press comes first, then the global tap reaches everyone.
    if (target && !target->removed_) target->on_press(*this);
    // The list is taken after on_press, so instances created by that handler get this tap as well.
    for (Instance* i : live()) {
        if (!i->removed_) i->on_tap(*this);
    }
}

void Engine::handle_input(const Input& in) {
    if (in.kind == Input::key) {
        for (Instance* i : live())
            if (!i->removed_) i->on_key(*this, in.key_name);
        return;
    }
    if (in.kind == Input::text) return;  // only the prompt takes text
    if (ads_.covering()) return;         // the ad card swallows presses
    switch (in.kind) {
        case Input::press_at:
            deliver_press(pressable_at(in.x, in.y));
            break;
        case Input::press_on: {
            Instance* target = nullptr;
            // Compares addresses without following in.target, which may no longer exist. If
            // nothing matches, the press becomes a plain tap.
            for (auto& i : instances_)
                if (i.get() == in.target && i->serial_ == in.target_serial) target = i.get();
            deliver_press(target);
            break;
        }
        case Input::tap:
            deliver_press(nullptr);
            break;
        default:
            break;
    }
}

void Engine::handle_prompt_input(const Input& in) {
    switch (in.kind) {
        case Input::text:
            prompt_.type(in.key_name);
            break;
        case Input::key:
            if (in.key_name == "return" || in.key_name == "keypad enter")
                prompt_.ok();
            else if (in.key_name == "escape" || in.key_name == "ac back")
                prompt_.cancel();
            else if (in.key_name == "backspace")
                prompt_.backspace();
            break;
        case Input::press_at:
            if (Prompt::kOk.contains(in.x, in.y))
                prompt_.ok();
            else if (Prompt::kCancel.contains(in.x, in.y))
                prompt_.cancel();
            break;
        default:
            break;
    }
}

void Engine::take_input(bool game_runs) {
    // Swapping the queue out first lets handlers queue more input, which waits for a later step.
    // The prompt is checked anew for each item: if a press opens it, the items behind that press
    // go to the prompt in the same step.
    std::vector<Input> pending;
    pending.swap(input_);
    for (const Input& in : pending) {
        if (prompt_.is_open())
            handle_prompt_input(in);
        else if (game_runs)
            handle_input(in);
        else
            input_.push_back(in);  // whatever follows the answer waits for the next step
    }
}

void Engine::run_step() {
    if (ended_) return;
    if (prompt_.is_open()) {
        // The game is held while the prompt is open, but a close of the window
        // or a signal still ends it (Escape is the prompt's own Cancel).
        take_input(/*game_runs=*/false);
        compare_overlays();
        if (end_requested_) finish();
        return;
    }
    ++steps_;
    ads_.tick();
    audio_->tick();

    for (Instance* i : live()) {
        if (i->removed_ || i->timer_ <= 0) continue;
        if (--i->timer_ == 0) {
            i->timer_ = -1;
            i->on_timer(*this);
        }
    }

    take_input(/*game_runs=*/true);

    for (Instance* i : live())
        if (!i->removed_) i->on_step(*this);

    build_frame();
    end_of_step();
}

// GCC 12 wrongly reports strings inside moved draw items as uninitialised.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
void Engine::build_frame() {
    frame_.swap_items(previous_items_);
    frame_.clear();
    if (backdrop_) frame_.backdrop(*backdrop_);
    std::vector<Instance*> order = live();
    std::stable_sort(order.begin(), order.end(),
                     [](const Instance* a, const Instance* b) { return a->depth < b->depth; });
    for (Instance* i : order)
        if (!i->removed_) i->on_draw(*this, frame_);
    // The ad card hides the whole frame: what changes beneath it shows once the card is gone.
    if (!ads_.covering() && frame_.items() != previous_items_) ++frame_version_;
    compare_overlays();
}

// The ad card and the prompt are drawn over the frame, not in it.
void Engine::compare_overlays() {
    OverlayPicture now;
    now.ad = ads_.covering();
    now.prompt = prompt_.is_open();
    now.selected = now.prompt && prompt_.selected();
    // Caption and text stay empty while the prompt is closed, so changes to them then do not count
    // as a new picture.
    if (now.prompt) {
        now.caption = prompt_.caption();
        now.text = prompt_.text();
    }
    if (!(now == overlays_)) {
        overlays_ = std::move(now);
        ++frame_version_;
    }
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

// Persistent instances survive a screen change but not a restart. One already flagged as removed
// goes in either case.
void Engine::clear_instances(bool keep_persistent) {
    for (auto& i : instances_)
        if (!keep_persistent || !i->persistent) i->removed_ = true;
    std::erase_if(instances_, [](const auto& i) { return i->removed_; });
}

void Engine::open_screen(const std::string& name) {
    auto it = screens_.find(name);
    // An unknown name is reported and leaves the current screen, its instances and its backdrop as
    // they were.
    if (it == screens_.end()) {
        std::fprintf(stderr, "brindlewood: no screen named '%s'\n", name.c_str());
        return;
    }
    clear_instances(true);
    backdrop_.reset();
    screen_ = name;
    it->second(*this);
}

void Engine::finish() {
    ended_ = true;
    audio_->stop_all();
}

void Engine::end_of_step() {
    std::erase_if(instances_, [](const auto& i) { return i->removed_; });
    if (end_requested_) {
        finish();
        return;
    }
    if (pending_restart_) {
        pending_restart_ = false;
        pending_screen_.reset();
        clear_instances(false);
        input_.clear();
        audio_->stop_all();
        draw_state_ = DrawState{};
        backdrop_.reset();
        start();
        build_frame();
        return;
    }
    if (pending_screen_) {
        std::string name = std::move(*pending_screen_);
        pending_screen_.reset();
        open_screen(name);
        // The new screen's first picture belongs to the step that opened it: a button shows its
        // screen at once, without a step of its own run ahead of the clock.
        build_frame();
    }
}

// Adds the slash only if it is missing: "saves" and "saves/" both give "saves/" plus the file
// name, and an empty folder gives "./".
std::string Engine::save_path(const std::string& file) const {
    std::string dir = options_.save_dir.empty() ? "." : options_.save_dir;
    if (dir.back() != '/') dir += '/';
    return dir + file;
}

}  // namespace bw
