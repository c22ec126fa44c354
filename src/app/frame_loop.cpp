#include "app/frame_loop.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>
#include <vector>

#include "app/frame_pacer.h"

namespace vajeh {
namespace {

// Frames stepped after the last change, so end-of-frame removals, delayed
// layouts and the last frame of an animation all reach the screen.
constexpr int kSettleFrames = 3;
// Steps of no time a freshly loaded scene gets before its first frame is
// drawn: its Starts, then a layout's rebuild the frame after, with room over.
constexpr int kStartUpSteps = 4;

double Since(std::chrono::steady_clock::time_point then) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - then).count();
}

}  // namespace

FrameLoop::FrameLoop(engine::World& world, Frontend& frontend, FrameLoopOptions options)
    : world_(world),
      frontend_(frontend),
      options_(std::move(options)),
      opened_(Clock::now()),
      lastFrame_(opened_),
      settle_(kSettleFrames) {}

double FrameLoop::WaitSeconds() const {
  bool busy = redraw_ || settle_ > 0 || world_.NeedsFrameNow();
  return FramePacer::WaitSeconds(busy, Since(lastFrame_), world_.NextTimerDue() - world_.time());
}

bool FrameLoop::Turn(bool mayWait) {
  double untilTimer = world_.NextTimerDue() - world_.time();
  bool busy = redraw_ || settle_ > 0 || world_.NeedsFrameNow();
  double wait = mayWait ? FramePacer::WaitSeconds(busy, Since(lastFrame_), untilTimer) : 0;
  if (options_.closeAfterSeconds > 0)
    wait = std::min(wait, std::max(0.0, options_.closeAfterSeconds - Since(opened_)));
  bool running = true;
  bool activity = false;
  // The first frame goes up before anything that came while the window
  // opened is read (the window's own news of being mapped and focused,
  // mostly, which takes a while to go through): none of it changes what the
  // first frame shows, and the next turn reads it all.
  const bool first = stats_.framesStepped == 0;
  for (const FrontendEvent& event :
       first ? std::vector<FrontendEvent>{} : frontend_.PollEvents(wait)) {
    if (event.kind == FrontendEvent::Kind::Quit) running = false;
    if (event.kind == FrontendEvent::Kind::Redraw) redraw_ = true;
    if (QueueInput(event, world_, ViewOf(frontend_, world_))) activity = true;
  }
  if (options_.closeAfterSeconds > 0 && Since(opened_) >= options_.closeAfterSeconds)
    running = false;
  if (!running) return false;

  double elapsed = Since(lastFrame_);
  bool woke = busy || activity || redraw_ || elapsed + 1e-3 >= untilTimer;
  if (!woke) return true;  // an event that is not input (mouse motion, focus): nothing to do
  lastFrame_ = Clock::now();
  const std::int64_t scenes = world_.scenesLoaded();
  world_.Step(static_cast<float>(FramePacer::Step(elapsed, !busy, untilTimer)));
  ++stats_.framesStepped;
  // A scene loaded at the end of this step is first shown complete: its
  // Starts, and the layouts they set off a frame later, run in steps of no
  // time before anything of it is drawn, instead of showing the player a
  // half-built screen for a frame or two on the way.
  for (int i = 0;
       i < kStartUpSteps && world_.scenesLoaded() != scenes && world_.HasWorkForAnyFrame(); ++i) {
    world_.Step(0);
    ++stats_.framesStepped;
  }

  render::CanvasView view = ViewOf(frontend_, world_);
  const render::DrawList& list = drawList_.Collect(world_, view);
  if (redraw_ || list.signature != shownSignature_) {
    frontend_.Present(list, view);
    ++stats_.framesDrawn;
    shownSignature_ = stats_.shownSignature = list.signature;
    redraw_ = false;
    settle_ = kSettleFrames;
    if (options_.onPresent) options_.onPresent(stats_);
    if (stats_.framesDrawn == 1 && options_.exitAfterFirstFrame) return false;
  } else if (activity) {
    settle_ = kSettleFrames;
  } else if (settle_ > 0) {
    --settle_;
  }
  return true;
}

void RunFrameLoop(engine::World& world, Frontend& frontend, const FrameLoopOptions& options) {
  FrameLoop loop(world, frontend, options);
  while (loop.Turn()) {
  }
  if (options.stats) *options.stats = loop.stats();
}

}  // namespace vajeh
