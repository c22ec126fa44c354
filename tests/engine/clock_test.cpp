/*
 * Checks the conversion between unix microseconds and local calendar fields, and the two clocks
 * that supply the time. A wall time is an instant plus an offset in minutes; the fields are that
 * instant moved by the offset. The manual clock lets tests choose the time, while the system clock
 * can only be checked against the standard library.
 */
#include "engine/clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <utility>

namespace engine {
namespace {

constexpr int64_t kSecond = 1'000'000;

struct ClockCase {
  int64_t unixMicros;
  int offsetMinutes;
  LocalFields local;
};

// Each case goes to fields and back, so a slip in either direction shows. For the leap day,
// 1709251200 is 2024-03-01 00:00 UTC, and 300 minutes less gives 29 February, 19:00.
TEST(Clock, LocalFieldsApplyTheOffsetAcrossDateBoundaries) {
  const ClockCase cases[] = {
      {0, 0, {1970, 1, 1, 0, 0, 0, 0}},
      // 2026-03-20T20:34:56.789012Z in Tehran (+03:30) is already the 21st.
      {1774038896 * kSecond + 789012, 210, {2026, 3, 21, 0, 4, 56, 789012}},
      // Leap day, west of UTC, the previous local day.
      {1709251200 * kSecond, -300, {2024, 2, 29, 19, 0, 0, 0}},
      // Before 1970: floor, not truncation, of the negative micros.
      {-1, 0, {1969, 12, 31, 23, 59, 59, 999999}},
      {-86400 * kSecond * 365, 60, {1969, 1, 1, 1, 0, 0, 0}},
      // Ends of months and years; 2000 is a leap year, 1900 and 2100 are not.
      {1777593600 * kSecond - 1, 0, {2026, 4, 30, 23, 59, 59, 999999}},
      {1798749000 * kSecond - 1, 210, {2026, 12, 31, 23, 59, 59, 999999}},
      {1798749000 * kSecond, 210, {2027, 1, 1, 0, 0, 0, 0}},
      {951868800 * kSecond - 1, 0, {2000, 2, 29, 23, 59, 59, 999999}},
      {4107542400 * kSecond, -60, {2100, 2, 28, 23, 0, 0, 0}},
      {-2203891200 * kSecond, -1, {1900, 2, 28, 23, 59, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.unixMicros);
    EXPECT_EQ(ToLocalFields(WallTime{c.unixMicros, c.offsetMinutes}), c.local);
    WallTime back = FromLocalFields(c.local, c.offsetMinutes);
    EXPECT_EQ(back.unixMicros, c.unixMicros);
    EXPECT_EQ(back.utcOffsetMinutes, c.offsetMinutes);
  }
}

// Fields out of range spill into the next larger one instead of failing: second 60 on 31 December
// gives the new year, and day 0 of March gives 28 February 2026. The same offset is used both
// ways, so it cancels out.
TEST(Clock, FromLocalFieldsCarriesOverflowingFields) {
  const std::pair<LocalFields, LocalFields> cases[] = {
      {{2025, 12, 31, 23, 59, 60, 0}, {2026, 1, 1, 0, 0, 0, 0}},
      {{2025, 13, 1, 0, 0, 0, 0}, {2026, 1, 1, 0, 0, 0, 0}},
      {{2026, 0, 1, 0, 0, 0, 0}, {2025, 12, 1, 0, 0, 0, 0}},
      {{2024, 2, 30, 0, 0, 0, 0}, {2024, 3, 1, 0, 0, 0, 0}},
      {{2023, 2, 29, 0, 0, 0, 0}, {2023, 3, 1, 0, 0, 0, 0}},
      {{2026, 3, 0, 0, 0, 0, 0}, {2026, 2, 28, 0, 0, 0, 0}},
      {{2026, 1, 1, -1, 0, 0, 0}, {2025, 12, 31, 23, 0, 0, 0}},
  };
  for (const auto& [given, carried] : cases)
    EXPECT_EQ(ToLocalFields(FromLocalFields(given, 210)), carried)
        << given.year << "-" << given.month << "-" << given.day;
}

TEST(Clock, ManualClockMovesOnlyWhenTold) {
  ManualClock clock(WallTime{1000, 210});
  EXPECT_EQ(clock.Now().unixMicros, 1000);
  clock.Advance(24 * 3600 * kSecond);
  EXPECT_EQ(clock.Now().unixMicros, 1000 + 24 * 3600 * kSecond);
  EXPECT_EQ(clock.Now().utcOffsetMinutes, 210);
  // Time may run backwards: 1000 plus a day less 2000 leaves a day less 1000. Advance keeps the
  // offset, while Set replaces it too.
  clock.Advance(-2000);
  EXPECT_EQ(clock.Now().unixMicros, 24 * 3600 * kSecond - 1000);
  clock.Set(WallTime{5, -60});
  EXPECT_EQ(clock.Now().unixMicros, 5);
  EXPECT_EQ(clock.Now().utcOffsetMinutes, -60);
}

TEST(Clock, SystemClockReadsTheCurrentInstant) {
  SystemClock clock;
  // Read before the clock under test, so that the clock can't be earlier. The minute of slack
  // below allows for a slow machine.
  int64_t before = std::chrono::duration_cast<std::chrono::microseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
  WallTime now = clock.Now();
  EXPECT_GE(now.unixMicros, before);
  EXPECT_LT(now.unixMicros - before, 60 * kSecond);
  // Local times in use reach at most 14 hours from UTC.
  EXPECT_LE(std::abs(now.utcOffsetMinutes), 14 * 60);
}

}  // namespace
}  // namespace engine
