/*
 * Lends the front end's mixer to the world's audio and drives the world through the frame loop.
 */
#include "app/window_run.h"

#include "engine/world.h"

namespace vajeh {

int RunWindow(engine::World& world, engine::Log& log, const WindowOptions& options) {
  sdl::SdlFrontend frontend(log, options);
  if (!frontend.ok()) return 1;
  FrontendAudio audio(frontend);
  if (options.sound) world.audio().SetOutput(&audio);
  FrameLoopOptions loop;
  loop.closeAfterSeconds = options.closeAfterSeconds;
  loop.exitAfterFirstFrame = options.exitAfterFirstFrame;
  loop.onPresent = options.onPresent;
  loop.stats = options.stats;
  RunFrameLoop(world, frontend, loop);
  // The world outlives audio, a local destroyed on return, so its pointer must be cleared first.
  if (options.sound) world.audio().SetOutput(nullptr);
  return 0;
}

}  // namespace vajeh
