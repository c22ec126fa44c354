/*
 * Finds the box around a label's inked pixels and cuts its image down to it. CropToInk asks
 * InkBounds for the box with a one-pixel margin, copies those rows and shifts the origin. The
 * layout size stays as it was, so alignment still works from the uncut text block.
 */
#include "render/ink_crop.h"

#include <algorithm>
#include <cstring>

namespace vajeh::render {

PixelRect InkBounds(const PixelImage& image, int margin) {
  int x0 = image.width, y0 = image.height, x1 = -1, y1 = -1;
  for (int y = 0; y < image.height; ++y) {
    const uint8_t* row = &image.pixels[static_cast<size_t>(y) * image.width * 4];
    int first = 0;
    while (first < image.width && row[first * 4 + 3] == 0) ++first;
    // Skipping clear rows also guarantees that the backward scan below meets an inked pixel before
    // it runs off the row.
    if (first == image.width) continue;
    int last = image.width - 1;
    while (row[last * 4 + 3] == 0) --last;
    x0 = std::min(x0, first), x1 = std::max(x1, last);
    y0 = std::min(y0, y), y1 = y;
  }
  // x1 is still -1 only when no row had ink.
  if (x1 < 0) return {};
  x0 = std::max(0, x0 - margin), y0 = std::max(0, y0 - margin);
  x1 = std::min(image.width - 1, x1 + margin), y1 = std::min(image.height - 1, y1 + margin);
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

void CropToInk(LabelImage& painted) {
  const PixelImage& image = painted.image;
  PixelRect ink = InkBounds(image, 1);
  if (ink.w == image.width && ink.h == image.height) return;
  PixelImage cropped(ink.w, ink.h);
  for (int y = 0; y < ink.h; ++y)
    std::memcpy(&cropped.pixels[static_cast<size_t>(y) * ink.w * 4],
                &image.pixels[(static_cast<size_t>(ink.y + y) * image.width + ink.x) * 4],
                static_cast<size_t>(ink.w) * 4);
  // `image` refers to painted.image, so the rows must be copied before this replaces it.
  painted.image = std::move(cropped);
  // The corner is the block's place less the origin: moving the origin by
  // the cut keeps every inked pixel where it was.
  painted.originX -= ink.x;
  painted.originY -= ink.y;
}

}  // namespace vajeh::render
