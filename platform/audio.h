#pragma once
// Music and sound effects. The bookkeeping (what plays, whether it loops, the
// master gain) is kept here for every run; when an audio device is open the
// mixer backend also makes it audible. Without a device the game runs silent
// and the same questions still get true answers: what was started and not
// stopped is playing, and a sound played once stops after its length.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bw {

class Assets;
class MixerBackend;

class Audio {
public:
    Audio(const Assets& assets, bool open_device);
    ~Audio();

    void play_music(const std::string& track, bool loop = true);
    void play_sound(const std::string& effect);
    void stop_all();
    bool is_playing(const std::string& name) const;
    void set_master_gain(double gain);  // clamped to 0..1
    double master_gain() const { return gain_; }

    // The current track, if one is playing.
    std::optional<std::string> music() const;
    bool music_loops() const { return music_ && music_->loop; }
    // Effects started since the last call, in order.
    std::vector<std::string> take_started();

    // Once per engine step: sounds played once run out after their length.
    void tick();

private:
    struct Playing {
        std::string name;
        bool loop = false;
        std::int64_t steps_left = 0;  // ignored while looping
    };
    std::int64_t length_in_steps(const std::string& name) const;

    const Assets& assets_;
    std::unique_ptr<MixerBackend> backend_;
    std::optional<Playing> music_;
    std::vector<Playing> effects_;
    std::vector<std::string> started_;
    double gain_ = 1.0;
};

}  // namespace bw
