/*
 * Synthesizes sounds as 16-bit stereo samples by pure computation. synth_sound turns the spec into
 * a frame count, gets a float buffer from music or effect, and scales that buffer to a fixed peak,
 * so levels inside the generators matter only relative to each other. Both generators seed an Rng
 * from a hash of the name and share it across their steps, so adding or removing one random draw
 * changes what existing names sound like. Music is summed note by note into a Mix that wraps at
 * its end, while an effect fills one mono buffer that is faded and then doubled to stereo.
 */
#include "platform/placeholder_audio.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace bw {
namespace {

constexpr double kTau = 6.283185307179586;
// Ten minutes is far beyond any track; it keeps a bad spec from eating memory.
constexpr double kMaxSeconds = 600;
// A fraction of full scale: the loudest music sample lands at 0.42 * 32767, about 13762.
constexpr double kMusicPeak = 0.42;
// Per effect shape: steady tones sound louder than short knocks at one peak.
constexpr double kEffectPeaks[] = {0.5, 0.6, 0.5, 0.7, 0.3};

// FNV-1a over the bytes. Unsigned 32-bit arithmetic wraps, so a name gives the same seed on every
// platform, which std::hash does not promise.
std::uint32_t hash_name(const std::string& s) {
    std::uint32_t h = 2166136261u;
    for (unsigned char ch : s) h = (h ^ ch) * 16777619u;
    return h;
}

// A xorshift generator. A state of zero would stay zero for good, so a zero seed is swapped for a
// fixed one.
struct Rng {
    std::uint32_t s;
    explicit Rng(std::uint32_t seed) : s(seed ? seed : 0x1234567u) {}
    std::uint32_t next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
    // The top 24 bits over 2^24, so the result reaches 0 but never 1.
    double uni() { return (next() >> 8) / 16777216.0; }
    double noise() { return uni() * 2 - 1; }
    // Gives 0 to n - 1; n must be positive, as it is the divisor.
    int pick(int n) { return static_cast<int>(next() % static_cast<std::uint32_t>(n)); }
};

// Twelve semitones double the frequency: 220 Hz with st 12 gives 440, with st -12 gives 110.
double semitones(double f, double st) {
    return f * std::pow(2.0, st / 12.0);
}

// --- instruments ---------------------------------------------------------------

// One cycle of a waveform built from a few harmonics, so it cannot alias.
class Wave {
public:
    // The i-th value is the strength of the i-th harmonic, and a 0 skips one: {1, 0, 0.33} holds
    // the first and third only.
    explicit Wave(std::initializer_list<double> harmonics) {
        for (std::size_t i = 0; i < kSize; ++i) {
            double v = 0, k = 1;
            for (double a : harmonics) v += a * std::sin(kTau * k++ * i / kSize);
            table_[i] = static_cast<float>(v);
        }
        // Every table is brought to a peak of 1, so a gain in add_note means the same for each
        // instrument.
        float peak = 0;
        for (float v : table_) peak = std::max(peak, std::abs(v));
        if (peak > 0)
            for (float& v : table_) v /= peak;
    }
    double at(double phase) const {  // phase in cycles
        // Reads between two neighbouring entries by linear interpolation. The last entry blends
        // into the first, and the remainder on i also covers a fraction that rounds up to a full
        // cycle.
        double p = (phase - std::floor(phase)) * kSize;
        auto i = static_cast<std::size_t>(p);
        double f = p - i;
        return table_[i % kSize] * (1 - f) + table_[(i + 1) % kSize] * f;
    }

private:
    static constexpr std::size_t kSize = 2048;
    std::array<float, kSize> table_{};
};

struct Instrument {
    Wave wave;
    // The level rises from 0 to 1 in attack, then falls towards sustain; with a sustain of 0 the
    // note dies away even while held.
    double attack, decay, sustain, release;  // seconds, seconds, level, seconds
};

const Instrument& instrument(int voice) {
    static const Instrument kInstruments[] = {
        {Wave{1, 0.5, 0.25, 0.12, 0.06}, 0.01, 0.6, 0.35, 0.25},                // soft keys
        {Wave{1, 0.45, 0.3, 0.2, 0.12, 0.08}, 0.18, 0.5, 0.8, 0.45},            // warm pad
        {Wave{1, 0, 0, 0.35, 0, 0, 0, 0, 0, 0.1}, 0.004, 0.25, 0.0, 0.2},       // mallets
        {Wave{1, 0, 0.33, 0, 0.2, 0, 0.14, 0, 0.11}, 0.006, 0.15, 0.55, 0.06},  // chip
        {Wave{1, 0.5, 0.33, 0.25, 0.2, 0.16, 0.12}, 0.12, 0.8, 0.7, 0.35},      // strings
        {Wave{1, 0, 0.2, 0, 0, 0.15, 0, 0.05}, 0.003, 0.9, 0.0, 0.6},           // glass bell
        {Wave{1, 0.6, 0.4, 0.3, 0.2, 0.1}, 0.003, 0.12, 0.2, 0.08},             // plucked synth
        {Wave{1, 0.15, 0.05}, 0.06, 0.3, 0.75, 0.15},                           // flute
    };
    // Any integer picks a voice: 8 wraps to 0 and -1 to 7.
    return kInstruments[((voice % 8) + 8) % 8];
}

// The attack is a straight line and the decay exponential, with about 5% of the way to sustain
// left after decay seconds. The release starts from the level reached at held, so a note let go
// during its attack does not jump. release is a parameter because add_note may shorten the
// instrument's own.
double envelope(const Instrument& in, double t, double held, double release) {
    auto level = [&in](double u) {
        if (u < in.attack) return u / in.attack;
        double d = (u - in.attack) / in.decay;
        return in.sustain + (1 - in.sustain) * std::exp(-3 * d);
    };
    if (t < held) return level(t);
    double r = (t - held) / release;
    return r >= 1 ? 0 : level(held) * (1 - r) * (1 - r);
}

// --- music ---------------------------------------------------------------------

struct Mix {
    // Both channels have the same length, so size() need only look at one.
    std::vector<float> left, right;
    explicit Mix(std::size_t n) : left(n), right(n) {}
    std::size_t size() const { return left.size(); }
};

// Adds a note; whatever runs past the end wraps to the start, so the loop has
// no seam.
void add_note(Mix& mix, const Instrument& in, double start, double held, double freq, double gain,
              double pan, int rate) {
    // Must not be zero, as it is the divisor of the wrap below; synth_sound returns before this
    // for zero frames.
    std::size_t n = mix.size();
    // A note never outlasts the loop, or it would overlap its own start.
    double loop = static_cast<double>(n) / rate;
    // In a loop of 0.4 s a release of 0.35 s is cut to 0.2 s, which leaves at most 0.2 s for the
    // held part.
    double release = std::min(in.release, loop * 0.5);
    held = std::min(held, loop - release);
    double total = held + release;
    auto first = static_cast<std::size_t>(std::llround(start * rate));
    auto count = static_cast<std::size_t>(total * rate);
    // Equal-power panning: pan -1 is all left, 1 all right, and 0 gives both sides 0.707 of the
    // gain, so loudness stays even across the field.
    double gl = gain * std::sqrt(0.5 * (1 - pan)), gr = gain * std::sqrt(0.5 * (1 + pan));
    double step = freq / rate;
    for (std::size_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / rate;
        // The phase is computed from i rather than summed, so no rounding error builds up over a
        // long note.
        double v = in.wave.at(step * i) * envelope(in, t, held, release);
        std::size_t at = (first + i) % n;
        mix.left[at] += static_cast<float>(v * gl);
        mix.right[at] += static_cast<float>(v * gr);
    }
}

// Semitones above the root for the seven degrees of each scale.
constexpr int kMajor[] = {0, 2, 4, 5, 7, 9, 11};
constexpr int kMinor[] = {0, 2, 3, 5, 7, 8, 10};
// Chord roots as scale degrees counted from 0, one per bar, repeating every four bars.
constexpr int kProgressions[][4] = {{0, 4, 5, 3}, {0, 5, 3, 4}, {5, 3, 0, 4}, {0, 3, 4, 3}};

struct Scale {
    const int* steps;
    // Semitones above the key's root of a scale degree (any integer).
    int semis(int degree) const {
        // Division rounded down, so that the index stays within 0 to 6 below the root too: degree
        // -1 gives octave -1 and step 6, which in major is 11 - 12 = -1 semitone.
        int oct = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
        return steps[degree - oct * 7] + 12 * oct;
    }
};

std::vector<float> music(const std::string& name, const SoundSpec& spec, int rate,
                         std::size_t frames) {
    // The draws below are made in sequence from this one generator. Voices that are minor by
    // number skip the draw for the mode, which shifts every later draw.
    Rng rng(hash_name(name));
    // The second set of voices plays in minor, for the darker tracks.
    bool minor = (((spec.voice % 8) + 8) % 8) >= 4 || rng.pick(4) == 0;
    Scale scale{minor ? kMinor : kMajor};
    const int* prog = kProgressions[rng.pick(4)];
    double root = semitones(220.0, spec.key);
    double seconds = static_cast<double>(frames) / rate;

    // A whole number of beats fits the loop exactly; the tempo bends slightly.
    double tempo = std::clamp(spec.tempo, 30, 300);
    // For example 10 s at a tempo of 100 is 16.67 beats, rounded to 17, so a beat lasts 0.588 s
    // instead of 0.6. That makes 5 bars, the last with a single beat.
    int beats = std::max(1, static_cast<int>(std::lround(seconds * tempo / 60.0)));
    double beat = seconds / beats;
    int bars = (beats + 3) / 4;

    Mix mix(frames);
    const Instrument& lead = instrument(spec.voice);
    // Voice 3 is backed by its own sound; other odd voices get instrument 4 and even ones
    // instrument 1.
    const Instrument& pad = instrument(spec.voice % 8 == 3 ? 3 : spec.voice % 2 ? 4 : 1);
    const Instrument& bass = instrument(0);

    for (int bar = 0; bar < bars; ++bar) {
        int chord = prog[bar % 4];
        double t0 = bar * 4 * beat;
        // The last bar may be short, so its chord is cut to the beats that are left.
        double len = std::min(4, beats - bar * 4) * beat;
        // Every second scale degree from the chord's root makes a triad, spread from left to right
        // at pans -0.4, 0 and 0.4.
        for (int k = 0; k < 3; ++k)
            add_note(mix, pad, t0, len * 0.9,
                     root * std::pow(2.0, scale.semis(chord + 2 * k) / 12.0), 0.09, (k - 1) * 0.4,
                     rate);
        // Bass notes fall on the first and third beat, an octave below the chord. The first is the
        // root; the other moves to the fifth, four degrees up, about half the time. The small
        // margin stops rounding from adding a note at the bar's end.
        for (double b = 0; b < len - 1e-9; b += 2 * beat) {
            int deg = chord + (b > 0 && rng.pick(2) ? 4 : 0);
            add_note(mix, bass, t0 + b, beat * 1.4,
                     root * std::pow(2.0, (scale.semis(deg) - 12) / 12.0), 0.28, 0, rate);
        }
    }

    // The melody: one rhythm for every bar, pitches walking the scale and
    // landing on chord tones on the strong beats.
    std::array<bool, 8> hits{};
    // Eight half-beat slots: those on a beat sound four times in five, those between beats one
    // time in three.
    for (int i = 0; i < 8; ++i) hits[i] = i % 2 == 0 ? rng.pick(5) != 0 : rng.pick(3) == 0;
    hits[0] = true;
    // Starts an octave above the first chord's root, which lies inside the range the melody is
    // held to below.
    int degree = 7 + prog[0];
    for (int bar = 0; bar < bars; ++bar) {
        int chord = prog[bar % 4];
        for (int slot = 0; slot < 8; ++slot) {
            double t = (bar * 4 + slot * 0.5) * beat;
            // In a short last bar the slots past the end are dropped; otherwise they would wrap
            // onto the start of the loop.
            if (!hits[slot] || t >= seconds - 1e-9) continue;
            // On the first and third beat the melody moves to the nearest chord tone over three
            // octaves. On a tie the one found first stays: from degree 8 over chord 0, both 7 and
            // 9 are one step away and 7 wins.
            if (slot % 4 == 0) {
                int best = degree, dist = 99;
                for (int k = 0; k < 3; ++k)
                    for (int oct = 0; oct <= 14; oct += 7) {
                        int cand = chord + 2 * k + oct;
                        if (std::abs(cand - degree) < dist)
                            best = cand, dist = std::abs(cand - degree);
                    }
                degree = best;
            } else {
                // A step of -1, 0 or 1, with a leap of 2 added one time in four; the leap points
                // down above degree 9 and up otherwise, which pulls the tune back to the middle.
                degree += rng.pick(3) - 1 + (rng.pick(4) == 0 ? (degree > 9 ? -2 : 2) : 0);
            }
            degree = std::clamp(degree, 4, 14);
            int next = slot + 1;
            while (next < 8 && !hits[next]) ++next;
            // A note lasts until the next sounding slot or the bar's end, less 15% to part it from
            // its follower: with hits in slots 0 and 3 it is held 1.275 beats.
            double held = (next - slot) * 0.5 * beat * 0.85;
            add_note(mix, lead, t, held, root * std::pow(2.0, scale.semis(degree) / 12.0), 0.22,
                     0.2, rate);
        }
    }

    std::vector<float> out(frames * 2);
    for (std::size_t i = 0; i < frames; ++i)
        out[2 * i] = mix.left[i], out[2 * i + 1] = mix.right[i];
    return out;
}

// --- effects -------------------------------------------------------------------

void click(std::vector<float>& m, double pitch, int rate, Rng& rng) {
    // Two tones an octave apart and a noise burst, each dying within a few hundredths of a second.
    for (std::size_t i = 0; i < m.size(); ++i) {
        double t = static_cast<double>(i) / rate;
        m[i] = static_cast<float>(std::sin(kTau * 1800 * pitch * t) * std::exp(-t / 0.006) +
                                  0.4 * std::sin(kTau * 900 * pitch * t) * std::exp(-t / 0.012) +
                                  0.3 * rng.noise() * std::exp(-t / 0.002));
    }
}

void footsteps(std::vector<float>& m, double pitch, int rate, Rng& rng) {
    double seconds = static_cast<double>(m.size()) / rate;
    // A step every 0.42 s, with at least 0.1 s left for the last one: 1 s gives 3 steps, at 0,
    // 0.42 and 0.84 s. Shorter sounds still get one.
    int steps = std::max(1, static_cast<int>((seconds - 0.1) / 0.42) + 1);
    for (int s = 0; s < steps; ++s) {
        auto start = static_cast<std::size_t>(s * 0.42 * rate);
        double phase = 0, low = 0;
        for (std::size_t i = start; i < m.size(); ++i) {
            double dt = static_cast<double>(i - start) / rate;
            if (dt > 0.3) break;
            // The phase is summed because the frequency falls, from 110 Hz to 70 at pitch 1;
            // multiplying a changing frequency by time would bend the pitch wrongly.
            phase += (70 + 40 * std::exp(-dt / 0.02)) * pitch / rate;
            // A one-pole low-pass that dulls the noise; a smaller factor makes it darker.
            low += 0.15 * (rng.noise() - low);
            m[i] += static_cast<float>(std::sin(kTau * phase) * std::exp(-dt / 0.05) +
                                       1.5 * low * std::exp(-dt / 0.03));
        }
    }
}

// A few "ha" bursts, each rising then falling, the whole laugh sliding down.
void laugh(std::vector<float>& m, double pitch, int rate, Rng& rng) {
    double seconds = static_cast<double>(m.size()) / rate;
    int bursts = std::clamp(static_cast<int>(seconds / 0.2), 2, 6);
    // Fitted so that the last burst ends inside the buffer: 1 s gives 5 bursts 0.185 s apart, each
    // 0.111 s long, the last ending at about 0.85 s.
    double period = std::min(0.22, seconds / (bursts + 0.4));
    double length = period * 0.6;
    // Weights a harmonic by how close it lies to three resonances, as a vowel does; the small
    // constant keeps the others faintly present.
    auto formants = [](double f) {
        auto bump = [f](double c, double w) { return std::exp(-std::pow((f - c) / w, 2)); };
        return bump(850, 220) + 0.6 * bump(1600, 260) + 0.25 * bump(2900, 400) + 0.04;
    };
    for (int b = 0; b < bursts; ++b) {
        double base = 360 * pitch * (1.12 - 0.06 * b);
        auto start = static_cast<std::size_t>(b * period * rate);
        double phase = 0, hiss = 0;
        for (std::size_t i = start; i < m.size(); ++i) {
            double u = static_cast<double>(i - start) / rate / length;
            if (u >= 1) break;
            double f0 = base * (1 + 0.1 * std::sin(3.14159265 * u));
            phase += f0 / rate;
            // Harmonics are added only below 4500 Hz, which bounds the work: at 360 Hz there are
            // 12.
            double voiced = 0;
            for (int h = 1; h * f0 < 4500; ++h)
                voiced += formants(h * f0) / std::sqrt(h) * std::sin(kTau * h * phase);
            double n = rng.noise();
            hiss = n - 0.6 * hiss;  // a breathy "h" at the start
            // The voice has faded out at about 0.77 of the burst. The constant lies just below pi,
            // so the sine never turns negative, which would make the fractional power NaN.
            double amp = std::pow(std::sin(3.14159265 * std::min(1.0, u * 1.3)), 0.7);
            m[i] += static_cast<float>(0.35 * voiced * amp * std::min(1.0, u * 6) +
                                       0.25 * hiss * std::exp(-u * 12));
        }
    }
}

void thud(std::vector<float>& m, double pitch, int rate, Rng& rng) {
    double phase = 0, low = 0;
    for (std::size_t i = 0; i < m.size(); ++i) {
        double t = static_cast<double>(i) / rate;
        // Falls from 105 Hz to 55 at pitch 1, with the phase summed as in footsteps.
        phase += (55 + 50 * std::exp(-t / 0.03)) * pitch / rate;
        low += 0.08 * (rng.noise() - low);
        m[i] = static_cast<float>(std::sin(kTau * phase) * std::exp(-t / 0.12) +
                                  2.5 * low * std::exp(-t / 0.015));
    }
}

// Two tones taking turns, gliding between them.
void siren(std::vector<float>& m, double pitch, int rate) {
    double lo = 650 * pitch, hi = 870 * pitch, half = 0.45, glide = 0.08;
    double phase = 0;
    for (std::size_t i = 0; i < m.size(); ++i) {
        double t = static_cast<double>(i) / rate;
        // One cycle is 0.9 s, and the first 0.08 s of each half is the glide to its tone.
        double u = std::fmod(t, 2 * half);
        double mixv = u < half ? std::clamp(u / glide, 0.0, 1.0)
                               : 1 - std::clamp((u - half) / glide, 0.0, 1.0);
        // Smoothstep: the glide starts and ends without a corner in the pitch.
        mixv = mixv * mixv * (3 - 2 * mixv);
        double f = (lo + (hi - lo) * mixv) * (1 + 0.004 * std::sin(kTau * 6 * t));
        phase += f / rate;
        // Rises over the first 0.1 s and falls over the last 0.25 s; the smallest of the three
        // wins, so a short siren just peaks lower before scaling.
        double swell = std::min({1.0, t / 0.1, (m.size() - i) / (0.25 * rate)});
        m[i] =
            static_cast<float>(swell * (std::sin(kTau * phase) + 0.3 * std::sin(2 * kTau * phase) +
                                        0.15 * std::sin(3 * kTau * phase)));
    }
}

// Wraps any integer to 0 to 4. synth_sound uses it too, so that the peak chosen matches the shape
// that was played.
int effect_shape(const SoundSpec& spec) {
    return ((spec.voice % 5) + 5) % 5;
}

std::vector<float> effect(const std::string& name, const SoundSpec& spec, int rate,
                          std::size_t frames) {
    Rng rng(hash_name(name));
    // At most three octaves either way, a factor from 1/8 to 8.
    double pitch = std::pow(2.0, std::clamp(spec.key, -36, 36) / 12.0);
    std::vector<float> mono(frames);
    switch (effect_shape(spec)) {
        case 0:
            click(mono, pitch, rate, rng);
            break;
        case 1:
            footsteps(mono, pitch, rate, rng);
            break;
        case 2:
            laugh(mono, pitch, rate, rng);
            break;
        case 3:
            thud(mono, pitch, rate, rng);
            break;
        default:
            siren(mono, pitch, rate);
            break;
    }
    // Short fades so the sound neither starts nor stops with a click.
    auto fade_in = std::min(frames, static_cast<std::size_t>(0.001 * rate));
    // Capped at the buffer's length, so the index counted from the end below cannot run under
    // zero.
    auto fade_out = std::min(frames, static_cast<std::size_t>(0.02 * rate));
    for (std::size_t i = 0; i < fade_in; ++i) mono[i] *= static_cast<float>(i) / fade_in;
    for (std::size_t i = 0; i < fade_out; ++i)
        mono[frames - 1 - i] *= static_cast<float>(i) / fade_out;
    std::vector<float> out(frames * 2);
    for (std::size_t i = 0; i < frames; ++i) out[2 * i] = out[2 * i + 1] = mono[i];
    return out;
}

}  // namespace

double synth_length_seconds(const SoundSpec& spec) {
    return spec.seconds;
}

std::vector<std::int16_t> synth_sound(const std::string& name, const SoundSpec& spec, int rate) {
    double seconds = std::min(synth_length_seconds(spec), kMaxSeconds);
    // Written as a negation so that a NaN length is turned away as well.
    if (rate <= 0 || !(seconds > 0)) return {};
    auto frames = static_cast<std::size_t>(std::llround(seconds * rate));
    // A length that rounds to no frames stops here, as the generators divide by the frame count or
    // by values made from it.
    if (frames == 0) return {};
    std::vector<float> mix =
        spec.music ? music(name, spec, rate, frames) : effect(name, spec, rate, frames);
    // Scale to a fixed peak: moderate, never clipping.
    float peak = 0;
    for (float v : mix) peak = std::max(peak, std::abs(v));
    // With an effect of shape 0 whose peak is 2, the gain is 0.5 * 32767 / 2, about 8192, and the
    // loudest sample comes out near 16384. Silence gets gain 0 instead of a division by zero.
    double gain =
        peak > 0 ? (spec.music ? kMusicPeak : kEffectPeaks[effect_shape(spec)]) * 32767.0 / peak
                 : 0;
    std::vector<std::int16_t> out(mix.size());
    for (std::size_t i = 0; i < mix.size(); ++i)
        out[i] = static_cast<std::int16_t>(std::lround(mix[i] * gain));
    return out;
}

}  // namespace bw
