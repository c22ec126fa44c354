/*
 * Puts ink on chosen pixels of small images, checks the rectangle found around it, and then crops
 * a whole label to see that its ink stays in place. A crop changes both the image and its origin,
 * and the two must agree.
 */
#include "render/ink_crop.h"

#include <gtest/gtest.h>

#include "render/render_test_support.h"

namespace {

using vajeh::render::CropToInk;
using vajeh::render::InkBounds;
using vajeh::render::LabelImage;
using vajeh::render::PixelImage;
using vajeh::render::PixelRect;

// Each inked pixel gets its own shade from 10 up as red and twice that as alpha, so ink that lands
// in the wrong place is noticed. Alpha would wrap to 0 at shade 128, which limits a list to 118
// pixels.
PixelImage WithInk(int w, int h, std::initializer_list<std::pair<int, int>> inked) {
  PixelImage image(w, h);
  uint8_t shade = 10;
  for (auto [x, y] : inked) {
    uint8_t* p = &image.pixels[(static_cast<size_t>(y) * w + x) * 4];
    p[0] = shade, p[1] = 2, p[2] = 3, p[3] = static_cast<uint8_t>(shade++ * 2);
  }
  return image;
}

TEST(InkCropTest, FindsTheInkWithAClearMargin) {
  struct Case {
    const char* what;
    PixelImage image;
    PixelRect expected;
  };
  for (const Case& c : {
           // Ink spans x 3 to 6 and y 2 to 5, a 4 x 4 box, and the margin of 1 makes it 6 x 6 from
           // (2, 1).
           Case{"two dots inside", WithInk(10, 8, {{3, 2}, {6, 5}}), {2, 1, 6, 6}},
           Case{"ink at the edges: the margin stops there",
                WithInk(6, 4, {{0, 0}, {5, 3}}),
                {0, 0, 6, 4}},
           Case{"one pixel", WithInk(9, 9, {{4, 4}}), {3, 3, 3, 3}},
           Case{"no ink", WithInk(5, 5, {}), {}},
           Case{"empty", PixelImage(), {}},
       }) {
    SCOPED_TRACE(c.what);
    PixelRect r = InkBounds(c.image, 1);
    EXPECT_EQ(r, c.expected);
  }
}

// Every pixel of the cropped label lands where the uncropped one put it:
// the image's place is its origin's opposite.
TEST(InkCropTest, ACroppedLabelKeepsItsInkInPlace) {
  LabelImage painted;
  painted.image = WithInk(12, 9, {{4, 3}, {8, 6}, {5, 5}});
  painted.originX = 2, painted.originY = -3;
  painted.layoutWidth = 11, painted.layoutHeight = 7;
  const LabelImage before = painted;
  CropToInk(painted);
  ASSERT_EQ(painted.image.width, 7);
  ASSERT_EQ(painted.image.height, 6);
  EXPECT_EQ(painted.layoutWidth, before.layoutWidth);
  EXPECT_EQ(painted.layoutHeight, before.layoutHeight);
  for (int y = 0; y < before.image.height; ++y)
    for (int x = 0; x < before.image.width; ++x) {
      // Where this pixel is drawn, relative to the block: x - origin.
      int cx = x - before.originX + painted.originX, cy = y - before.originY + painted.originY;
      // The crop starts at (3, 2), so the origin goes from (2, -3) to (-1, -5), and the ink at (4,
      // 3) lands on (1, 1).
      bool inside = cx >= 0 && cy >= 0 && cx < painted.image.width && cy < painted.image.height;
      auto was = before.image.At(x, y);
      if (!inside) {
        EXPECT_EQ(was.a, 0) << x << "," << y;
        continue;
      }
      auto now = painted.image.At(cx, cy);
      EXPECT_EQ(now.r, was.r);
      EXPECT_EQ(now.a, was.a);
    }

  LabelImage clear;
  clear.image = WithInk(4, 4, {});
  CropToInk(clear);
  EXPECT_TRUE(clear.image.Empty());
}

}  // namespace
