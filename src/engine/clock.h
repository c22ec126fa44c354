#pragma once
// The device's wall clock: an instant plus the local offset from UTC that was
// in force at that instant. Game logic reads time only through a Clock, so
// tests drive it with a ManualClock.

#include <cstdint>
#include <functional>

namespace engine {

struct WallTime {
  int64_t unixMicros;    // microseconds since 1970-01-01T00:00:00Z
  int utcOffsetMinutes;  // local time = UTC + this offset
};

class Clock {
 public:
  virtual ~Clock();
  virtual WallTime Now() const = 0;
};

// The operating system's clock and time zone (localtime_r / tm_gmtoff).
class SystemClock : public Clock {
 public:
  WallTime Now() const override;
};

// A clock that moves only when told to.
class ManualClock : public Clock {
 public:
  explicit ManualClock(WallTime start);
  WallTime Now() const override;
  void Set(WallTime now);
  // Moves the instant; the offset stays. Negative values move it back.
  void Advance(int64_t micros);
  void SetUtcOffsetMinutes(int utcOffsetMinutes);

 private:
  WallTime now_;
};

// A clock that starts at a set time and then moves only with the time of the
// frames (`elapsedSeconds`, the world's summed frame times), not with the
// device: scripted play and screenshots read the same times on every run, and
// a script that lets a day pass sees a day go by.
class FrameClock : public Clock {
 public:
  FrameClock(WallTime start, std::function<double()> elapsedSeconds);
  WallTime Now() const override;

 private:
  WallTime start_;
  std::function<double()> elapsedSeconds_;
};

// Calendar fields of a local time (proleptic Gregorian calendar, through
// std::chrono: years -32767 to 32767).
struct LocalFields {
  int year, month, day, hour, minute, second;  // month 1-12, day 1-31
  int64_t microsecond;                         // 0-999999
  bool operator==(const LocalFields&) const = default;
};

// The local calendar time of `time`: its instant shifted by its offset.
LocalFields ToLocalFields(WallTime time);
// The instant whose local time, at the given offset, has these fields. Fields
// out of range are carried (second 60 is the next minute's 0, month 13 is
// January of the next year), like timegm.
WallTime FromLocalFields(const LocalFields& fields, int utcOffsetMinutes);

}  // namespace engine
