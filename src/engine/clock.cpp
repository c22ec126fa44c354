#include "engine/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {

namespace {

constexpr int64_t kMicrosPerSecond = 1'000'000;
constexpr int64_t kSecondsPerDay = 86'400;

int64_t FloorDiv(int64_t value, int64_t divisor) {
  int64_t quotient = value / divisor;
  if ((value % divisor != 0) && ((value < 0) != (divisor < 0))) --quotient;
  return quotient;
}

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's
// days_from_civil); month may be any value 1-12.
int64_t DaysFromCivil(int64_t year, int month, int day) {
  year -= month <= 2 ? 1 : 0;
  int64_t era = FloorDiv(year, 400);
  int64_t yearOfEra = year - era * 400;
  int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

void CivilFromDays(int64_t days, int& year, int& month, int& day) {
  days += 719468;
  int64_t era = FloorDiv(days, 146097);
  int64_t dayOfEra = days - era * 146097;
  int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  int64_t monthIndex = (5 * dayOfYear + 2) / 153;
  day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
  month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
  year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

}  // namespace

Clock::~Clock() = default;

WallTime SystemClock::Now() const {
  auto since = std::chrono::system_clock::now().time_since_epoch();
  int64_t micros = std::chrono::duration_cast<std::chrono::microseconds>(since).count();
  std::time_t seconds = static_cast<std::time_t>(FloorDiv(micros, kMicrosPerSecond));
  std::tm local{};
  int offsetMinutes = 0;
  if (localtime_r(&seconds, &local) != nullptr)
    offsetMinutes = static_cast<int>(local.tm_gmtoff / 60);
  return WallTime{micros, offsetMinutes};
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
  return WallTime{start_.unixMicros + static_cast<int64_t>(std::llround(elapsed * 1e6)),
                  start_.utcOffsetMinutes};
}

LocalFields ToLocalFields(WallTime time) {
  int64_t localMicros = time.unixMicros + int64_t{time.utcOffsetMinutes} * 60 * kMicrosPerSecond;
  int64_t localSeconds = FloorDiv(localMicros, kMicrosPerSecond);
  int64_t days = FloorDiv(localSeconds, kSecondsPerDay);
  int64_t secondOfDay = localSeconds - days * kSecondsPerDay;
  LocalFields fields{};
  CivilFromDays(days, fields.year, fields.month, fields.day);
  fields.hour = static_cast<int>(secondOfDay / 3600);
  fields.minute = static_cast<int>(secondOfDay / 60 % 60);
  fields.second = static_cast<int>(secondOfDay % 60);
  fields.microsecond = localMicros - localSeconds * kMicrosPerSecond;
  return fields;
}

WallTime FromLocalFields(const LocalFields& fields, int utcOffsetMinutes) {
  int64_t monthIndex = int64_t{fields.month} - 1;
  int64_t year = fields.year + FloorDiv(monthIndex, 12);
  int month = static_cast<int>(monthIndex - FloorDiv(monthIndex, 12) * 12) + 1;
  int64_t days = DaysFromCivil(year, month, 1) + fields.day - 1;
  int64_t seconds = days * kSecondsPerDay + int64_t{fields.hour} * 3600 +
                    int64_t{fields.minute} * 60 + fields.second - int64_t{utcOffsetMinutes} * 60;
  return WallTime{seconds * kMicrosPerSecond + fields.microsecond, utcOffsetMinutes};
}

}  // namespace engine
