/*
 * Pins the generator's exact output for a seed and checks that Range, whose upper bound is
 * exclusive, stays in bounds without favouring some values. The statistical tests use fixed seeds,
 * so they give the same result on each run.
 */
#include "engine/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace engine {
namespace {

TEST(Random, SameSeedGivesPinnedSequenceOnEveryPlatform) {
  Random random(42);
  std::vector<uint32_t> raw;
  for (int i = 0; i < 3; ++i) raw.push_back(random.NextU32());
  EXPECT_EQ(raw, (std::vector<uint32_t>{3270867926u, 1795671209u, 1924641435u}));
  std::vector<int> ranged;
  // Continues from the three raw draws above, so adding or removing a draw before this changes the
  // expected values.
  for (int i = 0; i < 5; ++i) ranged.push_back(random.Range(0, 10000));
  EXPECT_EQ(ranged, (std::vector<int>{4755, 957, 8946, 9100, 1271}));
}

TEST(Random, SeedRestartsTheSequence) {
  Random first(7);
  Random second(99);
  second.Seed(7);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(first.Range(-5, 5), second.Range(-5, 5));
  EXPECT_NE(Random(1).NextU32(), Random(2).NextU32());
}

TEST(Random, EmptyOrReversedRangeGivesMinimum) {
  Random random(1);
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(5, 3), 5);
  // The distance between these bounds does not fit an int, so the bounds must be compared rather
  // than subtracted as ints.
  EXPECT_EQ(random.Range(INT_MAX, INT_MIN), INT_MAX);
}

TEST(Random, RangeStaysInBoundsAndReachesEveryValue) {
  Random random(3);
  std::vector<int> seen(7, 0);
  for (int i = 0; i < 2000; ++i) {
    int value = random.Range(-3, 4);
    ASSERT_GE(value, -3);
    ASSERT_LT(value, 4);
    ++seen[value + 3];
  }
  // An even spread gives about 2000 / 7 = 286 hits per value; 200 leaves room for chance.
  for (int count : seen) EXPECT_GT(count, 200);
  for (int i = 0; i < 1000; ++i) {
    int value = random.Range(INT_MIN, INT_MAX);
    ASSERT_LT(value, INT_MAX);
  }
}

// A plain "draw % width" over 32 bits with width 3 * 2^30 makes the lowest
// third of the range twice as likely as the rest.
TEST(Random, WideRangeIsNotBiasedTowardsLowValues) {
  Random random(11);
  const int low = INT_MIN;
  // Worked out in 64 bits because 3 * 2^30 overflows an int; the sum is 2^30, which fits again.
  const int high = static_cast<int>(int64_t{INT_MIN} + 3 * (int64_t{1} << 30));
  const int64_t firstThirdEnd = int64_t{INT_MIN} + (int64_t{1} << 30);
  int inFirstThird = 0;
  const int draws = 6000;
  for (int i = 0; i < draws; ++i) {
    if (random.Range(low, high) < firstThirdEnd) ++inFirstThird;
  }
  // The biased method would put about half the draws here, 2 / (2 + 1 + 1), far outside the
  // tolerance.
  EXPECT_NEAR(inFirstThird / double(draws), 1.0 / 3.0, 0.03);
}

}  // namespace
}  // namespace engine
