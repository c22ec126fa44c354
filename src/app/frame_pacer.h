#pragma once
// The frame loop's timing decisions, kept apart from any front end so they can be
// tested: how long to sleep before the next frame and how far to advance the
// world's clock when it runs.
#include <cmath>
#include <limits>

namespace vajeh {

struct FramePacer {
  static constexpr double kFrame = 1.0 / 60;  // pace of busy frames
  static constexpr double kMaxStep = 0.1;     // longest step while busy (a stall is not a jump)

  // Seconds to wait for events before the next frame: until the next busy
  // frame when busy, else until the next timer falls due (infinity: wait for
  // an event). `sinceLastFrame` is real time since the last frame.
  // A timer due before the next busy frame wakes the loop when it is due, so
  // what it starts (a scene load at the end of a transition) is not a frame late.
  static double WaitSeconds(bool busy, double sinceLastFrame, double untilTimer) {
    if (busy) return std::max(0.0, std::min(kFrame, untilTimer) - sinceLastFrame);
    if (std::isinf(untilTimer)) return std::numeric_limits<double>::infinity();
    return std::max(0.0, untilTimer - sinceLastFrame);
  }

  // The world step after `elapsed` real seconds. While busy, steps are capped
  // so a stall does not jump animations. After sleeping idle the step is one
  // frame, so what the waking input starts begins from its first frame; only
  // when a timer is pending does the world catch up with the real time slept
  // (no further than the timer), so timers keep to the clock.
  static double Step(double elapsed, bool wasIdle, double untilTimer) {
    if (!wasIdle) return std::min(ToTimer(elapsed, untilTimer), kMaxStep);
    if (std::isinf(untilTimer)) return std::min(elapsed, kFrame);
    // A hair past the due time, so the step's float rounding cannot leave
    // the timer a fraction short.
    return std::max(std::min(elapsed, kFrame), std::min(elapsed, untilTimer + 1e-4));
  }

 private:
  // Woken for a timer (within a millisecond of it: the wait's rounding),
  // the step reaches it.
  static double ToTimer(double elapsed, double untilTimer) {
    return elapsed + 1e-3 >= untilTimer ? std::max(elapsed, untilTimer + 1e-4) : elapsed;
  }
};

}  // namespace vajeh
