#pragma once
#include "app/options.h"

namespace vajeh {

// The game in a window until it is closed, when the game is saved and the
// program ends (EndProgram). On a machine without a display it says so in
// one line, names the screenshot command and returns 1, and a game that
// cannot open returns its exit code.
int RunWindowed(const AppOptions& options);

// Opens the scene, plays the script if one is given, then writes a PNG of the
// screen with the software renderer; no window or display needed.
int RunScreenshot(const AppOptions& options);

}  // namespace vajeh
