/*
 * Checks the text form of an instant, a local date and time with seven fraction digits and a
 * signed offset, in both directions. Writing takes unix microseconds and an offset in minutes;
 * reading gives the microseconds back or nothing. Reading is looser than writing about Z and short
 * fractions, and strict about the rest.
 */
#include "core/window_time.h"

#include <gtest/gtest.h>

namespace vajeh {
namespace {

// 2026-12-23T18:00:00Z in unix microseconds.
constexpr int64_t kDec23Utc1800 = 1'798'048'800LL * 1'000'000;

// The offset shifts the printed clock but not the instant: 210 minutes turns 18:00 into
// 21:30+03:30, and reading that text gives the same microseconds again. Microseconds fill six
// digits, so the seventh is 0, as in 123456 giving .1234560.
TEST(WindowTime, WritesLocalTimeWithItsOffset) {
  struct Case {
    int64_t micros;
    int offset;
    const char* text;
  };
  const Case cases[] = {
      {kDec23Utc1800, 210, "2026-12-23T21:30:00.0000000+03:30"},
      {kDec23Utc1800, -300, "2026-12-23T13:00:00.0000000-05:00"},
      {kDec23Utc1800, 0, "2026-12-23T18:00:00.0000000+00:00"},
      {kDec23Utc1800 + 6 * 3600'000'000LL + 123'456, 0, "2026-12-24T00:00:00.1234560+00:00"},
      {0, -1, "1969-12-31T23:59:00.0000000-00:01"},
      {-1, 0, "1969-12-31T23:59:59.9999990+00:00"},
      {951'782'400LL * 1'000'000, 0, "2000-02-29T00:00:00.0000000+00:00"},
      {1'709'251'200LL * 1'000'000 - 10, 0, "2024-02-29T23:59:59.9999900+00:00"},
      {1'798'749'000LL * 1'000'000, 210, "2027-01-01T00:00:00.0000000+03:30"},
      {4'107'542'400LL * 1'000'000, -60, "2100-02-28T23:00:00.0000000-01:00"},
      // The first and last instants the form can hold.
      {-62'135'596'800LL * 1'000'000, 0, "0001-01-01T00:00:00.0000000+00:00"},
      {253'402'300'799'999'999LL, 0, "9999-12-31T23:59:59.9999990+00:00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatWindowEnd(c.micros, c.offset), c.text);
    EXPECT_EQ(ParseWindowEnd(c.text), c.micros) << c.text;
  }
}

// These instants lie far outside years 1 to 9999 and the outer offsets are longer than a day, so
// the text can't match the input. It must still have the normal length, 19 for date and time, 8
// for the fraction and 6 for the offset, and be readable again.
TEST(WindowTime, ExtremeInputsStillGiveReadableText) {
  for (int64_t micros : {INT64_MIN, INT64_MAX}) {
    for (int offset : {-100000, 0, 100000}) {
      const std::string text = FormatWindowEnd(micros, offset);
      EXPECT_EQ(text.size(), 33u) << text;
      EXPECT_TRUE(ParseWindowEnd(text).has_value()) << text;
    }
  }
}

TEST(WindowTime, ReadsUtcAndShortFractions) {
  EXPECT_EQ(ParseWindowEnd("2026-12-23T18:00:00Z"), kDec23Utc1800);
  EXPECT_EQ(ParseWindowEnd("2026-12-23T18:00:00.5Z"), kDec23Utc1800 + 500'000);
  EXPECT_EQ(ParseWindowEnd("2026-12-23T21:30:00.123+03:30"), kDec23Utc1800 + 123'000);
  // The seventh digit is finer than a microsecond and is cut, not rounded: 1.9 microseconds reads
  // as 1.
  EXPECT_EQ(ParseWindowEnd("2026-12-23T18:00:00.0000019Z"), kDec23Utc1800 + 1);
}

// Each entry breaks one rule of the form or of the calendar. Fields out of range are refused, not
// carried over, and nothing may follow the offset.
TEST(WindowTime, RefusesOtherText) {
  const char* cases[] = {
      "",
      "garbage",
      "2026-12-23",
      "2026-12-23T21:30:00",                 // no offset
      "2026-12-23 21:30:00+03:30",           // space for T
      "2026-12-23T21:30:00.+03:30",          // empty fraction
      "2026-12-23T21:30:00.00000000+03:30",  // eight fraction digits
      "2026-13-01T00:00:00Z",
      "2026-02-29T00:00:00Z",  // not a leap year
      "1900-02-29T00:00:00Z",
      "2100-02-29T00:00:00Z",
      "2026-06-31T00:00:00Z",
      "2026-01-00T00:00:00Z",
      "2026-04-31T00:00:00Z",
      "0000-01-01T00:00:00Z",
      "2026-12-23T24:00:00Z",
      "2026-12-23T23:60:00Z",
      "2026-12-23T23:59:60Z",
      "2026-12-23T21:30:00+3:30",
      "2026-12-23T21:30:00+24:00",
      "2026-12-23T21:30:00+03:30 ",
      "2026-12-23T21:30:00Zx",
      "+026-12-23T21:30:00Z",
  };
  for (const char* text : cases) EXPECT_EQ(ParseWindowEnd(text), std::nullopt) << text;
}

}  // namespace
}  // namespace vajeh
