#include "engine/pointer.h"

#include <cmath>

#include "engine/ui.h"
#include "engine_fixture.h"

using engine::Object;
using engine::Vec2;

namespace {

// Takes sideways drags and writes down what it was told.
class SidewaysDrags : public engine::Cloneable<SidewaysDrags, engine::Component>,
                      public engine::DragReceiver {
 public:
  bool WantsDrag(Vec2 moved) const override { return std::abs(moved.x) > std::abs(moved.y); }
  void OnDragBegin(const engine::PointerDrag& drag) override {
    journal += "begin ";
    last = drag;
  }
  void OnDrag(const engine::PointerDrag& drag) override {
    ++moves;
    last = drag;
  }
  void OnDragEnd(const engine::PointerDrag& drag) override {
    journal += "end ";
    last = drag;
  }
  void OnDragCancel() override { journal += "cancel "; }
  std::string journal;
  int moves = 0;
  engine::PointerDrag last;
};

}  // namespace

class PointerTest : public EngineTest {
 protected:
  PointerTest() {
    // A pager filling the canvas with a button on it.
    Object& pager = Box("pager", {540, 960}, {1080, 1920}, nullptr);
    pager.AddComponent<engine::Picture>();
    drags = &pager.AddComponent<SidewaysDrags>();
    button = &Box("button", {540, 960}, {200, 200}, &pager);
    button->AddComponent<engine::Picture>();
    button->AddComponent<engine::Button>().AddListener([this] { ++clicks; });
  }
  Object& Box(const std::string& name, Vec2 center, Vec2 size, Object* parent) {
    Object& o = world.Create(name, parent);
    o.rect.anchorMin = o.rect.anchorMax = {0, 0};
    o.rect.anchoredPosition = center;  // the pager's corner is the canvas's
    o.rect.sizeDelta = size;
    return o;
  }
  // The finger moves from the button's centre by each step, a frame each.
  void Gesture(std::initializer_list<Vec2> path, bool lift = true) {
    Vec2 at{540, 960};
    world.QueuePointerDown(at);
    Frame();
    for (Vec2 step : path) {
      at = at + step;
      world.QueuePointerMove(at);
      Frame();
    }
    if (lift) {
      world.QueuePointerUp(at);
      Frame();
    }
  }
  engine::Button* Button() { return button->GetComponent<engine::Button>(); }

  SidewaysDrags* drags = nullptr;
  Object* button = nullptr;
  int clicks = 0;
};

TEST_F(PointerTest, APressShowsWhileDownAndClicksOnTheLift) {
  Gesture({}, false);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(world.pointer().pressed(), Button());
  EXPECT_TRUE(world.NeedsFrameNow()) << "a finger that is down is followed frame by frame";
  world.QueuePointerUp({540, 960});
  Frame();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(world.pointer().pressed(), nullptr);
  EXPECT_FALSE(world.NeedsFrameNow());
}

TEST_F(PointerTest, WhatAMovingFingerDoesToThePress) {
  struct Case {
    const char* what;
    std::initializer_list<Vec2> path;
    int clicks;
    const char* drag;
  };
  const Case cases[] = {
      {"a finger that trembles still taps", {{5, -4}, {-3, 6}}, 1, ""},
      // The pager does not want an upward drag: it stays a press.
      {"an upward drag inside the button still taps", {{0, 40}, {4, 50}}, 1, ""},
      {"a sideways drag is the pager's, not a tap", {{30, 0}, {-50, 0}}, 0, "begin end "},
      {"slid off the button and back, it is let go", {{0, 150}, {0, -150}}, 0, ""},
  };
  for (const Case& c : cases) {
    clicks = 0;
    drags->journal.clear();
    Gesture(c.path);
    EXPECT_EQ(clicks, c.clicks) << c.what;
    EXPECT_EQ(drags->journal, c.drag) << c.what;
  }
}

TEST_F(PointerTest, ADragTellsWhereTheFingerIsAndHowFastItWent) {
  // 50 units a frame sideways, lifted a frame after the last move: 200
  // units in the five frames from the down to the lift.
  Gesture({{50, 0}, {50, 0}, {50, 0}, {50, 0}});
  EXPECT_EQ(drags->moves, 4);
  EXPECT_FLOAT_EQ(drags->last.moved().x, 200);
  EXPECT_NEAR(drags->last.velocity.x, 200 / (5.0 / 60), 1);
  EXPECT_EQ(drags->journal, "begin end ");
  // The same way, then held still for half a second before the lift: no flick.
  drags->journal.clear();
  Gesture({{50, 0}, {50, 0}}, false);
  Frames(30);
  world.QueuePointerUp({640, 960});
  Frame();
  EXPECT_EQ(drags->journal, "begin end ");
  EXPECT_FLOAT_EQ(drags->last.velocity.x, 0);
}

TEST_F(PointerTest, ASecondFingerTakesOverAndTheFirstOneIsIgnored) {
  world.QueuePointerDown({540, 960}, 1);
  world.QueuePointerMove({640, 960}, 1);  // the first finger's drag begins
  Frame();
  EXPECT_EQ(drags->journal, "begin ");
  world.QueuePointerDown({540, 960}, 2);
  Frame();
  EXPECT_EQ(drags->journal, "begin cancel ");
  EXPECT_EQ(world.pointer().pressed(), Button());
  world.QueuePointerMove({540, 1500}, 1);  // the first finger wanders off
  world.QueuePointerUp({540, 1500}, 1);
  Frame();
  EXPECT_EQ(world.pointer().pressed(), Button());
  world.QueuePointerUp({540, 960}, 2);
  Frame();
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, AButtonHiddenOrMadeInactiveWhileDownDoesNotClick) {
  for (int way = 0; way < 2; ++way) {
    Gesture({}, false);
    if (way == 0)
      button->SetActive(false);
    else
      Button()->interactable = false;
    EXPECT_EQ(world.pointer().pressed(), nullptr);
    world.QueuePointerUp({540, 960});
    Frame();
    EXPECT_EQ(clicks, 0);
    button->SetActive(true);
    Button()->interactable = true;
  }
}
