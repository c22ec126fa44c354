#pragma once
#include "app/options.h"

namespace vajeh {

// Runs the game without a window: opens the scene, plays the script if one
// is given, and returns the exit code (1 for a failed script or a broken
// level pack, 2 for bad options).
int RunHeadless(const AppOptions& options);

}  // namespace vajeh
