#include "core/window_time.h"

#include <algorithm>
#include <cstdio>

namespace vajeh {
namespace {

constexpr int64_t kMicrosPerSecond = 1'000'000;
constexpr int64_t kMicrosPerDay = 86'400 * kMicrosPerSecond;
constexpr int kMaxOffsetMinutes = 23 * 60 + 59;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t year, int month, int day) {
  year -= month <= 2 ? 1 : 0;
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const int64_t yearOfEra = year - era * 400;
  const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

struct CivilDate {
  int64_t year;
  int month;
  int day;
};

CivilDate CivilFromDays(int64_t days) {
  days += 719468;
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const int64_t dayOfEra = days - era * 146097;
  const int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int64_t mp = (5 * dayOfYear + 2) / 153;
  const int day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

int64_t FloorDiv(int64_t a, int64_t b) {
  return a / b - ((a % b != 0 && (a < 0) != (b < 0)) ? 1 : 0);
}

bool IsLeapYear(int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int64_t year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

const int64_t kFirstLocalMicros = DaysFromCivil(1, 1, 1) * kMicrosPerDay;
const int64_t kLastLocalMicros = DaysFromCivil(10000, 1, 1) * kMicrosPerDay - 1;

// Reads exactly `count` ASCII digits at text[pos].
bool ReadDigits(std::string_view text, size_t& pos, size_t count, int& value) {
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
  const int64_t offsetMicros = int64_t{offset} * 60 * kMicrosPerSecond;
  // Clamp in UTC first so that adding the offset cannot overflow.
  const int64_t utc =
      std::clamp(unixMicros, kFirstLocalMicros - offsetMicros, kLastLocalMicros - offsetMicros);
  const int64_t local = utc + offsetMicros;

  const int64_t days = FloorDiv(local, kMicrosPerDay);
  const int64_t microsOfDay = local - days * kMicrosPerDay;
  const CivilDate date = CivilFromDays(days);
  const int64_t secondsOfDay = microsOfDay / kMicrosPerSecond;
  const int64_t ticks = (microsOfDay % kMicrosPerSecond) * 10;
  const int offsetAbs = offset < 0 ? -offset : offset;

  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%04lld-%02d-%02dT%02lld:%02lld:%02lld.%07lld%c%02d:%02d",
                static_cast<long long>(date.year), date.month, date.day,
                static_cast<long long>(secondsOfDay / 3600),
                static_cast<long long>(secondsOfDay / 60 % 60),
                static_cast<long long>(secondsOfDay % 60), static_cast<long long>(ticks),
                offset < 0 ? '-' : '+', offsetAbs / 60, offsetAbs % 60);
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
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
      hour > 23 || minute > 59 || second > 59) {
    return std::nullopt;
  }

  int64_t fractionMicros = 0;
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    size_t digits = 0;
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
  if (pos != text.size()) return std::nullopt;

  const int64_t local = DaysFromCivil(year, month, day) * kMicrosPerDay +
                        ((int64_t{hour} * 60 + minute) * 60 + second) * kMicrosPerSecond +
                        fractionMicros;
  return local - int64_t{offsetMinutes} * 60 * kMicrosPerSecond;
}

std::optional<int> TrailingUtcOffsetMinutes(std::string_view text) {
  if (!text.empty() && text.back() == 'Z') return 0;
  if (text.size() < 6) return std::nullopt;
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
