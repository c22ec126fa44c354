#include "app/headless_game.h"

#include <cmath>

#include "engine/tree_dump.h"

namespace vajeh {

void HeadlessGame::RunFor(float seconds) {
  // Held to a count a long holds: a float past the limit of an integer
  // converts to no defined value at all.
  const double wanted = std::ceil(seconds / kFrame - 1e-4f);
  if (!(wanted > 0)) return;
  const long frames = wanted < 1e12 ? static_cast<long>(wanted) : 1000000000000L;
  for (long i = 0; i < frames; ++i) Step();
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
