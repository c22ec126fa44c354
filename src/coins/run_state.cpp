/*
 * Keeps the per-run records in one table, built on first call; RunStateOf creates a missing
 * record, FindRunState only looks.
 */
#include "coins/run_state.h"

#include "core/per_world.h"

namespace vajeh {
namespace {

PerWorld<CoinRunState>& Runs() {
  static PerWorld<CoinRunState> runs;
  return runs;
}

}  // namespace

CoinRunState& RunStateOf(const engine::World& world) { return Runs().Get(world); }

CoinRunState* FindRunState(const engine::World& world) { return Runs().Find(world); }

}  // namespace vajeh
