/*
 * Checks which scene names count as level numbers: a whole decimal int, with an optional sign,
 * leading zeros and spaces around it. Other names, such as "Menu", give nullopt.
 */
#include "core/level_number.h"

#include <gtest/gtest.h>

namespace vajeh {
namespace {

TEST(LevelNumber, ParsesWholeDecimalSceneNames) {
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"1", 1},
      {"12", 12},
      {" 7 ", 7},
      {"+3", 3},
      {"-2", -2},
      {"007", 7},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"Menu", std::nullopt},
      {"Levels", std::nullopt},
      {"", std::nullopt},
      {" ", std::nullopt},
      {"+", std::nullopt},
      {"7a", std::nullopt},
      {"1 2", std::nullopt},
      {"2147483648", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"\u06F7", std::nullopt},  // Persian digit seven
  };
  // Out-of-range numbers are refused, not clamped, and only ASCII digits count.
  for (const auto& [name, expected] : cases) EXPECT_EQ(ParseLevelNumber(name), expected) << name;
}

}  // namespace
}  // namespace vajeh
