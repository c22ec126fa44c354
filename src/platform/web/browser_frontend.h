#pragma once
// The browser's front end: the page's canvas at the screen's own pixels,
// drawn by SDL's WebGL renderer (the software one on the canvas's pixels
// where WebGL cannot be had), with the same drawing and letterboxing as the
// desktop; the page's touches, clicks and typing, sound through SDL_mixer
// once the player first touched the page, and links in a tab of their own.
#include <filesystem>
#include <memory>

#include "platform/sdl/renderer.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/sound_and_links.h"
#include "platform/web/canvas_pixels.h"

namespace engine {
class Log;
}

namespace vajeh::web {

// Has the next turn draw the frame again, for news from the page that the
// world's own changes do not show (the device turned to dark colours).
void RedrawSoon();

class BrowserFrontend : public sdl::SoundAndLinks {
 public:
  // Opens the canvas; ok() is false, with the reason in the log, when no
  // canvas or renderer can be made.
  BrowserFrontend(engine::Log& log, std::filesystem::path contentRoot,
                  render::LabelPainter* labels);
  ~BrowserFrontend() override;
  BrowserFrontend(const BrowserFrontend&) = delete;
  BrowserFrontend& operator=(const BrowserFrontend&) = delete;

  bool ok() const { return renderer_ != nullptr; }
  // The canvas's size in CSS pixels (the page's units); drawableSize() is in
  // device pixels.
  DrawableSize pageSize() const;

  DrawableSize drawableSize() const override;
  void Present(const render::DrawList& list, const render::CanvasView& view) override;
  std::vector<FrontendEvent> PollEvents(double seconds) override;
  // The voice line: the browser's own voice for texts (see BrowserSpeech).
  void PlayVoice(std::shared_ptr<const engine::PcmSound> sound, float volume) override;
  void StopVoice() override;
  bool voicePlaying() const override;

 private:
  // The renderer the game draws with: the software one on the canvas's
  // pixels, or WebGL's.
  SDL_Renderer* drawingRenderer() const;
  void MakeRenderer();

  engine::Log& log_;
  std::filesystem::path contentRoot_;
  render::LabelPainter* labels_;
  bool video_ = false;
  bool frameHeld_ = false;  // a frame not shown while the saves were copied
  Uint32 windowFlags_ = 0;  // the WebGL canvas's, to open it again
  sdl::WindowPtr window_;
  sdl::RendererPtr sdlRenderer_;
  std::unique_ptr<CanvasPixels> pixels_;
  std::unique_ptr<sdl::Renderer> renderer_;
};

}  // namespace vajeh::web
