/*
 * Checks how anchors, pivot, offset, size, rotation and scale combine into an object's size and
 * world corners. The tests set the rect fields directly and compare the results with values worked
 * out by hand.
 */
#include "engine_fixture.h"

using engine::Object;
using engine::Vec2;

class RectTest : public EngineTest {};

TEST_F(RectTest, AnchorsPivotAndPositionPlaceTheRectangle) {
  Object& parent = world.Create("container");
  parent.rect.anchorMin = parent.rect.anchorMax = {0, 0};
  parent.rect.pivot = {0, 0};
  parent.rect.anchoredPosition = {100, 200};
  parent.rect.sizeDelta = {400, 300};
  Object& child = world.Create("child", &parent);
  child.rect.anchorMin = child.rect.anchorMax = {0, 1};  // top-left corner
  child.rect.pivot = {0.5f, 0.5f};
  child.rect.sizeDelta = {100, 80};
  child.rect.anchoredPosition = {200, -40};
  auto c = child.WorldCorners();
  // The anchor sits at the parent's top-left, (100, 500), so the child's centre is (300, 460).
  // Half its size, 50 by 40, gives the bottom-left corner (250, 420) and the top-right corner
  // (350, 500).
  EXPECT_FLOAT_EQ(c[0].x, 100 + 150);
  EXPECT_FLOAT_EQ(c[0].y, 200 + 300 - 80);
  EXPECT_FLOAT_EQ(c[2].x, 100 + 250);
  EXPECT_FLOAT_EQ(c[2].y, 500);
  Vec2 back = child.InverseTransformPoint(child.TransformPoint({3, 4}));
  EXPECT_NEAR(back.x, 3, 1e-4);
  EXPECT_NEAR(back.y, 4, 1e-4);
}

TEST_F(RectTest, StretchedAnchorsFollowTheParentAndSizeKeepsAnchors) {
  Object& parent = world.Create("p");
  parent.rect.sizeDelta = {400, 300};
  Object& child = world.Create("c", &parent);
  child.rect.anchorMin = {0, 0};
  child.rect.anchorMax = {1, 1};
  child.rect.sizeDelta = {-20, -20};
  // With stretched anchors sizeDelta is added to the parent's size: 400 - 20 = 380.
  EXPECT_EQ(child.size(), (Vec2{380, 280}));
  child.SetSizeWithCurrentAnchors(engine::Axis::Horizontal, 100);
  EXPECT_FLOAT_EQ(child.size().x, 100);
  // The anchors still span 400, so a width of 100 needs a delta of 100 - 400 = -300.
  EXPECT_FLOAT_EQ(child.rect.sizeDelta.x, -300);
}

TEST_F(RectTest, RotationAndScaleMoveTheWorldCorners) {
  Object& o = world.Create("o");
  o.rect.anchorMin = o.rect.anchorMax = {0, 0};
  o.rect.anchoredPosition = {0, 0};
  o.rect.sizeDelta = {2, 2};
  o.rect.rotationZ = 90;
  o.rect.localScale = {2, 2, 1};
  auto c = o.WorldCorners();  // bottom-left (-1,-1) scaled to (-2,-2), rotated 90°
  // A positive angle turns counterclockwise, taking (x, y) to (-y, x), so (-2, -2) lands on (2,
  // -2).
  EXPECT_NEAR(c[0].x, 2, 1e-5);
  EXPECT_NEAR(c[0].y, -2, 1e-5);
}
