#pragma once
// The level screen's way back to the level select without winning: its back
// button (and a phone's back button when nothing is open). It changes scenes
// the way every screen does, through the closing curtain.
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui.h"

namespace vajeh {

class SoundPlayer;

class BackToLevels : public engine::Cloneable<BackToLevels, engine::Behaviour> {
 public:
  engine::Ref<SoundPlayer> soundPlayer;
  engine::Ref<engine::Animator> transitionAnimator;

  void Start() override;
  // Click sound, then the scene transition to "Levels".
  void GoBack();
};

}  // namespace vajeh
