/*
 * Opens the game's window, runs the frame loop in it and reports the outcome as an exit code; the
 * environment checks and the error box need no front end.
 */
#include "platform/sdl/window_app.h"

#include <strings.h>

#include <cstdlib>

#include "engine/world.h"

namespace vajeh::sdl {

void ShowStartFailure(const std::string& message) {
  const std::string text = "بازی نمی‌تواند شروع شود.\n" + message;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "واژه", text.c_str(), nullptr);
}

bool OpensOnX11() {
  const char* display = std::getenv("DISPLAY");
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  // An empty SDL_VIDEODRIVER counts as unset: with DISPLAY=":0" both "" and "X11" give true,
  // "wayland" gives false.
  return display && *display && (!driver || !*driver || strcasecmp(driver, "x11") == 0);
}

bool DisplayAvailable() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver && *driver) return true;
  auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
  };
  return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

int RunWindow(engine::World& world, engine::Log& log, const WindowOptions& options) {
  SdlFrontend frontend(log, options);
  if (!frontend.ok()) return 1;
  FrontendAudio audio(frontend);
  if (options.sound) world.audio().SetOutput(&audio);
  FrameLoopOptions loop;
  loop.closeAfterSeconds = options.closeAfterSeconds;
  loop.exitAfterFirstFrame = options.exitAfterFirstFrame;
  loop.onPresent = options.onPresent;
  loop.stats = options.stats;
  RunFrameLoop(world, frontend, loop);
  // `audio` is a local that dies on return, so the world must drop its pointer to it first.
  if (options.sound) world.audio().SetOutput(nullptr);
  return 0;
}

}  // namespace vajeh::sdl
