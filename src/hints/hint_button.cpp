/*
 * Looks up the Animator once, then runs an endless routine that reads `delay` afresh before each
 * trigger.
 */
#include "hints/hint_button.h"

#include "engine/object.h"

namespace vajeh {

void HintButton::Start() {
  animator = object().GetComponent<engine::Animator>();
  StartRoutine(PlayAnimationLoop());
}

engine::Routine HintButton::PlayAnimationLoop() {
  for (;;) {
    co_await engine::WaitSeconds(delay);
    if (animator) animator->SetTrigger("Rotation");
  }
}

}  // namespace vajeh
