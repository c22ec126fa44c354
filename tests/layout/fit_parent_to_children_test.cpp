/*
 * Checks that a container takes the size of the box around its active children, measured in its
 * own space. The component measures once when it is enabled and again every frame, so most tests
 * build the children first, add the component, and then read the size with or without stepping a
 * frame. Only the size changes: the anchored position stays, and the container grows or shrinks
 * around its pivot.
 */
#include "layout/fit_parent_to_children.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/engine_fixture.h"

namespace {

using engine::Object;
using engine::Vec2;
using vajeh::FitParentToChildren;

// A child's placement. The defaults describe an upright, unscaled, active child, so a case spells
// out only what it is about.
struct Box {
  Vec2 center;  // in the container's space
  Vec2 size;
  float rotationZ = 0;
  float scale = 1;
  bool active = true;
};

class FitParentTest : public EngineTest {
 protected:
  // Children are anchored at the container's pivot, so resizing the container
  // does not move them.
  Object& MakeContainer(Vec2 pivot = {0.5f, 0.5f}) {
    Object& c = world.Create("Panel");
    c.rect.pivot = pivot;
    c.rect.anchoredPosition = {120, -60};
    // A start size that no measured case expects, so a container still at 10 x 10 was never
    // resized.
    c.rect.sizeDelta = {10, 10};
    return c;
  }
  Object& AddChild(Object& container, const Box& box) {
    Object& child = world.Create("Child", &container);
    child.rect.anchorMin = child.rect.anchorMax = container.rect.pivot;
    child.rect.anchoredPosition = box.center;
    child.rect.sizeDelta = box.size;
    child.rect.rotationZ = box.rotationZ;
    child.rect.localScale = {box.scale, box.scale, 1};
    child.SetActive(box.active);
    return child;
  }
};

// One parameterised case; the container's rotation and scale are set before its children are
// added, and the expected size is in the container's own units.
struct FitCase {
  std::string name;
  std::vector<Box> children;
  float containerRotation;
  float containerScale;
  Vec2 expected;
};

class FitParentSizes : public FitParentTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(FitParentSizes, EnclosesActiveChildrenInOwnSpace) {
  const FitCase& c = GetParam();
  Object& container = MakeContainer();
  container.rect.rotationZ = c.containerRotation;
  container.rect.localScale = {c.containerScale, c.containerScale, 1};
  for (const Box& box : c.children) AddChild(container, box);
  container.AddComponent<FitParentToChildren>();  // enabling measures at once
  EXPECT_NEAR(container.size().x, c.expected.x, 1e-3);
  EXPECT_NEAR(container.size().y, c.expected.y, 1e-3);
}

// A turned box spans (100 + 40) / sqrt(2) = 70 * sqrt(2), about 98.99, in both directions.
const float kDiagonal = 70 * std::sqrt(2.0f);  // 100 x 40 turned by 45 degrees

INSTANTIATE_TEST_SUITE_P(
    Cases, FitParentSizes,
    ::testing::Values(
        // Boxes x -50..50, y -20..20 and x 60..160, y -40..0.
        FitCase{"TwoBoxes", {{{0, 0}, {100, 40}}, {{110, -20}, {100, 40}}}, 0, 1, {210, 60}},
        FitCase{"RotatedChildGivesBoxOfItsCorners",
                {{{30, 30}, {100, 40}, 45}},
                0,
                1,
                {kDiagonal, kDiagonal}},
        FitCase{"ScaledChildCountsScaled", {{{0, 0}, {100, 40}, 0, 2}}, 0, 1, {200, 80}},
        FitCase{"InactiveChildIgnored",
                {{{0, 0}, {100, 40}}, {{500, 500}, {100, 40}, 0, 1, false}},
                0,
                1,
                {100, 40}},
        // The container's own turn and scale do not enter its own space.
        FitCase{"ContainerPlacementIsUndone",
                {{{0, 0}, {100, 40}}, {{110, -20}, {100, 40}}},
                30,
                0.5f,
                {210, 60}}),
    [](const auto& info) { return info.param.name; });

TEST_F(FitParentTest, FollowsChildrenEveryFrame) {
  Object& container = MakeContainer();
  Object& child = AddChild(container, {{0, 0}, {100, 40}});
  container.AddComponent<FitParentToChildren>();
  // Added inactive, so it starts outside the measured box. Both changes below come after the first
  // measurement, and the next frame must pick up the smaller child and the newly active one
  // together.
  Object& added = AddChild(container, {{110, -20}, {100, 40}, 0, 1, false});
  child.rect.sizeDelta = {80, 40};
  added.SetActive(true);
  Frame();
  EXPECT_FLOAT_EQ(container.size().x, 200);  // x -40..160
  EXPECT_FLOAT_EQ(container.size().y, 60);
}

TEST_F(FitParentTest, ResizesAroundItsPivot) {
  struct PivotCase {
    Vec2 pivot;
    int corner;  // WorldCorners index that must stay put; -1 for the centre
  };
  // With the pivot at {0, 1} the top-left corner, index 1, must hold still; with a centred pivot
  // it is the centre.
  for (PivotCase pc : {PivotCase{{0.5f, 0.5f}, -1}, PivotCase{{0, 1}, 1}}) {
    SCOPED_TRACE(pc.corner);
    Object& container = MakeContainer(pc.pivot);
    // The box is off centre on purpose: the container takes its 100 x 40 size but does not move
    // over it.
    AddChild(container, {{25, -10}, {100, 40}});  // box x -25..75, y -30..10
    Vec2 before = pc.corner < 0 ? container.WorldCenter() : container.WorldCorners()[pc.corner];
    container.AddComponent<FitParentToChildren>();
    Vec2 after = pc.corner < 0 ? container.WorldCenter() : container.WorldCorners()[pc.corner];
    EXPECT_EQ(container.size(), (Vec2{100, 40}));
    EXPECT_NEAR(after.x, before.x, 1e-4);
    EXPECT_NEAR(after.y, before.y, 1e-4);
    EXPECT_EQ(container.rect.anchoredPosition, (Vec2{120, -60}));
    // Removed at once, so the next pass starts with no container left from this one.
    world.RemoveNow(container);
  }
}

TEST_F(FitParentTest, KeepsLastSizeWhenNoChildIsActive) {
  Object& container = MakeContainer();
  Object& a = AddChild(container, {{0, 0}, {100, 40}});
  Object& b = AddChild(container, {{110, -20}, {100, 40}});
  container.AddComponent<FitParentToChildren>();
  // With no active child there is no box to measure, and the container must keep 210 x 60 instead
  // of collapsing to zero.
  a.SetActive(false);
  b.SetActive(false);
  Frames(2);
  EXPECT_EQ(container.size(), (Vec2{210, 60}));
}

TEST_F(FitParentTest, ChildlessOrNeverEnabledContainerKeepsItsSize) {
  Object& empty = MakeContainer();
  empty.AddComponent<FitParentToChildren>();
  Frame();
  EXPECT_EQ(empty.size(), (Vec2{10, 10}));

  Object& hidden = MakeContainer();
  AddChild(hidden, {{0, 0}, {100, 40}});
  // Hidden before the component is added, so enabling never runs and the rectangle it would pick
  // up stays null. A direct UpdateSize call must cope with that and leave the size alone.
  hidden.SetActive(false);
  FitParentToChildren& fit = hidden.AddComponent<FitParentToChildren>();
  fit.UpdateSize();
  EXPECT_EQ(fit.rect.get(), nullptr);
  EXPECT_EQ(hidden.size(), (Vec2{10, 10}));
}

}  // namespace
