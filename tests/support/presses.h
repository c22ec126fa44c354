#pragma once
// The two ways a test can press a button, named so a reader sees which one a
// test means.
//
// TapLikeFinger is a player's tap: a press at the object's centre goes
// through the world's input routing in the next frame, so a covered, hidden,
// disabled or non-interactable button does not get it, as on a phone.
//
// A player sees a dialog before tapping it: a tap that would come while the
// screen under it has only just changed (a dialog appearing, or gone from
// there) waits first, frame by frame, as long as that lasts. A test of the
// too-quick second tap itself queues its presses with QueuePress.
//
// ClickDirectly calls the button's click at once and skips the routing: only
// for a handler no finger could reach (behind a panel on purpose, or a test
// scene without sizes), never where a player's tap is meant.

#include <gtest/gtest.h>

#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace vajeh::testing {

// Frames of 1/60 s pass while a press at `point` would go to nothing.
inline void WaitUntilTappable(engine::World& world, engine::Vec2 point) {
  const double giveUpAt = world.time() + 1;
  while (world.PressHeldAt(point) && world.time() < giveUpAt) world.Step(1.0f / 60);
}

inline void TapLikeFinger(engine::World& world, const engine::Object& target,
                          float dt = 1.0f / 60) {
  WaitUntilTappable(world, target.WorldCenter());
  world.QueuePress(target.WorldCenter());
  world.Step(dt);
}

inline void ClickDirectly(engine::Object& target) {
  auto* button = target.GetComponent<engine::Button>();
  ASSERT_NE(button, nullptr) << target.name << " has no button";
  button->Click();
}

}  // namespace vajeh::testing
