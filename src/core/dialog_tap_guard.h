#pragma once
// Keeps a quick second tap from acting on a dialog the player has not yet
// seen, or on what a dialog uncovered as it went: for a moment after the
// dialog shows, presses on it go to nothing, and for a moment after it hides,
// presses over the place it covered go to nothing too. Every dialog built by
// BuildPanel carries one on its root.
#include <cstdint>

#include "engine/component.h"

namespace vajeh {

// About the time a player needs to notice that the screen changed; longer
// than the gap between the two taps of a quick double tap.
inline constexpr double kDialogSettleSeconds = 0.3;

class DialogTapGuard : public engine::Cloneable<DialogTapGuard, engine::Behaviour> {
 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::int64_t shownInFrame_ = 0;
};

}  // namespace vajeh
