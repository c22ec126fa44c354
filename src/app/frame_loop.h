#pragma once
// The real-time frame loop every interactive front end shares: step the
// world as time passes, show a frame only when what it shows changed, and
// sleep while nothing happens until the next input or due timer. A scene
// loaded in a step is shown once it started and its layouts settled, never
// half-built; the draw list is kept from frame to frame.
#include <chrono>
#include <cstdint>
#include <functional>

#include "platform/frontend.h"
#include "render/draw_list.h"

namespace vajeh {

struct FrameStats {
  long framesStepped = 0;
  long framesDrawn = 0;
  std::uint64_t shownSignature = 0;  // of the frame presented last
};

struct FrameLoopOptions {
  // For measuring: leave the loop this many seconds after it started (0:
  // only on a Quit event), and a call after each present.
  double closeAfterSeconds = 0;
  bool exitAfterFirstFrame = false;  // leave right after the first present
  std::function<void(const FrameStats&)> onPresent;
  FrameStats* stats = nullptr;  // filled in when the loop ends
};

// The loop one turn at a time, for a front end whose host calls it back
// (the browser's animation frames) instead of letting it sleep.
class FrameLoop {
 public:
  FrameLoop(engine::World& world, Frontend& frontend, FrameLoopOptions options);
  // Takes the events that came in, waiting for the first no longer than the
  // loop may sleep (not at all unless `mayWait`), steps the world when
  // something woke it and presents when what it shows changed. False once
  // the loop should end.
  bool Turn(bool mayWait = true);
  // Seconds the loop may sleep from now before its next turn (infinity:
  // until an event comes).
  double WaitSeconds() const;
  const FrameStats& stats() const { return stats_; }

 private:
  using Clock = std::chrono::steady_clock;
  engine::World& world_;
  Frontend& frontend_;
  FrameLoopOptions options_;
  FrameStats stats_;
  render::RetainedDrawList drawList_;  // what a quiet frame keeps from the last
  Clock::time_point opened_, lastFrame_;
  std::uint64_t shownSignature_ = 0;
  bool redraw_ = true;
  int settle_;
};

// Runs until the front end reports Quit (or the time asked for is up).
void RunFrameLoop(engine::World& world, Frontend& frontend, const FrameLoopOptions& options);

}  // namespace vajeh
