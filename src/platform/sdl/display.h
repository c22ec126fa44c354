#pragma once
// Before the desktop window opens: whether one can open here, which display
// it will open on, and the dialog that tells a player why the game did not
// start.
#include <string>

namespace vajeh::sdl {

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
