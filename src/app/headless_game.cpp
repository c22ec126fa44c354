#include "app/headless_game.h"

#include <cmath>

#include "engine/tree_dump.h"

namespace vajeh {

void HeadlessGame::RunFor(float seconds) {
  int frames = static_cast<int>(std::ceil(seconds / kFrame - 1e-4f));
  for (int i = 0; i < frames; ++i) Step();
}

void HeadlessGame::Tap(const engine::Object& object) { TapAt(object.WorldCenter()); }

void HeadlessGame::TapAt(engine::Vec2 point) {
  world().QueuePress(point);
  Step();
}

std::string HeadlessGame::Dump() {
  std::string out;
  for (engine::Object* root : world().Roots()) out += engine::DumpTree(*root);
  return out;
}

}  // namespace vajeh
