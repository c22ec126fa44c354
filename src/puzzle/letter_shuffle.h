#pragma once
// The shuffle button's work: the letter buttons change places on screen with
// a short flight, as word games offer, so a player stuck on one reading of
// the letters sees them afresh. Only where they stand changes: the letters
// parent's layout deals its places anew (FlexLayout::placeOrder). The
// children's order, the pool and its stored string, pool positions, the hint
// records and what every hint does stay exactly as they were, and a restart
// shows the pool's own order.
//
// With reduce motion on, the letters fade in at their new places.

#include "engine/component.h"
#include "engine/ref.h"

namespace vajeh {

class Level;

class LetterShuffle : public engine::Cloneable<LetterShuffle, engine::Behaviour> {
 public:
  // Authored.
  engine::Ref<Level> level;

  // Bound to the shuffle button: a click sound, then new places for the
  // letters (never the ones they stand in, when there are two or more).
  void Shuffle();
  void RemapReferences(const engine::InstantiateMap& map) override;
};

}  // namespace vajeh
