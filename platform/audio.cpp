/*
 * Keeps a step-counted record of the current track and the running effects, and passes the same
 * requests on to SDL_mixer when a device could be opened. Queries read the record and never ask
 * the mixer, so their answers are the same without a device. Lengths come from the sound specs and
 * run down in tick. The backend turns a name into a chunk at first use, from a sound file or by
 * synthesis, and caches it.
 */
#include "platform/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>

#include "platform/assets.h"
#include "platform/placeholder_audio.h"
#include "platform/types.h"

namespace bw {

// Makes the bookkeeping audible through SDL_mixer. Channel 0 is kept for music.
class MixerBackend {
public:
    explicit MixerBackend(const Assets& assets) : assets_(assets) {}
    ~MixerBackend() {
        Mix_HaltChannel(-1);
        for (auto& [name, chunk] : chunks_) Mix_FreeChunk(chunk.chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool open() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        Mix_AllocateChannels(16);
        // Takes channel 0 out of the pool that a request for channel -1 picks from, so no effect
        // can cut off the music and 15 of the 16 channels are left for effects.
        Mix_ReserveChannels(1);
        return true;
    }

    void play(const std::string& name, bool music, bool loop) {
        Mix_Chunk* chunk = load(name);
        if (!chunk) return;
        Mix_PlayChannel(music ? 0 : -1, chunk, loop ? -1 : 0);
    }
    void stop_all() { Mix_HaltChannel(-1); }
    void gain(double g) { Mix_MasterVolume(static_cast<int>(std::lround(g * MIX_MAX_VOLUME))); }

private:
    static constexpr int kRate = 44100;
    struct Loaded {
        Mix_Chunk* chunk = nullptr;
        std::vector<std::int16_t> samples;  // owns a synthesized chunk's data
    };

    Mix_Chunk* load(const std::string& name) {
        auto it = chunks_.find(name);
        if (it != chunks_.end()) return it->second.chunk;
        Loaded loaded;
        for (const char* ext : {".ogg", ".wav"}) {
            std::string path = assets_.dir() + "/sounds/" + name + ext;
            if (std::filesystem::exists(path)) {
                loaded.chunk = Mix_LoadWAV(path.c_str());
                if (!loaded.chunk)
                    std::fprintf(stderr, "brindlewood: cannot read %s: %s\n", path.c_str(),
                                 Mix_GetError());
                break;
            }
        }
        // Reached when no file exists or the one found cannot be read; an unreadable .ogg is
        // replaced by synthesis even if a .wav lies beside it.
        if (!loaded.chunk) {
            const SoundSpec* spec = assets_.sound(name);
            SoundSpec fallback;
            loaded.samples = synth_sound(name, spec ? *spec : fallback, kRate);
            // The mixer plays straight from this buffer without copying it. The length is in
            // bytes: 44100 samples make 88200.
            loaded.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(loaded.samples.data()),
                                             static_cast<Uint32>(loaded.samples.size() * 2));
        }
        // Moving the vector hands over its heap buffer, so the pointer inside the chunk stays
        // valid; a copy would leave it dangling once the local is gone.
        auto [pos, _] = chunks_.emplace(name, std::move(loaded));
        return pos->second.chunk;
    }

    const Assets& assets_;
    std::map<std::string, Loaded> chunks_;
};

Audio::Audio(const Assets& assets, bool open_device) : assets_(assets) {
    if (open_device) {
        auto backend = std::make_unique<MixerBackend>(assets);
        if (backend->open())
            backend_ = std::move(backend);
        else
            std::fprintf(stderr, "brindlewood: no audio device, playing silent\n");
    }
}

Audio::~Audio() = default;

// Rounds up to whole steps and never goes below 1, so a sound of zero seconds still counts as
// playing until the next tick. A name without a spec counts as one second.
std::int64_t Audio::length_in_steps(const std::string& name) const {
    const SoundSpec* spec = assets_.sound(name);
    double seconds = spec ? spec->seconds : 1.0;
    return std::max<std::int64_t>(1,
                                  static_cast<std::int64_t>(std::ceil(seconds * kStepsPerSecond)));
}

void Audio::play_music(const std::string& track, bool loop) {
    if (music_ && backend_) Mix_HaltChannel(0);
    music_ = Playing{track, loop, length_in_steps(track)};
    if (backend_) backend_->play(track, true, loop);
}

void Audio::play_sound(const std::string& effect) {
    effects_.push_back(Playing{effect, false, length_in_steps(effect)});
    started_.push_back(effect);
    if (backend_) backend_->play(effect, false, false);
}

// The started_ list is left alone, so an effect that was started and then stopped is still
// reported by the next take_started.
void Audio::stop_all() {
    music_.reset();
    effects_.clear();
    if (backend_) backend_->stop_all();
}

bool Audio::is_playing(const std::string& name) const {
    if (music_ && music_->name == name) return true;
    for (const auto& e : effects_)
        if (e.name == name) return true;
    return false;
}

void Audio::set_master_gain(double gain) {
    gain_ = std::clamp(gain, 0.0, 1.0);
    if (backend_) backend_->gain(gain_);
}

std::optional<std::string> Audio::music() const {
    if (!music_) return std::nullopt;
    return music_->name;
}

std::vector<std::string> Audio::take_started() {
    std::vector<std::string> out;
    out.swap(started_);
    return out;
}

void Audio::tick() {
    // A length of 3 goes 2, 1, 0 and ends at the third tick. Looping music fails the second test
    // before the decrement, so its count stays put.
    if (music_ && !music_->loop && --music_->steps_left <= 0) music_.reset();
    std::erase_if(effects_, [](Playing& e) { return --e.steps_left <= 0; });
}

}  // namespace bw
