#pragma once
// The real-time frame loop every interactive front end shares: step the
// world as time passes, show a frame only when what it shows changed, and
// sleep while nothing happens until the next input or due timer.
#include <functional>

#include "platform/frontend.h"

namespace vajeh {

struct FrameStats {
  long framesStepped = 0;
  long framesDrawn = 0;
};

struct FrameLoopOptions {
  // For measuring: leave the loop this many seconds after it started (0:
  // only on a Quit event), and a call after each present.
  double closeAfterSeconds = 0;
  bool exitAfterFirstFrame = false;  // leave right after the first present
  std::function<void(const FrameStats&)> onPresent;
  FrameStats* stats = nullptr;  // filled in when the loop ends
};

// Runs until the front end reports Quit (or the time asked for is up).
void RunFrameLoop(engine::World& world, Frontend& frontend, const FrameLoopOptions& options);

}  // namespace vajeh
