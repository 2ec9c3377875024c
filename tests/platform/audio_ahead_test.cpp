// Music made ahead of need, through the real mixer (the dummy audio driver
// opens a device): a track wished for is synthesized on another thread and
// starts without a synth on the caller; one needed first is made at once; a
// wish dropped is let go; a synth that fails loses only its own track; and
// without a device nothing is made at all.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/placeholder_audio.h"

namespace bw {
namespace {

constexpr int kRate = 44100;
constexpr double kSeconds = 0.25;  // short tracks keep the tests quick

// The game's own synth, with a record of every call and of the thread it ran
// on; a track may be held until the test lets it go, fail, or throw.
class Synths {
public:
    Audio::Synth synth() {
        return [this](const std::string& name, const SoundSpec& spec, int rate) {
            std::shared_future<void> hold;
            bool throws = false, fails = false;
            {
                std::lock_guard lock(m_);
                calls_.emplace_back(name, std::this_thread::get_id());
                if (auto it = held_.find(name); it != held_.end()) hold = it->second.get_future();
                throws = throwing_.count(name) != 0;
                fails = failing_.count(name) != 0;
            }
            if (hold.valid()) hold.wait();
            if (throws) throw std::runtime_error("the synth ran out of notes");
            if (fails) return std::vector<std::int16_t>{};
            return synth_sound(name, spec, rate);
        };
    }
    void hold(const std::string& name) {
        std::lock_guard lock(m_);
        held_[name];
    }
    void release_all() {
        std::lock_guard lock(m_);
        for (auto& [_, h] : held_) h.release();
    }
    void throw_on(const std::string& name) { throwing_.insert(name); }
    void fail_on(const std::string& name) { failing_.insert(name); }

    // Calls for `name`: all, and those on this (the caller's) thread.
    int calls(const std::string& name) const { return count(name, false); }
    int calls_here(const std::string& name) const { return count(name, true); }
    // Waits until a synth of `name` has begun somewhere.
    bool begun(const std::string& name) const {
        for (int i = 0; i < 400; ++i) {
            if (calls(name) > 0) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

private:
    // A promise made once and kept once; shared so several synths can wait on it.
    struct Held {
        std::promise<void> promise;
        std::shared_future<void> future = promise.get_future().share();
        bool released = false;
        std::shared_future<void> get_future() const { return future; }
        void release() {
            if (!released) promise.set_value();
            released = true;
        }
    };
    int count(const std::string& name, bool here_only) const {
        std::lock_guard lock(m_);
        int n = 0;
        for (const auto& [n_name, id] : calls_)
            if (n_name == name && (!here_only || id == std::this_thread::get_id())) ++n;
        return n;
    }
    mutable std::mutex m_;
    std::vector<std::pair<std::string, std::thread::id>> calls_;
    std::map<std::string, Held> held_;
    std::set<std::string> throwing_, failing_;
};

std::size_t bytes_of(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * kRate)) * 4;  // stereo 16-bit
}

class AudioAhead : public ::testing::Test {
protected:
    AudioAhead() : assets_("no-such-folder") {
        const char* names[] = {"bgm_a", "bgm_b", "bgm_c", "bgm_d"};
        for (int i = 0; i < 4; ++i)
            assets_.define_sound(
                names[i],
                SoundSpec{.music = true, .seconds = kSeconds, .key = i, .tempo = 120, .voice = i});
        assets_.define_sound("sfx_tap", SoundSpec{.music = false, .seconds = kEffectSeconds});
        assets_.freeze();
    }
    // The game's audio on a real (dummy) device; false where none opens.
    bool open(Synths& synths) {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        audio_.reset();
        audio_ = std::make_unique<Audio>(assets_, true, synths.synth());
        return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0;
    }
    // Whatever a test held is let go before its audio stops its thread.
    void TearDown() override {
        synths_.release_all();
        audio_.reset();
    }
    static bool sounding() { return Mix_Playing(0) != 0; }
    // Synths of their own for a case, kept until the audio that calls them is gone.
    Synths& fresh_synths() { return *spare_.emplace_back(std::make_unique<Synths>()); }

    static constexpr double kEffectSeconds = 0.1;
    Assets assets_;
    Synths synths_;
    std::vector<std::unique_ptr<Synths>> spare_;
    std::unique_ptr<Audio> audio_;
};

#define OPEN_OR_SKIP(synths)                                         \
    if (!open(synths)) GTEST_SKIP() << "no audio device opens here"; \
    Audio* audio = audio_.get()

TEST_F(AudioAhead, AWishedTrackIsMadeOnAnotherThreadAndStartsWithTheSamplesMadeAtOnce) {
    OPEN_OR_SKIP(synths_);
    audio->prepare({"bgm_a"});
    ASSERT_TRUE(synths_.begun("bgm_a"));
    audio->play_music("bgm_a", true);
    EXPECT_EQ(synths_.calls("bgm_a"), 1);
    EXPECT_EQ(synths_.calls_here("bgm_a"), 0) << "the caller synthesized a track made ahead";
    EXPECT_EQ(audio->music(), "bgm_a");
    EXPECT_TRUE(audio->music_loops());
    ASSERT_TRUE(sounding());
    // The very samples the synth gives when it runs on the spot.
    const Mix_Chunk* chunk = Mix_GetChunk(0);
    ASSERT_NE(chunk, nullptr);
    const auto expected = synth_sound("bgm_a", *assets_.sound("bgm_a"), kRate);
    ASSERT_EQ(chunk->alen, expected.size() * 2);
    EXPECT_EQ(std::memcmp(chunk->abuf, expected.data(), chunk->alen), 0);
    EXPECT_EQ(audio->kept_bytes(), bytes_of(kSeconds));
    // Once made, it is not made again while it is kept.
    audio->prepare({"bgm_a"});
    audio->play_music("bgm_a", true);
    EXPECT_EQ(synths_.calls("bgm_a"), 1);
}

TEST_F(AudioAhead, ATrackNeededBeforeItIsReadyIsMadeAtOnceOrWaitedFor) {
    OPEN_OR_SKIP(synths_);
    // Not wished for at all: made here, in the call that starts it.
    audio->play_music("bgm_d", true);
    EXPECT_EQ(synths_.calls_here("bgm_d"), 1);
    EXPECT_TRUE(sounding());

    // The thread is held on the first wish, so the second is still queued.
    synths_.hold("bgm_a");
    audio->prepare({"bgm_a", "bgm_b"});
    ASSERT_TRUE(synths_.begun("bgm_a"));
    audio->play_music("bgm_b", false);
    EXPECT_EQ(synths_.calls("bgm_b"), 1);
    EXPECT_EQ(synths_.calls_here("bgm_b"), 1) << "a queued wish is made by whoever needs it";
    EXPECT_EQ(audio->music(), "bgm_b");
    EXPECT_FALSE(audio->music_loops());
    EXPECT_TRUE(sounding());

    // Being made: the caller waits for the thread's own and makes none itself.
    std::thread release([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        synths_.release_all();
    });
    audio->play_music("bgm_a", true);
    release.join();
    EXPECT_EQ(synths_.calls("bgm_a"), 1);
    EXPECT_EQ(synths_.calls_here("bgm_a"), 0);
    EXPECT_EQ(audio->music(), "bgm_a");
    EXPECT_TRUE(sounding());
}

TEST_F(AudioAhead, WishesDroppedAreLetGoAndOnlyThePlayingAndWishedTracksAreKept) {
    OPEN_OR_SKIP(synths_);
    synths_.hold("bgm_a");
    audio->prepare({"bgm_a", "bgm_b"});
    ASSERT_TRUE(synths_.begun("bgm_a"));
    // The next screen wants neither: "bgm_a" is being made, "bgm_b" never will be.
    audio->prepare({"bgm_c"});
    synths_.release_all();
    ASSERT_TRUE(synths_.begun("bgm_c"));
    audio->play_music("bgm_a", true);
    EXPECT_EQ(synths_.calls("bgm_a"), 2) << "a dropped wish was handed over";
    EXPECT_EQ(synths_.calls_here("bgm_a"), 1);
    audio->play_music("bgm_b", true);
    EXPECT_EQ(synths_.calls("bgm_b"), 1);
    EXPECT_EQ(synths_.calls_here("bgm_b"), 1);

    // Three tracks made, one playing, one wished, an effect played once.
    audio->play_sound("sfx_tap");
    const std::size_t effect = bytes_of(kEffectSeconds);
    EXPECT_EQ(audio->kept_bytes(), 2 * bytes_of(kSeconds) + effect);
    audio->play_music("bgm_c", true);
    EXPECT_EQ(synths_.calls("bgm_c"), 1);
    EXPECT_EQ(synths_.calls_here("bgm_c"), 0);
    EXPECT_EQ(audio->kept_bytes(), 3 * bytes_of(kSeconds) + effect);
    audio->prepare({"bgm_d"});
    ASSERT_TRUE(synths_.begun("bgm_d"));
    EXPECT_EQ(audio->kept_bytes(), bytes_of(kSeconds) + effect) << "only the playing track stays";
    EXPECT_EQ(audio->music(), "bgm_c");
    EXPECT_TRUE(sounding());
    // Nothing plays, nothing is wished: only the effect is kept.
    audio->stop_all();
    audio->prepare({});
    EXPECT_EQ(audio->kept_bytes(), effect);
    // A track let go is made again when it is needed.
    audio->play_music("bgm_c", true);
    EXPECT_EQ(synths_.calls("bgm_c"), 2);
    EXPECT_TRUE(sounding());
}

struct LostCase {
    const char* what;
    bool throws;  // else it gives no samples
    bool ahead;   // made on the thread, else at once
};

TEST_F(AudioAhead, ASynthThatFailsLosesOnlyItsTrackWithALineAndTheGamePlaysOn) {
    const LostCase cases[] = {{"throws ahead", true, true},
                              {"throws at once", true, false},
                              {"gives nothing ahead", false, true},
                              {"gives nothing at once", false, false}};
    for (const LostCase& c : cases) {
        SCOPED_TRACE(c.what);
        Synths& synths = fresh_synths();
        c.throws ? synths.throw_on("bgm_b") : synths.fail_on("bgm_b");
        if (!open(synths)) GTEST_SKIP() << "no audio device opens here";
        Audio& audio = *audio_;
        if (c.ahead) {
            audio.prepare({"bgm_a", "bgm_b"});
            ASSERT_TRUE(synths.begun("bgm_b"));
        }
        ::testing::internal::CaptureStderr();
        audio.play_music("bgm_b", true);
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("bgm_b"), std::string::npos) << said;
        if (c.throws) {
            EXPECT_NE(said.find("ran out of notes"), std::string::npos) << said;
        }
        // Silent for it, and the bookkeeping answers as ever.
        EXPECT_FALSE(sounding());
        EXPECT_EQ(audio.music(), "bgm_b");
        EXPECT_TRUE(audio.is_playing("bgm_b"));
        // Asked again, it stays silent without another try or another line.
        ::testing::internal::CaptureStderr();
        audio.prepare({"bgm_a", "bgm_b"});
        audio.play_music("bgm_b", true);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(synths.calls("bgm_b"), 1);
        // Every other track plays.
        audio.play_music("bgm_a", true);
        EXPECT_TRUE(sounding());
        EXPECT_EQ(synths.calls("bgm_a"), 1);
    }
}

TEST_F(AudioAhead, WithoutADeviceNothingIsSynthesizedAndTheBookkeepingAnswersAsEver) {
    Audio audio(assets_, false, synths_.synth());
    audio.prepare({"bgm_a", "bgm_b"});
    audio.play_music("bgm_a", false);
    audio.play_sound("sfx_tap");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    for (const char* name : {"bgm_a", "bgm_b", "sfx_tap"})
        EXPECT_EQ(synths_.calls(name), 0) << name;
    EXPECT_EQ(audio.kept_bytes(), 0u);
    EXPECT_EQ(audio.music(), "bgm_a");
    EXPECT_FALSE(audio.music_loops());
    EXPECT_TRUE(audio.is_playing("sfx_tap"));
    EXPECT_EQ(audio.take_started(), std::vector<std::string>{"sfx_tap"});
    // A track of a quarter second runs out after its 15 steps.
    for (int i = 0; i < 15; ++i) audio.tick();
    EXPECT_FALSE(audio.music());
}

}  // namespace
}  // namespace bw
