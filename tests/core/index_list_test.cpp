/*
 * Checks the comma-separated text form of int lists: writing it, reading it back while skipping
 * bad parts, and the round trip with order and duplicates kept.
 */
#include "core/index_list.h"

#include <gtest/gtest.h>

namespace vajeh {
namespace {

TEST(IndexList, WritesCommaSeparatedDecimals) {
  EXPECT_EQ(IntListToString({}), "");
  EXPECT_EQ(IntListToString({5}), "5");
  EXPECT_EQ(IntListToString({3, 7, 12}), "3,7,12");
  EXPECT_EQ(IntListToString({-1, 0, 2147483647}), "-1,0,2147483647");
}

TEST(IndexList, ReadsPartsAndReportsTheOnesItSkips) {
  struct Case {
    std::string text;
    std::vector<int> list;
    std::vector<std::string> skipped;
  };
  const Case cases[] = {
      {"", {}, {}},
      {"3,7,12", {3, 7, 12}, {}},
      {"3,x,,7", {3, 7}, {"x", ""}},
      {" 4 ,\t+5,-6\n", {4, 5, -6}, {}},
      {"007", {7}, {}},
      {"2147483647,2147483648,-2147483648,-2147483649",
       {2147483647, -2147483647 - 1},
       {"2147483648", "-2147483649"}},
      {"1.5,1e3,0x10,+-1,- 1,1 2", {}, {"1.5", "1e3", "0x10", "+-1", "- 1", "1 2"}},
      {",", {}, {"", ""}},
      {"8,", {8}, {""}},
  };
  // Empty text has no parts, but "," has two empty ones. White space is trimmed around a part, not
  // inside it, so "- 1" is skipped. 2147483648 is one past the int range and is skipped too, not
  // clamped.
  for (const auto& c : cases) {
    std::vector<std::string> skipped;
    EXPECT_EQ(StringToIntList(c.text, &skipped), c.list) << c.text;
    EXPECT_EQ(skipped, c.skipped) << c.text;
  }
  // The list of skipped parts may be left out; "y" is then dropped without a report.
  EXPECT_EQ(StringToIntList("1,y,2"), (std::vector<int>{1, 2}));
}

TEST(IndexList, RoundTrips) {
  const std::vector<int> list = {0, 12, 3, 3, -4};
  EXPECT_EQ(StringToIntList(IntListToString(list)), list);
}

}  // namespace
}  // namespace vajeh
