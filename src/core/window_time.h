#pragma once
// Stored form of the free-coin window's end ("ResetTime"): local date and time
// with its UTC offset, seven fraction digits (100 ns ticks), for example
// "2026-12-23T21:30:00.0000000+03:30". Instants are unix microseconds (UTC).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vajeh {

// The instant as local time at utcOffsetMinutes, in the form above. An offset
// of zero is written "+00:00". Offsets beyond +-23:59 are clamped to it, and
// instants outside the years 0001 to 9999 (in local time) to the nearest end of
// that range, so the result always reads back with ParseWindowEnd.
std::string FormatWindowEnd(int64_t unixMicros, int utcOffsetMinutes);

// Reads "YYYY-MM-DDTHH:MM:SS[.f]" followed by "Z" or "+HH:MM" / "-HH:MM",
// where the fraction has 1 to 7 digits (ticks finer than a microsecond are
// dropped). Calendar fields are checked (month 1-12, day within its month,
// hours 00-23, minutes and seconds 00-59, offset up to 23:59). Any other text
// gives nullopt.
std::optional<int64_t> ParseWindowEnd(std::string_view text);

// The UTC offset, in minutes, at the end of a text ParseWindowEnd reads:
// "Z" is 0, "+03:30" is 210. Nothing when the text does not end in one.
std::optional<int> TrailingUtcOffsetMinutes(std::string_view text);

}  // namespace vajeh
