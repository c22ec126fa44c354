// An object's appearance moves, scales, fades and tints it and its subtree as
// drawn, and nothing else.
#include "engine/appearance.h"

#include <gtest/gtest.h>

#include "engine/ui.h"
#include "render/draw_list.h"
#include "support/service_world.h"
#include "support/temp_dir.h"

namespace vajeh::render {
namespace {

// Collects the draw list of a small parent and child before and after a change, and compares the
// items, with no pixels painted. Draw reads the objects as they are at that moment, so an edited
// appearance shows in the next list without a world step, whereas a queued press needs one. ItemOf
// returns an object's first item; when there is none it records a failure and falls back to the
// front item, so the list must not be empty.
const DrawItem& ItemOf(const DrawList& list, const engine::Object& object) {
  for (const DrawItem& item : list.items)
    if (item.object == &object) return item;
  ADD_FAILURE() << object.name << " is not drawn";
  return list.items.front();
}

// Corners 0 and 2 lie opposite each other, so their mean is the centre.
engine::Vec2 Centre(const DrawItem& item) { return (item.corners[0] + item.corners[2]) * 0.5f; }

class AppearanceTest : public ::testing::Test {
 protected:
  AppearanceTest() : services(dir.path()), world(services.world) {
    parent.rect.sizeDelta = {400, 400};
    child.rect.sizeDelta = {100, 100};
    parent.AddComponent<engine::Picture>();
    child.AddComponent<engine::Picture>().color = {0, 0, 1, 1};
    child.AddComponent<engine::Label>().text = "12";
  }
  DrawList Draw() { return CollectDrawList(world, view); }

  TempDir dir;
  testing::ServiceWorld services;
  engine::World& world;
  // These initialisers run in the order of declaration, before the constructor's body sizes the
  // objects, so both must stay below `world`.
  engine::Object& parent = world.Create("Parent");
  engine::Object& child = world.Create("Child", &parent);
  // One pixel per canvas unit, so offsets read as pixels.
  CanvasView view = CanvasView::Fit(world.canvasSize(), 1080, 1920);
};

TEST_F(AppearanceTest, AParentsAppearanceCarriesItsSubtreeAsDrawnButNotItsRectangles) {
  const DrawList plain = Draw();
  const engine::Vec2 childAt = Centre(ItemOf(plain, child));
  const auto childRect = child.WorldCorners();

  auto& look = parent.AddComponent<engine::Appearance>();
  look.offset = {30, 0};
  look.scale = 2;
  look.opacity = 0.5f;
  look.tint = {1, 0, 0, 1};
  const DrawList moved = Draw();
  // The child sits on the parent's centre, so doubling the scale does not shift it and only the
  // offset of 30 shows.
  EXPECT_EQ(Centre(ItemOf(moved, child)).x, childAt.x + 30);
  EXPECT_FLOAT_EQ(ItemOf(moved, child).width, 200) << "scaled about the parent's centre";
  // The child is blue and the tint is red with alpha 1: multiplying them would give black, so the
  // red expected here means the tint replaces the colour.
  EXPECT_EQ(ItemOf(moved, child).color, (engine::Color{1, 0, 0, 0.5f})) << "tinted, half faded";
  EXPECT_EQ(ItemOf(moved, child).opacity, 0.5f);
  // An appearance has to change the signature, or comparing signatures, as the press test does,
  // would miss it.
  EXPECT_NE(moved.signature, plain.signature);
  EXPECT_EQ(child.WorldCorners(), childRect) << "layout and hit tests never see it";
  EXPECT_EQ(world.HitTest(child.WorldCenter()), &child);

  look.opacity = 0;
  EXPECT_TRUE(Draw().items.empty()) << "a faded-out subtree draws nothing";
}

TEST_F(AppearanceTest, AnOriginPullsTheDrawnCentreAndAShownTextReplacesTheLabels) {
  auto& look = child.AddComponent<engine::Appearance>();
  const engine::Vec2 from = child.WorldCenter() + engine::Vec2{0, 500};
  look.origin = from;
  look.originWeight = 1;
  look.showsText = true;
  look.shownText = "9";
  const DrawList list = Draw();
  EXPECT_EQ(Centre(ItemOf(list, child)), view.ToPixels(from));
  bool labelDrawn = false;
  // The child has both a picture and a label, and ItemOf stops at its first item, so the text is
  // looked for among the label items.
  for (const DrawItem& item : list.items)
    if (item.label) labelDrawn = item.text == "۹";
  EXPECT_TRUE(labelDrawn) << "the shown text, in the player's digits";
  EXPECT_EQ(child.GetComponent<engine::Label>()->text, "12");

  look.originWeight = 0.5f;
  // Half the weight covers half of the 500 units, and it is subtracted because y grows upwards on
  // the canvas and downwards in pixels.
  EXPECT_EQ(Centre(ItemOf(Draw(), child)).y, view.ToPixels(child.WorldCenter()).y - 250);
}

TEST_F(AppearanceTest, AButtonUnderAFingerIsDrawnPressedInUntilItLifts) {
  child.AddComponent<engine::Button>();
  const DrawList plain = Draw();
  world.QueuePointerDown(child.WorldCenter());
  world.Step(1.0f / 60);
  const DrawList pressed = Draw();
  // A reference into `pressed`, which therefore has to outlive it.
  const DrawItem& tile = ItemOf(pressed, child);
  EXPECT_LT(tile.width, ItemOf(plain, child).width);
  EXPECT_EQ(Centre(tile), Centre(ItemOf(plain, child))) << "pressed in about its centre";
  EXPECT_LT(tile.color.b, 1) << "and shaded";
  EXPECT_EQ(ItemOf(pressed, parent).width, ItemOf(plain, parent).width) << "only the button";
  world.QueuePointerUp(child.WorldCenter());
  world.Step(1.0f / 60);
  EXPECT_EQ(Draw().signature, plain.signature);
}

}  // namespace
}  // namespace vajeh::render
