#pragma once
// The wallet object as the scenes add it: a CoinManager on a bar at the top
// of the 1080x1920 canvas whose first child is the right-to-left balance
// label, with a coin picture beside it.
#include "engine/object.h"
#include "engine/world.h"

namespace vajeh {

// Where the balance stands: its size and its distance from the top edge.
inline constexpr engine::Vec2 kCoinPillSize{340, 120};
inline constexpr float kCoinPillTopMargin = 40;

// Creates the wallet object under `parent` (the scene root when null). The
// wallet moves itself to the surviving layer when it starts, or removes
// itself when a wallet already lives.
engine::Object& CreateCoinWallet(engine::World& world, engine::Object* parent = nullptr);

}  // namespace vajeh
