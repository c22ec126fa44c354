/*
 * Checks a layout that places children from right to left in rows, wrapping at the container's
 * width and optionally centring each row. Enabling the component schedules a rebuild, and a watch
 * schedules another when the number of children changes; the request waits in pendingRebuild and
 * runs in a later frame. Timing is therefore half of what is tested: a change the watch finds in
 * one frame shows in positions only in the next. Most tests first let the container settle, then
 * change one thing and count frames or rebuilds.
 */
#include "layout/flex_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine_fixture.h"

namespace {

using engine::Object;
using engine::Vec2;
using vajeh::FlexLayout;

// A child's size, pivot and active state; the default is the 100 x 80 box with a centred pivot
// that most of the expected positions are worked out from.
struct ChildShape {
  Vec2 size{100, 80};
  Vec2 pivot{0.5f, 0.5f};
  bool active = true;
};

class FlexLayoutTest : public EngineTest {
 protected:
  Object& MakeContainer(float width) {
    Object& c = world.Create("Letters");
    c.rect.sizeDelta = {width, 500};
    return c;
  }
  // Children hang from the container's top-left corner.
  Object& AddChild(Object& container, ChildShape shape = {}) {
    Object& child = world.Create("Item" + std::to_string(container.childCount()), &container);
    // With both anchors on the top-left corner, anchoredPosition is the offset of the child's
    // pivot from that corner, so positions further down have a negative y.
    child.rect.anchorMin = child.rect.anchorMax = {0, 1};
    child.rect.sizeDelta = shape.size;
    child.rect.pivot = shape.pivot;
    child.SetActive(shape.active);
    return child;
  }
  // A container of three 100 x 80 children, settled after its first frames.
  FlexLayout& Settled(Object& container, int children = 3) {
    for (int i = 0; i < children; ++i) AddChild(container);
    // Added after the children, so the first rebuild places them all. Three frames also let any
    // follow-up rebuild finish, so that tests can take rebuildCount() as a baseline.
    FlexLayout& layout = container.AddComponent<FlexLayout>();
    Frames(3);
    return layout;
  }
};

// One placement case: the container's width, the layout's settings, and the children with the
// position expected for each. Both lists must have the same length, inactive children included.
struct LayoutCase {
  std::string name;
  float width;
  float horizontalGap;
  float verticalGap;
  bool wrap;
  bool center;
  std::vector<ChildShape> children;
  std::vector<Vec2> expected;  // anchored positions, in child order
};

class FlexLayoutPlacement : public FlexLayoutTest,
                            public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(FlexLayoutPlacement, PlacesChildrenRightToLeftInRows) {
  const LayoutCase& c = GetParam();
  Object& container = MakeContainer(c.width);
  for (const ChildShape& shape : c.children) {
    Object& child = AddChild(container, shape);
    child.rect.anchoredPosition = {7, 7};  // an inactive child must keep this
  }
  FlexLayout& layout = container.AddComponent<FlexLayout>();
  // Set after the component is enabled but before a frame runs; the waiting rebuild reads the
  // settings when it runs, not when it was asked for.
  layout.horizontalGap = c.horizontalGap;
  layout.verticalGap = c.verticalGap;
  layout.wrap = c.wrap;
  layout.center = c.center;
  Frames(2);
  ASSERT_EQ(c.expected.size(), c.children.size());
  for (int i = 0; i < container.childCount(); ++i) {
    Vec2 at = container.child(i).rect.anchoredPosition;
    EXPECT_FLOAT_EQ(at.x, c.expected[i].x) << "child " << i;
    EXPECT_FLOAT_EQ(at.y, c.expected[i].y) << "child " << i;
  }
}

const ChildShape kBox{};
const ChildShape kHidden{{100, 80}, {0.5f, 0.5f}, false};

// ThirdChildWrapsCentred, worked through: two boxes and a gap take 210 of 300, leaving 45 on each
// side. The first box spans 155..255 with its centre at 205, the second is 110 further left at 95.
// A third would need 320, so it wraps, alone and centred at 150, with y = -(80 + 10 + 40) = -130.
// In the pivot case, children align to the top of their row: the 40 high box has its bottom-left
// at {90, -40}, and the second row starts at -(80 + 5) = -85, where the last box has its top-right
// corner.
INSTANTIATE_TEST_SUITE_P(
    Cases, FlexLayoutPlacement,
    ::testing::Values(LayoutCase{"OneChildCentred", 400, 10, 10, true, true, {kBox}, {{200, -40}}},
                      LayoutCase{"ThirdChildWrapsCentred",
                                 300,
                                 10,
                                 10,
                                 true,
                                 true,
                                 {kBox, kBox, kBox},
                                 {{205, -40}, {95, -40}, {150, -130}}},
                      LayoutCase{"ThirdChildWrapsFromRightEdge",
                                 300,
                                 10,
                                 10,
                                 true,
                                 false,
                                 {kBox, kBox, kBox},
                                 {{250, -40}, {140, -40}, {250, -130}}},
                      // Without wrapping one row reaches past both edges when centred...
                      LayoutCase{"NoWrapCentredOverflowsBothEdges",
                                 300,
                                 10,
                                 10,
                                 false,
                                 true,
                                 {kBox, kBox, kBox},
                                 {{260, -40}, {150, -40}, {40, -40}}},
                      // ...and past the left edge only when it starts at the right edge.
                      LayoutCase{"NoWrapOverflowsLeftEdge",
                                 300,
                                 10,
                                 10,
                                 false,
                                 false,
                                 {kBox, kBox, kBox},
                                 {{250, -40}, {140, -40}, {30, -40}}},
                      LayoutCase{"ChildWiderThanContainerKeepsItsRow",
                                 300,
                                 10,
                                 10,
                                 true,
                                 true,
                                 {{{350, 80}}, kBox},
                                 {{150, -40}, {150, -130}}},
                      LayoutCase{"InactiveChildKeepsPositionAndTakesNoRoom",
                                 300,
                                 10,
                                 10,
                                 true,
                                 true,
                                 {kBox, kHidden, kBox},
                                 {{205, -40}, {7, 7}, {95, -40}}},
                      LayoutCase{"ChildEndingExactlyAtWidthStays",
                                 210,
                                 10,
                                 10,
                                 true,
                                 true,
                                 {kBox, kBox},
                                 {{160, -40}, {50, -40}}},
                      LayoutCase{"ChildEndingPastWidthWraps",
                                 209,
                                 10,
                                 10,
                                 true,
                                 true,
                                 {kBox, kBox},
                                 {{104.5f, -40}, {104.5f, -130}}},
                      // Row height is the tallest child; pivots place each child's reference
                      // point; the vertical gap alone separates rows.
                      LayoutCase{"PivotsAndTallestChildSetRowHeight",
                                 300,
                                 10,
                                 5,
                                 true,
                                 false,
                                 {kBox, {{100, 40}, {0, 0}}, {{100, 20}, {1, 1}}},
                                 {{250, -40}, {90, -40}, {300, -85}}},
                      LayoutCase{"NoActiveChildMovesNothing",
                                 300,
                                 10,
                                 10,
                                 true,
                                 true,
                                 {kHidden, kHidden},
                                 {{7, 7}, {7, 7}}}),
    [](const auto& info) { return info.param.name; });

TEST_F(FlexLayoutTest, RebuildsAtStartAndSettlesWithoutFurtherRebuilds) {
  Object& container = MakeContainer(400);
  AddChild(container);
  FlexLayout& layout = container.AddComponent<FlexLayout>();
  EXPECT_TRUE(layout.pendingRebuild);  // enabling asks for one
  EXPECT_EQ(layout.rect.get(), &container);
  Frame();
  EXPECT_FLOAT_EQ(container.child(0).rect.anchoredPosition.x, 200);
  EXPECT_EQ(layout.lastChildCount, 1);
  // Two more frames let a follow-up rebuild finish before the count is taken; the idle frames
  // after that must add none, or the layout would be rebuilding forever.
  Frames(2);
  int settled = layout.rebuildCount();
  Frames(5);
  EXPECT_EQ(layout.rebuildCount(), settled);
  EXPECT_FALSE(layout.pendingRebuild);
}

TEST_F(FlexLayoutTest, AddedChildIsLaidOutInTheFrameAfterTheWatchSeesIt) {
  Object& container = MakeContainer(300);
  FlexLayout& layout = Settled(container, 2);
  Object& added = AddChild(container);
  Frame();  // the watch notices the new count
  EXPECT_EQ(layout.lastChildCount, 3);
  EXPECT_TRUE(layout.pendingRebuild);
  // Still 0, the value a new child starts with: in this frame the rebuild is only requested.
  EXPECT_FLOAT_EQ(added.rect.anchoredPosition.y, 0);
  Frame();
  EXPECT_FLOAT_EQ(added.rect.anchoredPosition.x, 150);
  EXPECT_FLOAT_EQ(added.rect.anchoredPosition.y, -130);
}

// Adds a child from its own Update, before the layout's watch runs in the
// same frame.
struct Spawner : engine::Cloneable<Spawner, engine::Behaviour> {
  Object* container = nullptr;
  // Set by the test and cleared by the next Update, so one child is added per request.
  bool spawnNow = false;
  Object* spawned = nullptr;
  void Update() override {
    if (!spawnNow) return;
    spawnNow = false;
    spawned = &world().Create("Spawned", container);
    spawned->rect.anchorMin = spawned->rect.anchorMax = {0, 1};
    spawned->rect.sizeDelta = {100, 80};
  }
};

TEST_F(FlexLayoutTest, ChildAddedDuringAFrameIsNotLaidOutInThatFrame) {
  Object& container = MakeContainer(300);
  Spawner& spawner = world.Create("Spawner").AddComponent<Spawner>();
  spawner.container = &container;
  Settled(container, 2);
  spawner.spawnNow = true;
  Frame();
  ASSERT_NE(spawner.spawned, nullptr);
  // Even when the count has already changed before the watch looks, its request waits for the next
  // frame, so the child keeps its starting y of 0 here.
  EXPECT_FLOAT_EQ(spawner.spawned->rect.anchoredPosition.y, 0);
  Frame();
  EXPECT_FLOAT_EQ(spawner.spawned->rect.anchoredPosition.y, -130);
}

TEST_F(FlexLayoutTest, RemovalCountsOnceItTookEffect) {
  Object& container = MakeContainer(300);
  Settled(container, 3);
  // Removal is deferred, so three frames pass before positions change: one for the removal to take
  // effect, one for the watch, one for the rebuild.
  world.Remove(container.child(0));
  Frame();  // removed at the end of this frame
  Frame();  // the watch notices
  // The former second child is now first but still stands at 95, its old place; the rebuild moves
  // it to 205.
  EXPECT_FLOAT_EQ(container.child(0).rect.anchoredPosition.x, 95);
  Frame();
  ASSERT_EQ(container.childCount(), 2);
  EXPECT_FLOAT_EQ(container.child(0).rect.anchoredPosition.x, 205);
  EXPECT_FLOAT_EQ(container.child(1).rect.anchoredPosition.x, 95);
  EXPECT_FLOAT_EQ(container.child(1).rect.anchoredPosition.y, -40);
}

// From a timer, puts a child twice as wide in the place of the second one
// and removes that one, the way a hint swaps a letter button for a gap.
struct Replacer : engine::Cloneable<Replacer, engine::Behaviour> {
  Object* container = nullptr;
  Object* wide = nullptr;
  void ReplaceSecondSoon() {
    Invoke(0.02f, [this] {
      Object& doomed = container->child(1);
      // Created while the old child is still there, so the count goes from 3 to 4 and falls back
      // to 3 when the deferred removal takes effect. A watch that compared counts from frame to
      // frame would see no change.
      wide = &world().Create("Wide", container);
      wide->rect.anchorMin = wide->rect.anchorMax = {0, 1};
      wide->rect.sizeDelta = {200, 80};
      wide->rect.pivot = {0.5f, 0.5f};
      // Takes the old child's place in the order and pushes it one further, so the new child is
      // second both before and after the removal.
      wide->SetSiblingIndex(1);
      world().Remove(doomed);
    });
  }
};

// The count ends the frame where it was, and a rebuild that falls due in the
// same frame runs while the old child is still there: neither may leave the
// children out of place.
TEST_F(FlexLayoutTest, ChildSwappedFromATimerIsLaidOutAfterTheFrameEnds) {
  for (bool rebuildDueInThatFrame : {false, true}) {
    SCOPED_TRACE(rebuildDueInThatFrame ? "a rebuild due in that frame" : "no rebuild due");
    Object& container = MakeContainer(300);
    Replacer& replacer = world.Create("Replacer").AddComponent<Replacer>();
    replacer.container = &container;
    FlexLayout& layout = Settled(container, 3);
    replacer.ReplaceSecondSoon();                    // due in the second frame from now
    if (rebuildDueInThatFrame) AddChild(container);  // the watch asks in the first
    // Two frames reach the swap; the other two leave room for the rebuild that has to follow once
    // the old child is gone.
    Frames(4);
    ASSERT_NE(replacer.wide, nullptr);
    EXPECT_TRUE(layout.IsLaidOut());
    // Row 1: the first child, alone (100 + 10 + 200 > 300); row 2: the wide one.
    EXPECT_FLOAT_EQ(container.child(0).rect.anchoredPosition.x, 150);
    // The wide child fills 200 of 300, and the next box would need 310, so it has the second row
    // to itself and is centred at 150.
    EXPECT_FLOAT_EQ(replacer.wide->rect.anchoredPosition.x, 150);
    EXPECT_FLOAT_EQ(replacer.wide->rect.anchoredPosition.y, -130);
    // Both objects go before the next pass, so the second case starts with a fresh container and
    // timer.
    world.RemoveNow(container);
    world.RemoveNow(replacer.object());
  }
}

TEST_F(FlexLayoutTest, ActivatingAChildAloneTriggersNoRebuild) {
  Object& container = MakeContainer(300);
  FlexLayout& layout = Settled(container, 3);
  int before = layout.rebuildCount();
  // Inactive children still count as children, so the watch sees no change. The others keep their
  // places and the gap stays until something else asks for a rebuild.
  container.child(0).SetActive(false);
  Frames(3);
  EXPECT_EQ(layout.rebuildCount(), before);
}

TEST_F(FlexLayoutTest, ManyRequestsWithinAFrameGiveOneRebuild) {
  Object& container = MakeContainer(300);
  FlexLayout& layout = Settled(container, 2);
  int before = layout.rebuildCount();
  AddChild(container);
  // The first request sets pendingRebuild and the other four find it set. As the request is made
  // before the frame starts, the new child is placed in that very frame, not one later as when the
  // watch has to find it.
  for (int i = 0; i < 5; ++i) layout.ScheduleRebuild();
  Frame();  // the watch's request is absorbed by the one already waiting
  EXPECT_EQ(layout.rebuildCount(), before + 1);
  EXPECT_FLOAT_EQ(container.child(2).rect.anchoredPosition.y, -130);
  // The watch must also have taken note of the new count, or it would ask for a second rebuild
  // here.
  Frames(3);
  EXPECT_EQ(layout.rebuildCount(), before + 1);
}

TEST_F(FlexLayoutTest, HidingWhileScheduledLetsTheNextShowScheduleAgain) {
  Object& container = MakeContainer(300);
  FlexLayout& layout = Settled(container, 2);
  Object& added = AddChild(container);
  Frame();  // scheduled, waiting for the next frame
  ASSERT_TRUE(layout.pendingRebuild);
  container.SetActive(false);
  // Hiding has to clear the flag along with the waiting rebuild: a flag left set would absorb the
  // request made on the next show, and the layout would never run again.
  EXPECT_FALSE(layout.pendingRebuild);
  Frames(2);
  EXPECT_FLOAT_EQ(added.rect.anchoredPosition.y, 0);
  // Showing schedules a rebuild by itself, which is how the child added earlier gets its place one
  // frame later.
  container.SetActive(true);
  Frame();
  EXPECT_FLOAT_EQ(added.rect.anchoredPosition.y, -130);
}

TEST_F(FlexLayoutTest, DisabledComponentDropsItsWaitingRebuild) {
  Object& container = MakeContainer(300);
  FlexLayout& layout = Settled(container, 2);
  int before = layout.rebuildCount();
  layout.ScheduleRebuild();
  layout.SetEnabled(false);
  Frames(2);
  EXPECT_EQ(layout.rebuildCount(), before);
  // Enabling asks for a new rebuild; exactly one more is expected, so the dropped request must not
  // come back with it.
  layout.SetEnabled(true);
  Frame();
  EXPECT_EQ(layout.rebuildCount(), before + 1);
}

TEST_F(FlexLayoutTest, NeverEnabledLayoutHasNoRectangleAndMovesNothing) {
  Object& container = MakeContainer(300);
  container.SetActive(false);
  Object& child = AddChild(container);
  child.rect.anchoredPosition = {7, 7};
  // The container is hidden before the component arrives, so enabling, which picks up the
  // rectangle, has not happened. Both a request and a direct DoRebuild call must then do nothing,
  // and the call is not counted as a rebuild.
  FlexLayout& layout = container.AddComponent<FlexLayout>();
  layout.ScheduleRebuild();
  EXPECT_FALSE(layout.pendingRebuild);  // nothing can run while hidden
  layout.DoRebuild();
  EXPECT_EQ(layout.rect.get(), nullptr);
  EXPECT_EQ(child.rect.anchoredPosition, (Vec2{7, 7}));
  EXPECT_EQ(layout.rebuildCount(), 0);
}

TEST_F(FlexLayoutTest, CopyKeepsSettingsAndLaysOutItsOwnChildren) {
  Object& container = MakeContainer(300);
  FlexLayout& layout = Settled(container, 3);
  // Changed without a rebuild, so the children still stand where centring put them; the copy has
  // to carry the setting over and apply it itself.
  layout.center = false;
  AddChild(container);
  Frame();  // the original has a rebuild waiting
  ASSERT_TRUE(layout.pendingRebuild);
  // Copied while the original has a rebuild waiting. The copy needs its own rectangle and its own
  // request: sharing the original's rectangle would make it move the original's children, and a
  // copied flag with nothing behind it would block its first rebuild.
  Object& copy = world.Instantiate(container, world.sceneRoot());
  FlexLayout* copied = copy.GetComponent<FlexLayout>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->rect.get(), &copy);
  EXPECT_FALSE(copied->center);
  // Moved away so that the 250 below can only come from the copy's own rebuild: starting at the
  // right edge, 300 - 50 = 250. Two boxes fit in a row, so the fourth child is in the second one,
  // at y -130.
  copy.child(0).rect.anchoredPosition = {7, 7};
  Frames(2);
  EXPECT_FLOAT_EQ(copy.child(0).rect.anchoredPosition.x, 250);
  EXPECT_FLOAT_EQ(copy.child(3).rect.anchoredPosition.y, -130);
}

}  // namespace
