#pragma once
// The game's one random source. It starts from a fixed seed so a run is
// repeatable; --seed picks another.
#include <cstdint>
#include <random>

namespace bw {

inline constexpr std::uint64_t kDefaultSeed = 20260901;

class Random {
public:
    explicit Random(std::uint64_t seed = kDefaultSeed) : gen_(seed) {}
    void seed(std::uint64_t s) { gen_.seed(s); }
    // Uniform real in [lo, hi).
    double real(double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(gen_);
    }

private:
    std::mt19937_64 gen_;
};

}  // namespace bw
