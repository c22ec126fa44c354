/*
 * Converts between instants and local calendar fields, and gives the current time from the system,
 * from a value set by hand or from elapsed frame time. Each WallTime carries its own offset, so
 * the two conversions are plain arithmetic and ask no time zone of the system; only SystemClock
 * does.
 */
#include "engine/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {

namespace {

namespace ch = std::chrono;

constexpr int64_t kMicrosPerSecond = 1'000'000;

}  // namespace

Clock::~Clock() = default;

WallTime SystemClock::Now() const {
  const auto now = ch::floor<ch::microseconds>(ch::system_clock::now());
  const std::time_t seconds = ch::system_clock::to_time_t(ch::floor<ch::seconds>(now));
  std::tm local{};
  int offsetMinutes = 0;
  // tm_gmtoff is in seconds east of UTC, for the zone rule in force at this second: 12600 gives
  // 210 minutes. If localtime_r fails the offset stays 0 and local time reads as UTC.
  if (localtime_r(&seconds, &local) != nullptr)
    offsetMinutes = static_cast<int>(local.tm_gmtoff / 60);
  return WallTime{now.time_since_epoch().count(), offsetMinutes};
}

ManualClock::ManualClock(WallTime start) : now_(start) {}
WallTime ManualClock::Now() const { return now_; }
void ManualClock::Set(WallTime now) { now_ = now; }
void ManualClock::Advance(int64_t micros) { now_.unixMicros += micros; }
void ManualClock::SetUtcOffsetMinutes(int utcOffsetMinutes) {
  now_.utcOffsetMinutes = utcOffsetMinutes;
}

FrameClock::FrameClock(WallTime start, std::function<double()> elapsedSeconds)
    : start_(start), elapsedSeconds_(std::move(elapsedSeconds)) {}

WallTime FrameClock::Now() const {
  double elapsed = elapsedSeconds_ ? elapsedSeconds_() : 0;
  // Counted from the start each time, not added up call by call, so rounding to whole microseconds
  // never accumulates.
  return WallTime{start_.unixMicros + static_cast<int64_t>(std::llround(elapsed * 1e6)),
                  start_.utcOffsetMinutes};
}

LocalFields ToLocalFields(WallTime time) {
  // The shifted value is local time held in a UTC type, so that flooring to days below finds local
  // midnight.
  const ch::sys_time<ch::microseconds> local{
      ch::microseconds{time.unixMicros + int64_t{time.utcOffsetMinutes} * 60 * kMicrosPerSecond}};
  // Floor goes towards the past, which keeps the time since midnight from being negative before
  // 1970: -1 microsecond at offset 0 is 31 December 1969, 23:59:59.999999.
  const ch::sys_days day = ch::floor<ch::days>(local);
  const ch::year_month_day date{day};
  const ch::hh_mm_ss sinceMidnight{local - day};
  LocalFields fields{};
  fields.year = static_cast<int>(date.year());
  fields.month = static_cast<int>(static_cast<unsigned>(date.month()));
  fields.day = static_cast<int>(static_cast<unsigned>(date.day()));
  fields.hour = static_cast<int>(sinceMidnight.hours().count());
  fields.minute = static_cast<int>(sinceMidnight.minutes().count());
  fields.second = static_cast<int>(sinceMidnight.seconds().count());
  fields.microsecond = sinceMidnight.subseconds().count();
  return fields;
}

WallTime FromLocalFields(const LocalFields& fields, int utcOffsetMinutes) {
  // Adding months to a year_month carries whole years either way (month 13,
  // month 0); the other fields count on from the first of that month.
  const ch::year_month month = ch::year{fields.year} / ch::January + ch::months{fields.month - 1};
  // Taking the offset away turns local time into UTC: midnight at offset 210 is 20:30 UTC the day
  // before.
  const ch::sys_time<ch::microseconds> instant =
      ch::sys_days{month / 1} + ch::days{fields.day - 1} + ch::hours{fields.hour} +
      ch::minutes{fields.minute} + ch::seconds{fields.second} +
      ch::microseconds{fields.microsecond} - ch::minutes{utcOffsetMinutes};
  return WallTime{instant.time_since_epoch().count(), utcOffsetMinutes};
}

}  // namespace engine
