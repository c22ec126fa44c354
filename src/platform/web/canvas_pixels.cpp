#include "platform/web/canvas_pixels.h"

#include <emscripten.h>
#include <emscripten/html5.h>

namespace vajeh::web {
namespace {

// The surface's bytes are RGBA in memory, as the canvas's image data wants
// them, and every pixel drawn is opaque, so the frame goes over unchanged.
EM_JS(void, PutOnCanvas, (const void* pixels, int width, int height), {
  var canvas = Module.canvas;
  if (canvas.width != width || canvas.height != height) return;
  if (!Module.vajehCanvas2d || Module.vajehCanvas2d.canvas != canvas)
    Module.vajehCanvas2d = canvas.getContext("2d", {alpha : false});
  if (!Module.vajehCanvas2d) return;  // the canvas holds a WebGL context already
  var bytes = new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4);
  Module.vajehCanvas2d.putImageData(new ImageData(bytes, width, height), 0, 0);
});

}  // namespace

void CanvasPixels::BackingSize(int& width, int& height) {
  width = height = 0;
  emscripten_get_canvas_element_size("#canvas", &width, &height);
}

bool CanvasPixels::Fit() {
  int width, height;
  BackingSize(width, height);
  if (width <= 0 || height <= 0) return false;
  if (surface_ && surface_->w == width && surface_->h == height) return false;
  sdl::SurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888));
  if (!surface) return false;
  sdl::RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
  if (!renderer) return false;
  // Destroying a renderer frees its textures: the drawing's own handles to
  // them must be let go first, so the old one is kept until the next frame.
  oldRenderer_.reset();
  oldSurface_.reset();
  oldRenderer_ = std::move(renderer_);
  oldSurface_ = std::move(surface_);
  surface_ = std::move(surface);
  renderer_ = std::move(renderer);
  return true;
}

void CanvasPixels::Show() {
  // The frame was drawn with the new renderer: nothing needs the old one now.
  oldRenderer_.reset();
  oldSurface_.reset();
  if (surface_) PutOnCanvas(surface_->pixels, surface_->w, surface_->h);
}

}  // namespace vajeh::web
