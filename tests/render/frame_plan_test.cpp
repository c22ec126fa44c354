// A tall phone's screen filled to its edges: what covers the canvas grows to
// the output, anything smaller or turned stays where the layout put it.
#include "render/frame_plan.h"

#include <gtest/gtest.h>

#include "engine/ui.h"

namespace vajeh::render {
namespace {

// The test fits a canvas into a taller output and checks which pictures are stretched over the
// space left above and below it, then that the frame's plan clips and draws bars to match. Upright
// builds an unturned item from two opposite corners; it keeps only a pointer, so the picture must
// outlive it.
DrawItem Upright(const engine::Picture& picture, float x0, float y0, float x1, float y1) {
  DrawItem item;
  item.picture = &picture;
  item.corners = {engine::Vec2{x0, y0}, engine::Vec2{x1, y0}, engine::Vec2{x1, y1},
                  engine::Vec2{x0, y1}};
  item.width = x1 - x0;
  item.height = y1 - y0;
  return item;
}

TEST(FrameFill, WhatCoversTheCanvasReachesTheEdgesOfATallScreen) {
  // 1170x2532 pixels around the 9:16 canvas: 2080 pixels tall, 226 above.
  const CanvasView view = CanvasView::Fit({1080, 1920}, 1170, 2532);
  ASSERT_GT(view.offsetY, 200);
  const engine::Picture picture;
  // The canvas covers rows 226 to 2306 of the output.
  const float top = view.offsetY, bottom = view.offsetY + 1920 * view.scale;
  struct Case {
    const char* what;
    DrawItem item;
    bool grows;
  };
  DrawItem turned = Upright(picture, 0, top, 1170, bottom);
  // The corners stay those of the background, so the angle alone must rule this one out.
  turned.angle = 5;
  const Case cases[] = {
      {"the background", Upright(picture, 0, top, 1170, bottom), true},
      {"a dimming half a pixel short", Upright(picture, 0.5f, top + 0.5f, 1170, bottom - 0.4f),
       true},
      {"a panel's card", Upright(picture, 100, top + 300, 1070, bottom - 300), false},
      {"a turned picture", turned, false},
      {"already the whole output", Upright(picture, 0, 0, 1170, 2532), false},
  };
  for (const Case& c : cases) {
    // No value means the item is drawn as it was, which also holds for one that already fills the
    // output.
    std::optional<DrawItem> grown = ToOutputEdges(c.item, view);
    ASSERT_EQ(grown.has_value(), c.grows) << c.what;
    if (!grown) continue;
    EXPECT_EQ(grown->corners[0], (engine::Vec2{0, 0})) << c.what;
    EXPECT_EQ(grown->corners[2], (engine::Vec2{1170, 2532})) << c.what;
    EXPECT_EQ(grown->height, 2532) << c.what;
  }
  const FramePlan filled = PlanFrame(view, true);
  EXPECT_EQ(filled.clip, (PixelRect{0, 0, 1170, 2532}));
  // A bar with no width or no height covers nothing.
  for (const PixelRect& bar : filled.bars) EXPECT_EQ(bar.w * bar.h, 0);
  EXPECT_GT(PlanFrame(view).bars[2].h, 200) << "the desktop window keeps its bars";
}

}  // namespace
}  // namespace vajeh::render
