/*
 * Answers from environment variables alone, with no call into SDL, whether a window can open and
 * whether X will show it; a variable set to an empty string counts as unset.
 */
#include "platform/sdl/display.h"

#include <SDL.h>
#include <strings.h>

#include <cstdlib>

namespace vajeh::sdl {

bool OpensOnX11() {
  const char* display = std::getenv("DISPLAY");
  const char* driver = std::getenv("SDL_VIDEODRIVER");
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

}  // namespace vajeh::sdl
