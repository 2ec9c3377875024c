/*
 * Keeps a ledger of the current music track and the running effects, counted down in engine steps,
 * and mirrors every change to SDL_mixer when a device could be opened. The ledger is written
 * whether or not there is a backend, so questions about what plays are answered from it and not
 * from the mixer. A play request goes through the backend's load, which tries the cache, then a
 * sound file, then samples made ahead, and last synthesis on the spot. Loaded sounds stay cached;
 * prepare drops synthesized music that is no longer needed.
 */
#include "platform/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>

#include "platform/ahead_loader.h"
#include "platform/assets.h"
#include "platform/placeholder_audio.h"
#include "platform/types.h"

namespace bw {

// Makes the bookkeeping audible through SDL_mixer. Channel 0 is kept for music.
class MixerBackend {
public:
    MixerBackend(const Assets& assets, Audio::Synth synth)
        : assets_(assets), synth_(std::move(synth)) {}
    ~MixerBackend() {
        ahead_.reset();  // its thread may be making a track: that one is let go
        Mix_HaltChannel(-1);
        // The chunks are freed while the mixer is still open. The sample vectors some of them
        // point into are members, so they outlive this loop.
        for (auto& [name, sound] : sounds_) Mix_FreeChunk(sound.chunk);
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
        // Reserving the first channel keeps a request for "any free channel" (-1) from landing on
        // channel 0, so an effect cannot cut the music off. That leaves 15 channels for effects;
        // with all of them busy a further effect is not heard, though the ledger still counts it.
        Mix_ReserveChannels(1);
        return true;
    }

    void play(const std::string& name, bool music, bool loop) {
        Mix_Chunk* chunk = load(name, music);
        if (!chunk) return;
        // The last argument counts repeats, not plays: -1 repeats without end, 0 plays once.
        Mix_PlayChannel(music ? 0 : -1, chunk, loop ? -1 : 0);
    }
    void stop_music() { Mix_HaltChannel(0); }
    void stop_all() { Mix_HaltChannel(-1); }
    // Expects a gain already clamped to 0..1. MIX_MAX_VOLUME is 128, so 0.3 gives 38.4 and is set
    // as 38.
    void gain(double g) { Mix_MasterVolume(static_cast<int>(std::lround(g * MIX_MAX_VOLUME))); }

    // Keeps the synthesized tracks that play or are wished for, and wishes for
    // the rest of those not made yet.
    void prepare(const std::vector<std::string>& tracks, const std::string& playing) {
        const auto wished = [&tracks](const std::string& name) {
            return std::find(tracks.begin(), tracks.end(), name) != tracks.end();
        };
        for (auto it = sounds_.begin(); it != sounds_.end();) {
            const Sound& s = it->second;
            // Effects and sounds read from files pass this test untouched and stay cached until
            // the backend goes. The playing track is spared because the mixer is still reading its
            // samples.
            if (s.synthesized && s.music && it->first != playing && !wished(it->first)) {
                Mix_FreeChunk(s.chunk);
                it = sounds_.erase(it);
            } else {
                ++it;
            }
        }
        // The wishes keep the caller's order, most pressing first. Tracks with a file are left
        // out, as load reads those when they are played.
        std::vector<std::pair<std::string, TrackLoader::Make>> wishes;
        for (const std::string& name : tracks)
            if (!sounds_.count(name) && !lost_.count(name) && file_of(name).empty())
                wishes.emplace_back(name, make(name));
        ahead_->want(std::move(wishes));
    }

    std::size_t kept_bytes() const {
        std::size_t bytes = 0;
        for (const auto& [_, s] : sounds_) bytes += s.chunk ? s.chunk->alen : 0;
        return bytes;
    }

private:
    static constexpr int kRate = 44100;
    using Samples = std::vector<std::int16_t>;
    using TrackLoader = AheadLoader<Samples>;
    struct Sound {
        Mix_Chunk* chunk = nullptr;
        // The chunk holds a pointer into this buffer, so the vector must not be resized or copied
        // away while the chunk exists.
        Samples samples;  // a synthesized sound's data, which its chunk plays
        bool synthesized = false;
        bool music = false;
    };

    // The sound's file, or "" when it is synthesized.
    const std::string& file_of(const std::string& name) {
        // The answer is remembered, "" included, so the disk is searched once per name and a file
        // added later is not noticed. With both files present .ogg wins. The returned reference
        // stays good because map entries do not move.
        auto [it, added] = files_.try_emplace(name);
        if (added) {
            for (const char* ext : {".ogg", ".wav"}) {
                std::string path = assets_.dir() + "/sounds/" + name + ext;
                if (std::filesystem::exists(path)) {
                    it->second = std::move(path);
                    break;
                }
            }
        }
        return it->second;
    }

    // What synthesizes a sound: its SoundSpec is copied here, so the thread reads nothing shared.
    TrackLoader::Make make(const std::string& name) const {
        // A name without a spec is synthesized from a default SoundSpec.
        const SoundSpec* spec = assets_.sound(name);
        return [synth = synth_, name, spec = spec ? *spec : SoundSpec{}](std::string&) {
            return synth(name, spec, kRate);
        };
    }

    Mix_Chunk* load(const std::string& name, bool music) {
        auto it = sounds_.find(name);
        if (it != sounds_.end()) return it->second.chunk;
        if (lost_.count(name)) return nullptr;
        Sound sound;
        // Set by the first load alone, since later ones return the cached chunk. It decides
        // whether prepare may drop the sound.
        sound.music = music;
        if (const std::string& path = file_of(name); !path.empty()) {
            sound.chunk = Mix_LoadWAV(path.c_str());
            if (!sound.chunk)
                std::fprintf(stderr, "brindlewood: cannot read %s: %s\n", path.c_str(),
                             Mix_GetError());
        }
        // Reached without a file and also after an unreadable one, so a broken file falls back to
        // synthesis.
        if (!sound.chunk) {
            std::string error;
            // When nothing made ahead can be taken, the sound is made here and the caller waits
            // for it.
            if (!ahead_->take(name, sound.samples, error))
                sound.samples = TrackLoader::make_now(make(name), name, error);
            if (sound.samples.empty()) {
                // Lost for this session: it plays silent rather than failing again.
                if (error.empty()) error = name + ": no sound was made";
                std::fprintf(stderr, "brindlewood: %s; it plays silent\n", error.c_str());
                lost_.insert(name);
                return nullptr;
            }
            sound.synthesized = true;
            // SDL_mixer neither copies nor converts these bytes, so they must already be in the
            // format it plays. The length is in bytes, two per 16-bit sample: 1000 samples give
            // 2000.
            sound.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(sound.samples.data()),
                                            static_cast<Uint32>(sound.samples.size() * 2));
        }
        // Moving the sound hands its sample buffer over at the same address, so the chunk's
        // pointer stays good; a copy would break it.
        return sounds_.emplace(name, std::move(sound)).first->second.chunk;
    }

    const Assets& assets_;
    const Audio::Synth synth_;
    std::map<std::string, Sound> sounds_;
    std::map<std::string, std::string> files_;
    std::set<std::string> lost_;
    std::unique_ptr<TrackLoader> ahead_ = std::make_unique<TrackLoader>("music tracks");
};

Audio::Audio(const Assets& assets, bool open_device, Synth synth) : assets_(assets) {
    if (!synth) synth = synth_sound;
    if (open_device) {
        auto backend = std::make_unique<MixerBackend>(assets, std::move(synth));
        // On failure backend_ stays null, which the other methods take as "ledger only".
        if (backend->open())
            backend_ = std::move(backend);
        else
            std::fprintf(stderr, "brindlewood: no audio device, playing silent\n");
    }
}

// Defined here because destroying backend_ needs the complete MixerBackend, which the header only
// declares.
Audio::~Audio() = default;

// An unknown name counts as one second. Part of a step is rounded up and the least is 1: if
// kStepsPerSecond were 60, 0.51 s would be 30.6 and count as 31.
std::int64_t Audio::length_in_steps(const std::string& name) const {
    const SoundSpec* spec = assets_.sound(name);
    double seconds = spec ? spec->seconds : 1.0;
    return std::max<std::int64_t>(1,
                                  static_cast<std::int64_t>(std::ceil(seconds * kStepsPerSecond)));
}

void Audio::play_music(const std::string& track, bool loop) {
    // The old track is silenced before the new one is loaded; otherwise it would sound on during a
    // slow synthesis, or for good if the new track turns out lost.
    if (music_ && backend_) backend_->stop_music();
    music_ = Playing{track, loop, length_in_steps(track)};
    if (backend_) backend_->play(track, true, loop);
}

// Starting the same effect twice makes two entries with their own countdowns, so is_playing holds
// until the later one runs out.
void Audio::play_sound(const std::string& effect) {
    effects_.push_back(Playing{effect, false, length_in_steps(effect)});
    started_.push_back(effect);
    if (backend_) backend_->play(effect, false, false);
}

// started_ is left alone, so effects begun before the stop are still reported by the next
// take_started.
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

void Audio::prepare(const std::vector<std::string>& tracks) {
    if (backend_) backend_->prepare(tracks, music_ ? music_->name : std::string());
}

std::size_t Audio::kept_bytes() const {
    return backend_ ? backend_->kept_bytes() : 0;
}

// A sound of 3 steps is still playing after two ticks and gone at the third. Looping music is not
// counted down.
void Audio::tick() {
    if (music_ && !music_->loop && --music_->steps_left <= 0) music_.reset();
    std::erase_if(effects_, [](Playing& e) { return --e.steps_left <= 0; });
}

}  // namespace bw
