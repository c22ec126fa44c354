/*
 * Fills a run of one row, storing opaque colours directly and blending the rest through
 * BlendAlpha; nothing is clipped here, so callers must pass coordinates inside the image.
 */
#include "render/pixel_image.h"

#include <cstring>

namespace vajeh::render {

void PixelImage::FillRow(int y, int x0, int x1, Rgba color) {
  if (color.a == 0 || x0 >= x1) return;
  uint8_t* row = &pixels[(static_cast<size_t>(y) * width + x0) * 4];
  if (color.a == 255) {
    const uint8_t rgba[4] = {color.r, color.g, color.b, 255};
    for (int x = x0; x < x1; ++x, row += 4) std::memcpy(row, rgba, 4);
    return;
  }
  for (int x = x0; x < x1; ++x, row += 4) BlendAlpha(row, color, color.a);
}

}  // namespace vajeh::render
