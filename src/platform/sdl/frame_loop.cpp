/*
 * Steps the world and presents a new picture only when there is reason to. Take() queues events as
 * input and records exposure or activity; Frame() uses those flags, the settle count and the next
 * timer to decide whether to step, then draws if the draw list's signature changed or a redraw is
 * pending.
 */
#include "platform/sdl/frame_loop.h"

#include <algorithm>

#include "engine/world.h"
#include "platform/sdl/frame_pacer.h"
#include "platform/sdl/input.h"
#include "platform/sdl/renderer.h"
#include "render/draw_list.h"

namespace vajeh::sdl {
namespace {

// Frames stepped after the last change, so end-of-frame removals, delayed
// layouts and the last frame of an animation all reach the screen.
constexpr int kSettleFrames = 3;

double Seconds(Uint64 ticks) {
  return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

FrameLoop::FrameLoop(engine::World& world, Renderer& renderer, SDL_Window* window,
                     SDL_Renderer* sdlRenderer)
    : world_(world),
      renderer_(renderer),
      window_(window),
      sdlRenderer_(sdlRenderer),
      lastFrame_(SDL_GetPerformanceCounter()),
      settle_(kSettleFrames) {
  stats_.window = window;
}

bool FrameLoop::Busy() const { return redraw_ || settle_ > 0 || world_.NeedsFrameNow(); }

double FrameLoop::WaitSeconds() const {
  return FramePacer::WaitSeconds(Busy(), Seconds(SDL_GetPerformanceCounter() - lastFrame_),
                                 world_.NextTimerDue() - world_.time());
}

bool FrameLoop::Take(const SDL_Event& event) {
  if (event.type == SDL_QUIT) quit_ = true;
  if (event.type == SDL_WINDOWEVENT && event.window.windowID == SDL_GetWindowID(window_) &&
      (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
       event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
       event.window.event == SDL_WINDOWEVENT_SHOWN ||
       event.window.event == SDL_WINDOWEVENT_RESTORED))
    redraw_ = true;
  // Built afresh for each event, so pointer positions are mapped with the current view and window
  // size.
  PointerMapping mapping;
  mapping.view = renderer_.View(world_);
  SDL_GetWindowSize(window_, &mapping.windowWidth, &mapping.windowHeight);
  bool input = QueueInput(event, world_, mapping);
  // Accumulates until Frame() clears it, so a later event that is not input cannot hide an earlier
  // one.
  activity_ = activity_ || input;
  return input;
}

bool FrameLoop::Frame() {
  double untilTimer = world_.NextTimerDue() - world_.time();
  bool busy = Busy();
  Uint64 now = SDL_GetPerformanceCounter();
  double elapsed = Seconds(now - lastFrame_);
  bool activity = activity_;
  activity_ = false;
  // An event that is not input (mouse motion, focus) and no timer due:
  // nothing to do.
  if (!(busy || activity || elapsed + 1e-3 >= untilTimer)) return false;
  // Moved only when a step follows, so time passed over by the early return stays in the next
  // elapsed.
  lastFrame_ = now;
  world_.Step(static_cast<float>(FramePacer::Step(elapsed, !busy, untilTimer)));
  ++stats_.framesStepped;

  CanvasView view = renderer_.View(world_);
  DrawList list = CollectDrawList(world_, view);
  if (redraw_ || list.signature != shownSignature_) {
    renderer_.Draw(list, view);
    SDL_RenderPresent(sdlRenderer_);
    ++stats_.framesDrawn;
    shownSignature_ = list.signature;
    redraw_ = false;
    settle_ = kSettleFrames;
    if (onPresent) onPresent(stats_);
    return true;
  }
  if (activity) {
    settle_ = kSettleFrames;
  } else if (settle_ > 0) {
    // With no change, input or redraw, the count runs 3, 2, 1, 0, and then no longer keeps Busy()
    // true.
    --settle_;
  }
  return false;
}

}  // namespace vajeh::sdl
