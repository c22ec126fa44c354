/*
 * Checks how level numbers are padded and which folder names belong to a level. Forms 1 to 4 are
 * padded with a suffix, padded alone, plain with a suffix and plain alone; 0 is no match.
 */
#include "core/folder_name.h"

#include <gtest/gtest.h>

namespace vajeh {
namespace {

TEST(FolderName, PadsToAtLeastTwoDigits) {
  EXPECT_EQ(PadD2(7), "07");
  EXPECT_EQ(PadD2(0), "00");
  EXPECT_EQ(PadD2(12), "12");
  EXPECT_EQ(PadD2(123), "123");
  EXPECT_EQ(PadD2(-7), "-07");
  // The smallest int has no positive counterpart, so padding must not simply negate the number.
  EXPECT_EQ(PadD2(-2147483647 - 1), "-2147483648");
}

TEST(FolderName, MatchesTheFourFormsInOrder) {
  struct Case {
    const char* folder;
    int level;
    int form;
  };
  const Case cases[] = {
      {"07-forest", 7, 1}, {"07", 7, 2},   {"7-forest", 7, 3},  {"7", 7, 4},    {"17-a", 7, 0},
      {"70", 7, 0},        {"7-b", 7, 3},  {"07a", 7, 0},       {"7a", 7, 0},   {"", 7, 0},
      {"12-x", 12, 1},     {"12", 12, 2},  {"012", 12, 0},      {"123", 12, 0}, {"123-x", 123, 1},
      {"1-x", 1, 3},       {"01-y", 1, 1}, {"Forest-07", 7, 0},
  };
  // From 10 up the padded and plain spellings are equal and the lower form wins: "12-x" is 1, not
  // 3.
  for (const auto& c : cases) {
    EXPECT_EQ(FolderFormForLevel(c.folder, c.level), c.form) << c.folder << " for " << c.level;
    EXPECT_EQ(FolderBelongsToLevel(c.folder, c.level), c.form != 0) << c.folder;
  }
}

}  // namespace
}  // namespace vajeh
