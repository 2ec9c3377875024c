#pragma once
// Stand-in music and effects for sounds that have no file yet, synthesized on
// first use. The same spec and name always give the same samples.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/assets.h"

namespace bw {

// Stereo interleaved 16-bit samples at rate frames per second, spec.seconds
// long. Tracks loop seamlessly; the name varies the tune.
std::vector<std::int16_t> synth_sound(const std::string& name, const SoundSpec& spec, int rate);

double synth_length_seconds(const SoundSpec& spec);

}  // namespace bw
