/*
 * Checks which button a press reaches. A press is queued at a point and handled in a later frame,
 * where the topmost picture at that point decides and the click goes to a button on that object or
 * above it in the tree. Panels, sort order and timed holds change the outcome, and click counters
 * show it.
 */
#include "engine/ui.h"
#include "engine_fixture.h"

using engine::Object;

class InputTest : public EngineTest {
 protected:
  // With both anchors on the parent's corner, the position counts from that corner and sizeDelta
  // is the full size. A child's center is therefore local to its parent.
  Object& Box(const std::string& name, engine::Vec2 center, engine::Vec2 size,
              Object* parent = nullptr) {
    Object& o = world.Create(name, parent);
    o.rect.anchorMin = o.rect.anchorMax = {0, 0};
    o.rect.anchoredPosition = center;
    o.rect.sizeDelta = size;
    return o;
  }
};

// The button has no picture of its own, so the press can only land on the icon. The icon is moved
// to the button's middle, which is the pressed point, and the click climbs to the parent.
TEST_F(InputTest, PressGoesToTheButtonOnOrAboveTheTopmostPicture) {
  Object& button = Box("button", {500, 500}, {200, 100});
  int clicks = 0;
  button.AddComponent<engine::Button>().AddListener([&] { ++clicks; });
  Object& icon = Box("icon", {100, 50}, {50, 50}, &button);  // local to the button
  icon.rect.anchorMin = icon.rect.anchorMax = {0.5f, 0.5f};
  icon.rect.anchoredPosition = {0, 0};
  icon.AddComponent<engine::Picture>();
  world.QueuePress({500, 500});
  Frame();
  EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, AnOpenPanelBlocksWhatLiesBehindIt) {
  Object& button = Box("button", {500, 500}, {200, 100});
  button.AddComponent<engine::Picture>();
  int clicks = 0;
  button.AddComponent<engine::Button>().AddListener([&] { ++clicks; });
  // A size of 1080 by 1920 around (540, 960) covers the whole area from (0, 0), the button
  // included. Being half transparent doesn't let presses through, and having no button means that
  // the press is lost.
  Object& panel = Box("panel", {540, 960}, {1080, 1920});
  panel.AddComponent<engine::Picture>().color.a = 0.5f;
  world.QueuePress({500, 500});
  Frame();
  EXPECT_EQ(clicks, 0);
  panel.SetActive(false);
  world.QueuePress({500, 500});
  Frame();
  EXPECT_EQ(clicks, 1);
  button.SetActive(false);
  world.QueuePress({500, 500});
  Frame();
  EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, OnePressIsHandledPerFrame) {
  Object& button = Box("button", {500, 500}, {200, 100});
  button.AddComponent<engine::Picture>();
  int clicks = 0;
  button.AddComponent<engine::Button>().AddListener([&] { ++clicks; });
  world.QueuePress({500, 500});
  world.QueuePress({500, 500});
  Frame();
  EXPECT_EQ(clicks, 1);
  // No new press is queued here: the second one waited from the frame before.
  Frame();
  EXPECT_EQ(clicks, 2);
}

TEST_F(InputTest, SurvivorWithHigherSortOrderIsOnTopOfLaterOnes) {
  Object& dialog = Box("dialog", {540, 960}, {1080, 1920});
  int dialogClicks = 0, adClicks = 0;
  dialog.AddComponent<engine::Picture>();
  dialog.AddComponent<engine::Button>().AddListener([&] { ++dialogClicks; });
  // The ad is made later and covers the same area, so the dialog wins by its order alone.
  dialog.sortOrder = 1000;
  world.DontDestroyOnLoad(dialog);
  Object& ad = Box("ad", {540, 960}, {1080, 1920});
  ad.AddComponent<engine::Picture>();
  ad.AddComponent<engine::Button>().AddListener([&] { ++adClicks; });
  world.DontDestroyOnLoad(ad);
  world.QueuePress({540, 960});
  Frame();
  EXPECT_EQ(dialogClicks, 1);
  EXPECT_EQ(adClicks, 0);
}

// A quick double tap: the second press comes a few frames after the first.
TEST_F(InputTest, HeldPressesGoToNothingUntilTheHoldEnds) {
  Object& button = Box("button", {500, 500}, {200, 100});
  button.AddComponent<engine::Picture>();
  int clicks = 0;
  button.AddComponent<engine::Button>().AddListener([&] { ++clicks; });
  Object& panel = Box("panel", {540, 960}, {1080, 1920});
  panel.AddComponent<engine::Picture>();
  // Takes 0.2 seconds in all, so both presses fall within a hold of 0.3.
  auto pressTwice = [&] {
    world.QueuePress({500, 500});
    Frame(0.1f);
    world.QueuePress({500, 500});
    Frame(0.1f);
  };

  // Held on an object: nothing while it stays shown within the hold.
  world.HoldPressesOn(button, 0.3);
  panel.SetActive(false);
  world.QueuePress({500, 500});
  Frame(0.1f);
  EXPECT_EQ(clicks, 0) << "a button that has just appeared";
  // Brings the time since the hold began to 0.35 seconds, past its 0.3.
  Frame(0.25f);
  world.QueuePress({500, 500});
  Frame();
  EXPECT_EQ(clicks, 1) << "the hold is over";

  // Held over an area: the area stays held once its object is hidden.
  panel.SetActive(true);
  world.HoldPressesOver(panel, 0.3);
  panel.SetActive(false);
  pressTwice();
  EXPECT_EQ(clicks, 1) << "what a panel that has just gone uncovered";
  // With the 0.2 seconds of the presses this makes 0.4, so the hold has run out and the next two
  // presses both count: 1 becomes 3.
  Frame(0.2f);
  pressTwice();
  EXPECT_EQ(clicks, 3);

  // A hold on an object ends with it hiding: what lies behind takes presses.
  panel.SetActive(true);
  // The same 0.3 seconds as above, but tied to the panel itself. Hiding it frees the area at once,
  // so the press in the very next frame counts.
  world.HoldPressesOn(panel, 0.3);
  panel.SetActive(false);
  world.QueuePress({500, 500});
  Frame();
  EXPECT_EQ(clicks, 4);
}
