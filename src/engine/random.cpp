#include "engine/random.h"

#include <random>

namespace engine {

namespace {
constexpr uint64_t kMultiplier = 6364136223846793005ULL;
constexpr uint64_t kIncrement = 1442695040888963407ULL;
}  // namespace

Random::Random(uint64_t seed) { Seed(seed); }

Random Random::FromEntropy() {
  std::random_device device;
  uint64_t seed = (static_cast<uint64_t>(device()) << 32) ^ device();
  return Random(seed);
}

void Random::Seed(uint64_t seed) {
  // The reference PCG seeding: step once, add the seed, step again, so that
  // nearby seeds do not start on nearby states.
  state_ = 0;
  NextU32();
  state_ += seed;
  NextU32();
}

uint32_t Random::NextU32() {
  uint64_t old = state_;
  state_ = old * kMultiplier + kIncrement;
  uint32_t xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  uint32_t rotation = static_cast<uint32_t>(old >> 59u);
  return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // The width fits in 32 bits even for [INT_MIN, INT_MAX).
  uint32_t width = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  // Draws below `threshold` would make low results more likely; 2^32 mod width
  // of them are thrown away.
  uint32_t threshold = (0u - width) % width;
  uint32_t draw;
  do {
    draw = NextU32();
  } while (draw < threshold);
  return static_cast<int>(static_cast<int64_t>(minInclusive) + draw % width);
}

}  // namespace engine
