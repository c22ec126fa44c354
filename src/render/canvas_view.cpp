#include "render/canvas_view.h"

#include <algorithm>

namespace vajeh::render {

CanvasView CanvasView::Fit(engine::Vec2 canvas, int outputWidth, int outputHeight) {
  CanvasView view;
  view.canvas = canvas;
  view.outputWidth = outputWidth;
  view.outputHeight = outputHeight;
  if (canvas.x <= 0 || canvas.y <= 0 || outputWidth <= 0 || outputHeight <= 0) return view;
  view.scale = std::min(outputWidth / canvas.x, outputHeight / canvas.y);
  view.offsetX = (outputWidth - canvas.x * view.scale) / 2;
  view.offsetY = (outputHeight - canvas.y * view.scale) / 2;
  return view;
}

}  // namespace vajeh::render
