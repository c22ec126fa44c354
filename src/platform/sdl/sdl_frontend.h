#pragma once
// The desktop front end: a resizable portrait window drawn with an SDL
// renderer, SDL's mouse, touch and keyboard events, sound through SDL_mixer
// and links through the system browser.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/sdl/renderer.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/sound_and_links.h"

namespace engine {
class Log;
}

namespace vajeh::sdl {

struct SdlFrontendOptions {
  std::string title = "واژه";
  int width = 540, height = 960;           // window size in points
  bool fitDisplay = false;                 // shrink that size to fit the screen if need be
  std::filesystem::path contentRoot;       // pictures and sounds with relative paths
  render::LabelPainter* labels = nullptr;  // null: placeholder bars
  bool sound = true;                       // mix sounds with SDL_mixer
  // SDL's software renderer unless the GPU one is asked for (here or with
  // SDL_RENDER_DRIVER): a screen that is redrawn only when it changes costs
  // about a millisecond a frame in software, and skipping the GL stack saves
  // some 90 MB of memory and 100 ms of start-up.
  bool accelerated = false;
};

// Whether the GPU renderer is wanted: asked for, or a renderer driver named in
// SDL_RENDER_DRIVER other than "software".
bool WantsAcceleration(bool asked, const char* renderDriver);

class SdlFrontend : public SoundAndLinks {
 public:
  // Opens the window; ok() is false, with the reason in the log, when no
  // window or renderer can be made.
  SdlFrontend(engine::Log& log, const SdlFrontendOptions& options);
  ~SdlFrontend() override;
  SdlFrontend(const SdlFrontend&) = delete;
  SdlFrontend& operator=(const SdlFrontend&) = delete;

  bool ok() const { return renderer_ != nullptr; }
  SDL_Window* window() const { return window_.get(); }  // for resizing it in measurements
  // The painter of labels from now on (none: placeholder bars).
  void UseLabels(render::LabelPainter* labels) {
    if (renderer_) renderer_->UseLabels(labels);
  }
  // Art and labels of the first frame painted ahead (see Renderer::Offer).
  void Offer(render::PaintedArt painted) {
    if (renderer_) renderer_->Offer(std::move(painted));
  }

  DrawableSize drawableSize() const override;
  void Present(const render::DrawList& list, const render::CanvasView& view) override;
  std::vector<FrontendEvent> PollEvents(double seconds) override;

 private:
  [[maybe_unused]] engine::Log& log_;
  bool events_ = false, video_ = false;
  WindowPtr window_;
  RendererPtr sdlRenderer_;
  std::unique_ptr<Renderer> renderer_;
  bool presented_ = false;  // sound opens once the first frame is on screen
  bool smallestSizeSet_ = false;
};

}  // namespace vajeh::sdl
