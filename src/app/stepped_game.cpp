#include "app/stepped_game.h"

#include <algorithm>
#include <cmath>

#include "engine/tree_dump.h"

namespace vajeh {

void SteppedGame::RunFor(float seconds) {
  // Whole frames, the last one reaching or passing the end, as before.
  const double wanted = std::ceil(seconds / kFrame - 1e-4f) * static_cast<double>(kFrame);
  // No end to reach (the script player refuses such waits).
  if (!std::isfinite(wanted)) return;
  double done = 0;
  while (done < wanted - 1e-6) {
    float step = kFrame;
    if (!world().NeedsFrameNow()) {
      // Nothing to do before the next timer: one step up to it, as the
      // window does when idle, so a script can let a day pass.
      double untilTimer = world().NextTimerDue() - world().time() + 1e-4;
      double leap = std::min(wanted - done, untilTimer);
      if (leap > kFrame) step = static_cast<float>(leap);
    }
    Step(step);
    done += step;
  }
}

void SteppedGame::Tap(const engine::Object& object) { TapAt(object.WorldCenter()); }

void SteppedGame::TapAt(engine::Vec2 point) {
  // A player looks before tapping: a dialog that has only just appeared, or
  // just gone from under the finger, is let settle first.
  const double giveUpAt = world().time() + 1;
  while (world().PressHeldAt(point) && world().time() < giveUpAt) Step();
  world().QueuePress(point);
  Step();
}

std::string SteppedGame::Dump() {
  std::string out;
  for (engine::Object* root : world().Roots()) out += engine::DumpTree(*root);
  return out;
}

}  // namespace vajeh
