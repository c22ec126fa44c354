#pragma once
// The page's canvas at the screen's own pixels for SDL's software renderer:
// SDL's window framebuffer in the browser is as big as the canvas in CSS
// pixels, so on a phone (three device pixels to a CSS pixel) the browser
// would stretch every frame and blur it. Here the software renderer draws
// into a surface as big as the canvas's backing store (CSS size times the
// device pixel ratio, which SDL keeps up to date) and each frame is put on
// the canvas as it is.
#include <SDL.h>

#include "platform/sdl/sdl_handles.h"

namespace vajeh::web {

class CanvasPixels {
 public:
  // The canvas's backing store size in device pixels.
  static void BackingSize(int& width, int& height);

  // Makes (or remakes, when the canvas's backing store changed size) the
  // surface and its renderer; true when the renderer is new, and what was
  // made with the old one is to be let go now. The old renderer lives on
  // until the next frame is shown, so its textures can still be freed
  // against it; when a new one cannot be made, the old one stays in use.
  bool Fit();
  SDL_Renderer* renderer() const { return renderer_.get(); }
  int width() const { return surface_ ? surface_->w : 0; }
  int height() const { return surface_ ? surface_->h : 0; }
  // Puts the frame drawn so far on the canvas.
  void Show();

 private:
  // Declared first, so they are freed last: the surface after its renderer.
  sdl::SurfacePtr surface_, oldSurface_;
  sdl::RendererPtr renderer_, oldRenderer_;
};

}  // namespace vajeh::web
