#pragma once
// The desktop front end: a resizable portrait window that steps the world in
// real time, draws it only when what it shows changed, and sleeps while
// nothing happens until the next input or due timer.
#include <filesystem>
#include <functional>
#include <string>

struct SDL_Window;

namespace engine {
class World;
class Log;
}  // namespace engine

namespace vajeh::sdl {

class LabelPainter;

struct WindowStats {
  long framesStepped = 0;
  long framesDrawn = 0;
  SDL_Window* window = nullptr;  // while the loop runs
};

struct WindowOptions {
  std::string title = "واژه";
  int width = 540, height = 960;      // window size in points
  std::filesystem::path contentRoot;  // pictures and sounds with relative paths
  LabelPainter* labels = nullptr;     // null: placeholder bars
  bool sound = true;                  // mix the world's sounds with SDL_mixer
  // SDL's software renderer unless the GPU one is asked for (here or with
  // SDL_RENDER_DRIVER): a screen that is redrawn only when it changes costs
  // about a millisecond a frame in software, and skipping the GL stack saves
  // some 90 MB of memory and 100 ms of start-up.
  bool accelerated = false;
  // For measuring: leave the loop this many seconds after the window opened
  // (0: only when the window is closed), and a call after each present.
  double closeAfterSeconds = 0;
  bool exitAfterFirstFrame = false;  // leave right after the first present
  std::function<void(const WindowStats&)> onPresent;
  WindowStats* stats = nullptr;  // filled in when the loop ends
};

// Runs until the window is closed. 0 on a normal close; 1 with an error in
// the log when no window or renderer can be made.
int RunWindow(engine::World& world, engine::Log& log, const WindowOptions& options);

// Whether the GPU renderer is wanted: asked for, or a renderer driver named in
// SDL_RENDER_DRIVER other than "software".
bool WantsAcceleration(bool asked, const char* renderDriver);

// Whether a window can be opened here at all: false on a machine with no
// DISPLAY and no WAYLAND_DISPLAY (and no other video driver asked for).
bool DisplayAvailable();

}  // namespace vajeh::sdl
