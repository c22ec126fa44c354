#pragma once
// One frame of a window at a time: takes the window's events, steps the world
// when something woke it (input, a due timer, an animation) and draws only
// when what it shows changed. The desktop drives it from a loop that sleeps
// between frames; the browser calls it once per animation frame.
#include <SDL.h>

#include <cstdint>
#include <functional>

#include "platform/sdl/window_app.h"

namespace engine {
class World;
}

namespace vajeh::sdl {

class Renderer;

class FrameLoop {
 public:
  FrameLoop(engine::World& world, Renderer& renderer, SDL_Window* window,
            SDL_Renderer* sdlRenderer);

  // Seconds until the loop wants its next frame without any event: 0 when
  // busy, infinity when only an event can wake it.
  double WaitSeconds() const;
  // Takes one event; true when it became input for the world.
  bool Take(const SDL_Event& event);
  // Steps and, when what it shows changed, draws and presents. True when a
  // frame was presented.
  bool Frame();

  bool quit() const { return quit_; }
  const WindowStats& stats() const { return stats_; }
  std::function<void(const WindowStats&)> onPresent;

 private:
  bool Busy() const;

  engine::World& world_;
  Renderer& renderer_;
  SDL_Window* window_;
  SDL_Renderer* sdlRenderer_;
  WindowStats stats_;
  Uint64 lastFrame_;
  std::uint64_t shownSignature_ = 0;
  bool redraw_ = true;
  bool activity_ = false;
  int settle_;
  bool quit_ = false;
};

}  // namespace vajeh::sdl
