#pragma once
// Before the desktop window opens: whether one can open here and which
// display it will open on (start_failure_dialog.h tells a player why the
// game did not start).
#include <string>

namespace vajeh::sdl {

// Whether a window can be opened here at all: false on a machine with no
// DISPLAY and no WAYLAND_DISPLAY (and no other video driver asked for).
bool DisplayAvailable();
// Whether SDL will open its window on an X display: DISPLAY is set and no
// other video driver is asked for in SDL_VIDEODRIVER.
bool OpensOnX11();

}  // namespace vajeh::sdl
