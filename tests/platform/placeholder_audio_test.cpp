/*
 * Synthesises placeholder music and effects at one sample rate and checks the raw samples for
 * length, loudness, clean loops, quiet ends and repeatability. A shared table of specs feeds the
 * general tests, which pick music or effects from it by flag; the others build a single spec of
 * their own. All index arithmetic relies on left and right samples alternating in one vector.
 */
#include "platform/placeholder_audio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace bw {
namespace {

constexpr int kRate = 44100;

SoundSpec sound_of(bool music, double seconds, int voice, int key = 0, int tempo = 100) {
    SoundSpec s;
    s.music = music, s.seconds = seconds, s.voice = voice, s.key = key, s.tempo = tempo;
    return s;
}

// The upper bound is clamped to the vector, so the default means up to the end; a start past the
// end gives 0.
int peak(const std::vector<std::int16_t>& v, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    int p = 0;
    for (std::size_t i = from; i < std::min(to, v.size()); ++i)
        p = std::max(p, std::abs(int(v[i])));
    return p;
}

// Music comes first, then effects. Voices are numbered separately for the two, so voice 0 appears
// in both.
const SoundSpec kSounds[] = {
    sound_of(true, 8.0, 0, 0, 100), sound_of(true, 6.3, 1, 5, 72),  sound_of(true, 4.0, 2, -3, 140),
    sound_of(true, 1.5, 3, 7, 180), sound_of(true, 8.0, 5, -8, 66), sound_of(true, 8.0, 6, 2, 92),
    sound_of(false, 0.08, 0, 0),    sound_of(false, 0.9, 1, 0),     sound_of(false, 1.2, 2, 2),
    sound_of(false, 0.4, 3, -2),    sound_of(false, 2.5, 4, 0),
};

TEST(PlaceholderAudio, LengthAndLevel) {
    for (const SoundSpec& spec : kSounds) {
        auto s = synth_sound("snd", spec, kRate);
        SCOPED_TRACE(::testing::Message() << "music " << spec.music << " voice " << spec.voice);
        EXPECT_DOUBLE_EQ(synth_length_seconds(spec), spec.seconds);
        EXPECT_EQ(s.size(), 2 * static_cast<std::size_t>(std::llround(spec.seconds * kRate)));
        int p = peak(s);
        // The peak must lie strictly between 3276 and 24575, the integer results of these two
        // divisions.
        EXPECT_LT(p, 32767 * 3 / 4);  // moderate, with headroom
        EXPECT_GT(p, 32767 / 10);     // and clearly audible
    }
}

TEST(PlaceholderAudio, NothingToPlayGivesNoSamples) {
    // The three calls cover a zero length, a negative length and a zero sample rate.
    EXPECT_TRUE(synth_sound("a", sound_of(false, 0, 0), kRate).empty());
    EXPECT_TRUE(synth_sound("a", sound_of(true, -2, 0), kRate).empty());
    EXPECT_TRUE(synth_sound("a", sound_of(false, 1, 0), 0).empty());
}

TEST(PlaceholderAudio, TracksLoopWithoutASeam) {
    // Across the loop point the wave moves no more than it does anywhere
    // inside the loop.
    for (const SoundSpec& spec : kSounds) {
        if (!spec.music) continue;
        auto s = synth_sound("track", spec, kRate);
        std::size_t n = s.size();
        for (std::size_t ch = 0; ch < 2; ++ch) {
            int inside = 0;
            for (std::size_t i = ch + 2; i < n; i += 2)
                inside = std::max(inside, std::abs(s[i] - s[i - 2]));
            int seam = std::abs(s[ch] - s[n - 2 + ch]);
            EXPECT_LE(seam, inside) << "voice " << spec.voice << " channel " << ch;
        }
    }
}

TEST(PlaceholderAudio, EffectsEndInSilence) {
    for (const SoundSpec& spec : kSounds) {
        if (spec.music) continue;
        auto s = synth_sound("fx", spec, kRate);
        // A start near zero matters as much as the end, since a sudden first step is heard as a
        // click.
        EXPECT_LT(std::abs(s[0]), 200) << spec.voice;
        EXPECT_LT(peak(s, s.size() - 20), 200) << spec.voice;
    }
}

TEST(PlaceholderAudio, SamplesAreDeterministicAndVaryByNameAndKey) {
    SoundSpec track = sound_of(true, 3.0, 0, 2, 110);
    auto a = synth_sound("theme", track, kRate);
    // The name feeds into the sound as well as the spec, so the same spec under another name has
    // to differ.
    EXPECT_EQ(a, synth_sound("theme", track, kRate));
    EXPECT_NE(a, synth_sound("other", track, kRate));
    track.key = 4;
    EXPECT_NE(a, synth_sound("theme", track, kRate));
    SoundSpec laugh = sound_of(false, 1.0, 2);
    EXPECT_EQ(synth_sound("giggle", laugh, kRate), synth_sound("giggle", laugh, kRate));
}

}  // namespace
}  // namespace bw
