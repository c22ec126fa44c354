/*
 * Places a painted text block in its label's rectangle.
 */
#include "render/label_cache.h"

#include <cmath>

namespace vajeh::render {

engine::Vec2 PaintedBlockCorner(engine::TextAlign align, const LabelImage& painted, float width,
                                float height) {
  float blockX = align == engine::TextAlign::Left    ? 0
                 : align == engine::TextAlign::Right ? width - painted.layoutWidth
                                                     : (width - painted.layoutWidth) / 2;
  float blockY = (height - painted.layoutHeight) / 2;
  // Rounding comes after the origin is taken off: width 101, layout 50, centred, with origin 2
  // gives 25.5 - 2 = 23.5, so 24.
  return {std::round(blockX - static_cast<float>(painted.originX)),
          std::round(blockY - static_cast<float>(painted.originY))};
}

}  // namespace vajeh::render
