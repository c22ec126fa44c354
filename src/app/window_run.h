#pragma once
// The desktop game: the SDL front end driven by the shared frame loop, which
// steps the world in real time, draws it only when what it shows changed,
// and sleeps while nothing happens until the next input or due timer.
#include <functional>

#include "app/frame_loop.h"
#include "platform/sdl/sdl_frontend.h"

namespace engine {
class World;
class Log;
}  // namespace engine

namespace vajeh {

using WindowStats = FrameStats;

struct WindowOptions : sdl::SdlFrontendOptions {
  // For measuring: leave the loop this many seconds after the window opened
  // (0: only when the window is closed), and a call after each present.
  double closeAfterSeconds = 0;
  bool exitAfterFirstFrame = false;  // leave right after the first present
  std::function<void(const WindowStats&)> onPresent;
  WindowStats* stats = nullptr;  // filled in when the loop ends
};

// Runs until the window is closed. 0 on a normal close; 1 with an error in
// the log when no window or renderer can be made. The world's sounds go to
// the window's mixer while it runs.
int RunWindow(engine::World& world, engine::Log& log, const WindowOptions& options);

}  // namespace vajeh
