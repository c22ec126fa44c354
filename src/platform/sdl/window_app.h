#pragma once
// The desktop game: the SDL front end driven by the shared frame loop, which
// steps the world in real time, draws it only when what it shows changed,
// and sleeps while nothing happens until the next input or due timer.
#include <filesystem>
#include <functional>
#include <string>

#include "platform/frame_loop.h"
#include "platform/sdl/sdl_frontend.h"

namespace engine {
class World;
class Log;
}  // namespace engine

namespace vajeh::sdl {

using WindowStats = FrameStats;

struct WindowOptions : SdlFrontendOptions {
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

// Whether a window can be opened here at all: false on a machine with no
// DISPLAY and no WAYLAND_DISPLAY (and no other video driver asked for).
bool DisplayAvailable();
// Whether SDL will open its window on an X display: DISPLAY is set and no
// other video driver is asked for in SDL_VIDEODRIVER.
bool OpensOnX11();

// A dialog box with why the game could not start, for a player who started
// it without a terminal to read.
void ShowStartFailure(const std::string& message);

}  // namespace vajeh::sdl
