#pragma once
// Where the game's canvas (1080x1920 units, y up) lies in a window's pixels
// (y down): scaled to fit and centred, with bars on the sides that do not fit.
#include "engine/math.h"

namespace vajeh::render {

struct CanvasView {
  engine::Vec2 canvas{1080, 1920};
  int outputWidth = 0, outputHeight = 0;  // pixels
  float scale = 1;                        // pixels per canvas unit
  float offsetX = 0, offsetY = 0;         // pixel position of the canvas's top-left corner

  static CanvasView Fit(engine::Vec2 canvas, int outputWidth, int outputHeight);

  engine::Vec2 ToPixels(engine::Vec2 point) const {
    return {offsetX + point.x * scale, offsetY + (canvas.y - point.y) * scale};
  }
  engine::Vec2 ToCanvas(engine::Vec2 pixel) const {
    return {(pixel.x - offsetX) / scale, canvas.y - (pixel.y - offsetY) / scale};
  }
  bool operator==(const CanvasView&) const = default;
};

}  // namespace vajeh::render
