/*
 * Scales the canvas by the smaller axis ratio and halves the spare pixels: 1080x1920 in a
 * 1080x2400 output gives scale 1 and offsetY 240.
 */
#include "render/canvas_view.h"

#include <algorithm>

namespace vajeh::render {

CanvasView CanvasView::Fit(engine::Vec2 canvas, int outputWidth, int outputHeight) {
  CanvasView view;
  view.canvas = canvas;
  view.outputWidth = outputWidth;
  view.outputHeight = outputHeight;
  // Without a usable size the scale stays 1, so ToCanvas does not divide by zero.
  if (canvas.x <= 0 || canvas.y <= 0 || outputWidth <= 0 || outputHeight <= 0) return view;
  view.scale = std::min(static_cast<float>(outputWidth) / canvas.x,
                        static_cast<float>(outputHeight) / canvas.y);
  view.offsetX = (static_cast<float>(outputWidth) - canvas.x * view.scale) / 2;
  view.offsetY = (static_cast<float>(outputHeight) - canvas.y * view.scale) / 2;
  return view;
}

}  // namespace vajeh::render
