#pragma once
// The game put together (GameHost), advanced only when stepped: in the
// window and the page the frame loop steps it in real time; tests, tools,
// the scripted player and screenshots step it by hand, frame by frame.
// Presses go through the world's input queue like a finger's.

#include <string>

#include "app/game_host.h"
#include "engine/math.h"

namespace vajeh {

class SteppedGame : public GameHost {
 public:
  using GameHost::GameHost;

  static constexpr float kFrame = 1.0f / 60;

  void Step(float dt = kFrame) { world().Step(dt); }
  // Frames until at least `seconds` of frame time went by: frames of kFrame
  // while there is something to do, and while idle one step up to the next
  // timer, as the window does.
  void RunFor(float seconds);
  // Queues a press at the object's world centre, then runs one frame.
  void Tap(const engine::Object& object);
  // Queues a press at a canvas point, then runs one frame; first, while a
  // dialog there has only just appeared or gone, frames until it settled.
  void TapAt(engine::Vec2 point);
  // The tree of the loaded scene and of every surviving object.
  std::string Dump();
};

}  // namespace vajeh
