// A small seeded generator (SplitMix64) whose output is fixed by this file
// alone, so a seed gives the same board and pictures on every compiler and
// platform; the standard distributions do not promise that.
#pragma once

#include <cassert>
#include <cstdint>

namespace marlovex::practice {

class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  // Uniform in 0..n-1; the modulo bias is below 2^-40 for the small n used here.
  int Below(int n) {
    assert(n > 0);
    return static_cast<int>(Next() % static_cast<std::uint64_t>(n));
  }

 private:
  std::uint64_t state_;
};

// Derives an independent stream for one purpose (a layout attempt, a tile
// kind) from the user's seed.
inline std::uint64_t MixSeed(std::uint64_t seed, std::uint64_t purpose, std::uint64_t n) {
  Rng rng(seed ^ (purpose * 0xD1B54A32D192ED03ull) ^ (n * 0x8CB92BA72F3D8DD7ull));
  rng.Next();
  return rng.Next();
}

}  // namespace marlovex::practice
