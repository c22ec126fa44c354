/*
 * Writes an instant as fixed-width local time with its UTC offset, and reads such text back.
 * FormatWindowEnd clamps the offset and the instant before converting, which keeps the year at
 * four digits. ParseWindowEnd walks the text once, with ReadDigits and Expect moving a shared
 * position forward, and accepts only when that position reaches the end. TrailingUtcOffsetMinutes
 * looks at the last characters alone.
 */
#include "core/window_time.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "engine/clock.h"

namespace vajeh {
namespace {

// 1439 minutes, the largest offset ParseWindowEnd accepts.
constexpr int kMaxOffsetMinutes = 23 * 60 + 59;

// Reads exactly `count` ASCII digits at text[pos].
bool ReadDigits(std::string_view text, size_t& pos, size_t count, int& value) {
  // The position moves only on success; after a failure the value may hold part of a number.
  if (pos + count > text.size()) return false;
  value = 0;
  for (size_t i = 0; i < count; ++i) {
    const char c = text[pos + i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  pos += count;
  return true;
}

bool Expect(std::string_view text, size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

}  // namespace

std::string FormatWindowEnd(int64_t unixMicros, int utcOffsetMinutes) {
  const int offset = std::clamp(utcOffsetMinutes, -kMaxOffsetMinutes, kMaxOffsetMinutes);
  // Clamp in UTC first so that adding the offset cannot overflow.
  const int64_t first = engine::FromLocalFields({1, 1, 1, 0, 0, 0, 0}, offset).unixMicros;
  // One microsecond before local year 10000 begins. Both bounds use the same offset as the output,
  // so it is the local year that stays within 1 to 9999.
  const int64_t last = engine::FromLocalFields({10000, 1, 1, 0, 0, 0, 0}, offset).unixMicros - 1;
  const engine::LocalFields local =
      engine::ToLocalFields({std::clamp(unixMicros, first, last), offset});
  // The sign is printed apart from the digits: -210 gives '-', then 210 / 60 = 3 and 210 % 60 =
  // 30, so "-03:30".
  const int offsetAbs = offset < 0 ? -offset : offset;

  char buffer[64];
  // A microsecond is ten ticks of 100 ns, so 123456 is written as 1234560.
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld%c%02d:%02d",
                local.year, local.month, local.day, local.hour, local.minute, local.second,
                static_cast<long long>(local.microsecond) * 10, offset < 0 ? '-' : '+',
                offsetAbs / 60, offsetAbs % 60);
  return buffer;
}

std::optional<int64_t> ParseWindowEnd(std::string_view text) {
  size_t pos = 0;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!ReadDigits(text, pos, 4, year) || !Expect(text, pos, '-') ||
      !ReadDigits(text, pos, 2, month) || !Expect(text, pos, '-') ||
      !ReadDigits(text, pos, 2, day) || !Expect(text, pos, 'T') ||
      !ReadDigits(text, pos, 2, hour) || !Expect(text, pos, ':') ||
      !ReadDigits(text, pos, 2, minute) || !Expect(text, pos, ':') ||
      !ReadDigits(text, pos, 2, second)) {
    return std::nullopt;
  }
  const std::chrono::year_month_day date{std::chrono::year{year},
                                         std::chrono::month{static_cast<unsigned>(month)},
                                         std::chrono::day{static_cast<unsigned>(day)}};
  // ok() knows month lengths and leap years, so 2026-02-29 is refused. Year 0 is valid to chrono
  // and needs its own check.
  if (year < 1 || !date.ok() || hour > 23 || minute > 59 || second > 59) {
    return std::nullopt;
  }

  int64_t fractionMicros = 0;
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    size_t digits = 0;
    // Each digit is worth a tenth of the one before: ".25" gives 200000 + 50000 = 250000. A
    // seventh digit meets scale 0 and adds nothing; an eighth stays unread and fails the offset
    // check below.
    int64_t scale = 100'000;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && digits < 7) {
      fractionMicros += (text[pos] - '0') * scale;
      scale /= 10;
      ++pos;
      ++digits;
    }
    if (digits == 0) return std::nullopt;
  }

  int offsetMinutes = 0;
  if (pos < text.size() && text[pos] == 'Z') {
    ++pos;
  } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    const bool negative = text[pos] == '-';
    ++pos;
    int offsetHours = 0, offsetMins = 0;
    if (!ReadDigits(text, pos, 2, offsetHours) || !Expect(text, pos, ':') ||
        !ReadDigits(text, pos, 2, offsetMins) || offsetHours > 23 || offsetMins > 59) {
      return std::nullopt;
    }
    offsetMinutes = (offsetHours * 60 + offsetMins) * (negative ? -1 : 1);
  } else {
    return std::nullopt;
  }
  // Anything after the offset, even a space, refuses the whole text.
  if (pos != text.size()) return std::nullopt;

  return engine::FromLocalFields({year, month, day, hour, minute, second, fractionMicros},
                                 offsetMinutes)
      .unixMicros;
}

std::optional<int> TrailingUtcOffsetMinutes(std::string_view text) {
  if (!text.empty() && text.back() == 'Z') return 0;
  if (text.size() < 6) return std::nullopt;
  // Only the six characters of "+HH:MM" are judged, so "x+03:30" also gives 3 * 60 + 30 = 210;
  // whether the rest is a date is for ParseWindowEnd to say.
  std::string_view tail = text.substr(text.size() - 6);
  auto digit = [&](size_t i) { return tail[i] >= '0' && tail[i] <= '9'; };
  if ((tail[0] != '+' && tail[0] != '-') || !digit(1) || !digit(2) || tail[3] != ':' || !digit(4) ||
      !digit(5))
    return std::nullopt;
  int hours = (tail[1] - '0') * 10 + (tail[2] - '0');
  int minutes = (tail[4] - '0') * 10 + (tail[5] - '0');
  if (hours > 23 || minutes > 59) return std::nullopt;
  int offset = hours * 60 + minutes;
  return tail[0] == '-' ? -offset : offset;
}

}  // namespace vajeh
