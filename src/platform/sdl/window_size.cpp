/*
 * Scales a wanted window size down, by one factor for both sides, until it fits the usable display
 * area.
 */
#include "platform/sdl/window_size.h"

#include <algorithm>
#include <cmath>

namespace vajeh::sdl {
namespace {

// Room left around the window for its frame: a title bar above, borders aside.
constexpr int kFrameHeight = 48;
constexpr int kFrameWidth = 16;

}  // namespace

WindowSize FitWindowToDisplay(WindowSize wanted, WindowSize usable, WindowSize smallest) {
  if (usable.width <= 0 || usable.height <= 0 || wanted.width <= 0 || wanted.height <= 0)
    return wanted;
  // The tighter side decides: 540x960 in 1366x768 gives min(1350/540, 720/960) = 0.75, so the
  // window becomes 405x720.
  const double room = std::min(static_cast<double>(usable.width - kFrameWidth) / wanted.width,
                               static_cast<double>(usable.height - kFrameHeight) / wanted.height);
  if (room >= 1) return wanted;
  WindowSize fitted{static_cast<int>(std::lround(wanted.width * room)),
                    static_cast<int>(std::lround(wanted.height * room))};
  // Each side is raised on its own, so at the minimum the shape may change and the window may
  // exceed the display.
  fitted.width = std::max(fitted.width, smallest.width);
  fitted.height = std::max(fitted.height, smallest.height);
  return fitted;
}

}  // namespace vajeh::sdl
