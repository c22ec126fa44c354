/*
 * Finds a large opaque rectangle around an image's centre by growing it twice, once from the
 * centre row and once from the centre column, and keeping the larger. It is not a search for the
 * largest one possible.
 */
#include "render/opaque_inside.h"

namespace vajeh::render {
namespace {

bool Opaque(const PixelImage& image, int x, int y) {
  return image.pixels[(static_cast<size_t>(y) * image.width + x) * 4 + 3] == 255;
}

// From the centre row's opaque run, the rows above and below whose same run
// is opaque too; `transposed` swaps rows and columns.
PixelRect GrowFromCentre(const PixelImage& image, bool transposed) {
  const int across = transposed ? image.height : image.width;
  const int along = transposed ? image.width : image.height;
  auto opaque = [&](int a, int b) {
    return transposed ? Opaque(image, b, a) : Opaque(image, a, b);
  };
  // The runs are half-open: a fully opaque width of 5 starts at centre 2 and ends with a0 = 0, a1
  // = 5.
  const int ca = across / 2, cb = along / 2;
  if (!opaque(ca, cb)) return {};
  int a0 = ca, a1 = ca + 1;
  while (a0 > 0 && opaque(a0 - 1, cb)) --a0;
  while (a1 < across && opaque(a1, cb)) ++a1;
  auto runOpaque = [&](int b) {
    for (int a = a0; a < a1; ++a)
      if (!opaque(a, b)) return false;
    return true;
  };
  int b0 = cb, b1 = cb + 1;
  while (b0 > 0 && runOpaque(b0 - 1)) --b0;
  while (b1 < along && runOpaque(b1)) ++b1;
  // When transposed, `a` counts rows and `b` columns, so the pairs swap back into x and y here.
  return transposed ? PixelRect{b0, a0, b1 - b0, a1 - a0} : PixelRect{a0, b0, a1 - a0, b1 - b0};
}

}  // namespace

PixelRect OpaqueInside(const PixelImage& image) {
  // An empty image has no centre pixel to read.
  if (image.Empty()) return {};
  PixelRect rows = GrowFromCentre(image, false);
  PixelRect columns = GrowFromCentre(image, true);
  return rows.w * rows.h >= columns.w * columns.h ? rows : columns;
}

}  // namespace vajeh::render
