/*
 * Looks for a fully opaque rectangle inside a picture, as whole rows or whole columns between the
 * cut corners, and checks the pixels of the result as well as its bounds.
 */
#include "render/opaque_inside.h"

#include <gtest/gtest.h>

#include "render/render_test_support.h"

namespace {

using vajeh::render::OpaqueInside;
using vajeh::render::PixelImage;
using vajeh::render::PixelRect;

// A picture `w` x `h`: opaque but for a clear `margin` and, inside it, one
// clear pixel cut from each corner of the opaque part.
PixelImage Card(int w, int h, int margin) {
  PixelImage image(w, h);
  for (int y = margin; y < h - margin; ++y)
    for (int x = margin; x < w - margin; ++x) {
      bool corner = (x == margin || x == w - margin - 1) && (y == margin || y == h - margin - 1);
      image.pixels[(static_cast<size_t>(y) * w + x) * 4 + 3] = corner ? 0 : 255;
    }
  return image;
}

TEST(OpaqueInsideTest, FindsTheOpaqueMiddleOfAPicture) {
  struct Case {
    const char* what;
    PixelImage image;
    PixelRect expected;
  };
  PixelImage opaque(5, 4);
  for (size_t i = 3; i < opaque.pixels.size(); i += 4) opaque.pixels[i] = 255;
  PixelImage wide = Card(12, 6, 0);
  PixelImage clearMiddle = Card(8, 8, 0);
  // One clear pixel at (4, 4), beside the middle, gives an empty result although large opaque
  // parts remain around it.
  clearMiddle.pixels[(4 * 8 + 4) * 4 + 3] = 0;
  // The 12 x 6 card offers four full rows, 12 x 4 = 48, or ten full columns, 10 x 6 = 60, so the
  // columns win.
  for (const Case& c : {
           Case{"opaque", opaque, {0, 0, 5, 4}},
           Case{"margin and cut corners", Card(10, 10, 2), {2, 3, 6, 4}},
           Case{"wider than tall: the columns give more", wide, {1, 0, 10, 6}},
           Case{"a clear centre", clearMiddle, {}},
           Case{"empty", PixelImage(), {}},
       }) {
    SCOPED_TRACE(c.what);
    PixelRect r = OpaqueInside(c.image);
    EXPECT_EQ(r, c.expected);
    for (int y = r.y; y < r.y + r.h; ++y)
      for (int x = r.x; x < r.x + r.w; ++x) ASSERT_EQ(c.image.At(x, y).a, 255);
  }
}

}  // namespace
