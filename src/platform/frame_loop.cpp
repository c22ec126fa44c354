/*
 * Drives the world in real time: each pass works out how long it may sleep, polls the front end
 * for that long, queues the input and then steps the world if there was a reason to. The draw list
 * collected after a step is presented only when its signature differs from the one last shown or a
 * redraw was asked for.
 */
#include "platform/frame_loop.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/frame_pacer.h"

namespace vajeh {
namespace {

// Frames stepped after the last change, so end-of-frame removals, delayed
// layouts and the last frame of an animation all reach the screen.
constexpr int kSettleFrames = 3;

double Since(std::chrono::steady_clock::time_point then) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - then).count();
}

}  // namespace

void RunFrameLoop(engine::World& world, Frontend& frontend, const FrameLoopOptions& options) {
  using sdl::FramePacer;
  FrameStats stats;
  auto opened = std::chrono::steady_clock::now();
  auto lastFrame = opened;
  std::uint64_t shownSignature = 0;
  // Makes the first frame show even if its signature is 0.
  bool redraw = true;
  int settle = kSettleFrames;
  bool running = true;
  while (running) {
    double untilTimer = world.NextTimerDue() - world.time();
    bool busy = redraw || settle > 0 || world.NeedsFrameNow();
    double wait = FramePacer::WaitSeconds(busy, Since(lastFrame), untilTimer);
    if (options.closeAfterSeconds > 0)
      wait = std::min(wait, std::max(0.0, options.closeAfterSeconds - Since(opened)));
    bool activity = false;
    for (const FrontendEvent& event : frontend.PollEvents(wait)) {
      if (event.kind == FrontendEvent::Kind::Quit) running = false;
      if (event.kind == FrontendEvent::Kind::Redraw) redraw = true;
      if (QueueInput(event, world, ViewOf(frontend, world))) activity = true;
    }
    if (options.closeAfterSeconds > 0 && Since(opened) >= options.closeAfterSeconds)
      running = false;
    if (!running) break;

    double elapsed = Since(lastFrame);
    // `untilTimer` was taken before the wait, so it is compared with the whole time since the last
    // frame. The millisecond forgives a slightly early wake: 0.4995 s elapsed for a timer 0.5 s
    // away still steps.
    bool woke = busy || activity || redraw || elapsed + 1e-3 >= untilTimer;
    if (!woke) continue;  // an event that is not input (mouse motion, focus): nothing to do
    lastFrame = std::chrono::steady_clock::now();
    world.Step(static_cast<float>(FramePacer::Step(elapsed, !busy, untilTimer)));
    ++stats.framesStepped;

    sdl::CanvasView view = ViewOf(frontend, world);
    sdl::DrawList list = sdl::CollectDrawList(world, view);
    if (redraw || list.signature != shownSignature) {
      frontend.Present(list, view);
      ++stats.framesDrawn;
      shownSignature = list.signature;
      redraw = false;
      // Without further input, three unchanged frames follow a present, counting 3, 2, 1, 0,
      // before settling stops keeping the loop busy; another change starts the count over.
      settle = kSettleFrames;
      if (options.onPresent) options.onPresent(stats);
      if (stats.framesDrawn == 1 && options.exitAfterFirstFrame) running = false;
    } else if (activity) {
      settle = kSettleFrames;
    } else if (settle > 0) {
      --settle;
    }
  }
  if (options.stats) *options.stats = stats;
}

}  // namespace vajeh
