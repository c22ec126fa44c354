#pragma once
// The hint button draws attention to itself: every `delay` seconds after it
// starts (never at once) it fires the trigger "Rotation" on the Animator of
// its own object. The loop stops for good when the button is hidden or
// removed.
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/ui.h"

namespace vajeh {

class HintButton : public engine::Cloneable<HintButton, engine::Behaviour> {
 public:
  float delay = 30;
  engine::Ref<engine::Animator> animator;

  void Start() override;
  engine::Routine PlayAnimationLoop();
};

}  // namespace vajeh
