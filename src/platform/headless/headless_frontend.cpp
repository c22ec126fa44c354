/*
 * Keeps in memory what a display would show, and builds screenshots on top of that.
 * WriteScreenshot advances the world by fixed steps, DrawWorldImage then makes a front end for a
 * single frame, and Draw sends the world's draw list through the same Present that the frame loop
 * calls.
 */
#include "platform/headless/headless_frontend.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/world.h"
#include "render/png_file.h"
#include "standins/log_link_opener.h"

namespace vajeh {

HeadlessFrontend::HeadlessFrontend(engine::Log& log, DrawableSize size,
                                   render::RendererOptions options)
    : log_(log), size_(size), renderer_(log, std::move(options)) {}

void HeadlessFrontend::Present(const render::DrawList& list, const render::CanvasView& view) {
  renderer_.Draw(list, view, frame_);
}

std::vector<FrontendEvent> HeadlessFrontend::PollEvents(double /*seconds*/) {
  // Nothing arrives by itself here, so there is never anything to wait for.
  std::vector<FrontendEvent> events(events_.begin(), events_.end());
  // Each queued event is handed out once.
  events_.clear();
  return events;
}

void HeadlessFrontend::PlaySound(const engine::AudioClip& clip, float /*volume*/) {
  sounds_.push_back(clip.name);
}

void HeadlessFrontend::OpenLink(const std::string& url) { LogLinkOpener(log_).Open(url); }

void HeadlessFrontend::Draw(const engine::World& world) {
  render::CanvasView view = ViewOf(*this, world);
  Present(render::CollectDrawList(world, view), view);
}

render::PixelImage DrawWorldImage(engine::World& world, int width, int height,
                                  const render::RendererOptions& options) {
  if (width <= 0 || height <= 0) {
    world.log().Error("Screenshot: size must be positive");
    return {};
  }
  HeadlessFrontend frontend(world.log(), {width, height}, options);
  frontend.Draw(world);
  // Copied out, since the frame belongs to the local front end.
  return frontend.frame();
}

int WriteScreenshot(engine::World& world, const ScreenshotOptions& options) {
  // Part frames round up and negative values count as none: 2 steps and 0.51 s give 2 + ceil(30.6)
  // = 33 frames.
  int frames = std::max(0, options.steps) +
               static_cast<int>(std::ceil(std::max(0.0f, options.seconds) * 60));
  for (int i = 0; i < frames; ++i) world.Step(1.0f / 60);
  render::PixelImage image = DrawWorldImage(world, options.width, options.height, options.renderer);
  // A size that is not positive ends here, already logged, after the world has been stepped.
  if (image.Empty()) return 1;
  std::string error;
  if (!render::WritePng(image, options.path, error)) {
    world.log().Error("Screenshot: cannot write " + options.path.string() + ": " + error);
    return 1;
  }
  world.log().Info("Screenshot: wrote " + options.path.string());
  return 0;
}

}  // namespace vajeh
