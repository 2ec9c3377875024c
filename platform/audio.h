#pragma once
// Music and sound effects. The bookkeeping (what plays, whether it loops, the
// master gain) is kept here for every run; when an audio device is open the
// mixer backend also makes it audible. Without a device the game runs silent
// and the same questions still get true answers: what was started and not
// stopped is playing, and a sound played once stops after its length.
//
// Sounds without a file are synthesized. Music the screen may start next is
// synthesized ahead, on a thread of its own, and kept while it is playing or
// wished for; a track needed before it is made is made at once.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bw {

class Assets;
class MixerBackend;
struct SoundSpec;

class Audio {
public:
    // Makes a sound that has no file; must be safe to run on another thread.
    using Synth = std::function<std::vector<std::int16_t>(const std::string& name,
                                                          const SoundSpec& spec, int rate)>;
    // No synth: the game's own placeholder sounds.
    Audio(const Assets& assets, bool open_device, Synth synth = {});
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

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

    // The tracks the screen may start next, most pressing first: made ahead
    // where the device plays them. A made track that is neither playing nor
    // among them is let go. Without a device nothing is made.
    void prepare(const std::vector<std::string>& tracks);
    // Bytes of sound kept ready to play (none without a device).
    std::size_t kept_bytes() const;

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
