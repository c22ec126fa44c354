#pragma once
// The part of a picture with no translucent pixel, so a copy of it can blend
// only its edges: a level's picture with rounded corners and a clear margin
// is opaque in the middle, and a software renderer copies opaque rows many
// times faster than it blends them.
#include "render/frame_plan.h"
#include "render/pixel_image.h"

namespace vajeh::render {

// A rectangle of wholly opaque pixels around the image's centre, as large as
// one grows from the centre row (or the centre column, whichever gives more);
// the whole image when it is opaque, empty (w, h 0) when its centre is not.
PixelRect OpaqueInside(const PixelImage& image);

// Whether `inside` is most of a `width` x `height` picture: only then is
// copying its middle apart from its edges worth the extra copies.
inline bool MostlyOpaqueInside(const PixelRect& inside, int width, int height) {
  return 2 * inside.w * inside.h >= width * height;
}

}  // namespace vajeh::render
