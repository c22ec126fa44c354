#pragma once
// The browser front end: the game in the page's canvas, stepped by the
// browser's animation frames and drawn only when what it shows changed, with
// the same renderer, input routing and letterboxing as the desktop window.

#include <filesystem>
#include <functional>

namespace engine {
class World;
class Log;
}  // namespace engine

namespace vajeh::sdl {
class LabelPainter;
}

namespace vajeh::web {

struct BrowserOptions {
  std::filesystem::path contentRoot;    // pictures and sounds with relative paths
  sdl::LabelPainter* labels = nullptr;  // null: placeholder bars
  // After every frame (saves to keep, the page's queries).
  std::function<void()> afterFrame;
};

// Opens the canvas and hands the loop to the browser; returns at once, the
// game running on after main returns. 1 with an error in the log when no
// canvas or renderer can be made.
int RunInBrowser(engine::World& world, engine::Log& log, BrowserOptions options);

// Where a canvas point of the world lies on the page, in CSS pixels from the
// canvas's top-left corner; false before the first frame.
bool CanvasPointOnPage(float x, float y, float& pageX, float& pageY);

}  // namespace vajeh::web
