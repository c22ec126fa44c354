#pragma once
// How the device shows its own screens, for a front end that can tell (the
// browser's prefers-color-scheme). Provided to the world by that front end
// and kept up to date; without it the device counts as light.

namespace vajeh {

struct DeviceLook {
  bool prefersDark = false;
};

}  // namespace vajeh
