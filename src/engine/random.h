#pragma once
// The shared random source: a PCG32 generator (XSH-RR output on a 64-bit LCG)
// with our own rejection-sampled range mapping, so a seed gives the same draws
// with every compiler and standard library.

#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed);
  // Seeded from std::random_device; for the live game, never for tests.
  static Random FromEntropy();

  // Restarts the sequence: after Seed(s) the draws equal those of Random(s).
  void Seed(uint64_t seed);
  // Uniform integer in [minInclusive, maxExclusive); minInclusive when the
  // range is empty or reversed. Never biased, whatever the range width.
  int Range(int minInclusive, int maxExclusive);
  // Next 32 raw bits.
  uint32_t NextU32();

 private:
  uint64_t state_ = 0;
};

}  // namespace engine
