#pragma once
// The window's first size on the player's screen.

namespace vajeh::sdl {

struct WindowSize {
  int width = 0, height = 0;
  bool operator==(const WindowSize&) const = default;
};

// `wanted` as it is when it fits in `usable` (the display less its panels)
// with room for a title bar, else shrunk to fit there with its shape kept: a
// 540x960 window on a 1366x768 laptop lost its top bar and its last row of
// letters off the screen's edges. Never smaller than `smallest`; an unknown
// display (zero size) changes nothing.
WindowSize FitWindowToDisplay(WindowSize wanted, WindowSize usable, WindowSize smallest);

}  // namespace vajeh::sdl
