/*
 * Moves the letter buttons to new places on screen without touching their sibling order. Shuffle
 * notes where each shown tile stands, stores a new permutation in the layout's placeOrder,
 * rebuilds, and then plays a motion on each tile from its noted centre. The order matters: the
 * rebuild moves the tiles, so the old centres must be read first.
 */
#include "puzzle/letter_shuffle.h"

#include <numeric>
#include <utility>
#include <vector>

#include "core/access_settings.h"
#include "core/motion.h"
#include "engine/random.h"
#include "engine/world.h"
#include "layout/flex_layout.h"
#include "puzzle/board.h"
#include "puzzle/level.h"

namespace vajeh {
namespace {

constexpr float kFlightSeconds = 0.3f;

// A permutation of 0..count-1 other than `now` (when count > 1).
std::vector<int> NewOrder(engine::Random& random, const std::vector<int>& now, int count) {
  std::vector<int> order(static_cast<size_t>(count));
  for (int tries = 0; tries < 8; ++tries) {
    std::iota(order.begin(), order.end(), 0);
    // Position i swaps with a random one from i to count - 1, so with count 4 the first step picks
    // among 0..3 and the last among 2..3.
    for (int i = 0; i + 1 < count; ++i)
      std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(random.Range(i, count))]);
    if (order != now) break;
  }
  return order;
}

}  // namespace

void LetterShuffle::Shuffle() {
  if (!level) return;
  level->PlayButtonSound();
  engine::Object* letters = level->GetLettersParent();
  auto* layout = letters ? letters->GetComponent<FlexLayout>() : nullptr;
  if (!layout) return;
  // The places belong to the children that stand on screen: shown buttons,
  // placeholders and gaps, in child order.
  std::vector<std::pair<engine::Object*, engine::Vec2>> standing;
  for (const Board::Tile& tile : Board::Read(*level).pool)
    if (tile.shown) standing.emplace_back(tile.object, tile.object->WorldCenter());
  const int count = static_cast<int>(standing.size());
  if (count < 2) return;
  std::vector<int> now = layout->placeOrder;
  // An empty order, or one left from a different number of standing tiles, can't be compared with
  // the new one, so the child order stands in: 0, 1, 2, 3 for four tiles.
  if (static_cast<int>(now.size()) != count) {
    now.assign(static_cast<size_t>(count), 0);
    std::iota(now.begin(), now.end(), 0);
  }
  layout->placeOrder = NewOrder(world().random(), now, count);
  layout->DoRebuild();
  const bool quiet = ReduceMotion(world());
  for (const auto& [tile, from] : standing)
    motion::Play(*tile, "Shuffle",
                 quiet ? motion::FadeIn(kFlightSeconds) : motion::FlyFrom(from, kFlightSeconds));
}

void LetterShuffle::RemapReferences(const engine::InstantiateMap& map) { map.Remap(level); }

}  // namespace vajeh
