#include "engine/ui.h"
#include "engine_fixture.h"

using engine::Object;

class InputTest : public EngineTest {
 protected:
  Object& Box(const std::string& name, engine::Vec2 center, engine::Vec2 size,
              Object* parent = nullptr) {
    Object& o = world.Create(name, parent);
    o.rect.anchorMin = o.rect.anchorMax = {0, 0};
    o.rect.anchoredPosition = center;
    o.rect.sizeDelta = size;
    return o;
  }
};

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
  Frame();
  EXPECT_EQ(clicks, 2);
}

TEST_F(InputTest, SurvivorWithHigherSortOrderIsOnTopOfLaterOnes) {
  Object& dialog = Box("dialog", {540, 960}, {1080, 1920});
  int dialogClicks = 0, adClicks = 0;
  dialog.AddComponent<engine::Picture>();
  dialog.AddComponent<engine::Button>().AddListener([&] { ++dialogClicks; });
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
