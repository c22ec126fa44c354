#pragma once
// The win panel's way on: the next level, or the level select.

#include <string>

#include "core/services/sound_player.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui.h"

namespace vajeh {

class WinPanel : public engine::Cloneable<WinPanel, engine::Behaviour> {
 public:
  // Looked up when the controller starts.
  engine::Ref<SoundPlayer> soundPlayer;
  engine::Ref<engine::Animator> transitionAnimator;

  // Looks up the sound player and the transition, warning about each one
  // that is missing.
  void Start() override;

  // Clicks, then changes to the scene of the level after the active one, or
  // to "Levels" when there is no such scene (after the last level, or when
  // the active scene is not a level).
  void NextLevel();
  // Clicks, then changes to "Levels".
  void GoToLevels();

  void RemapReferences(const engine::InstantiateMap& map) override {
    map.Remap(transitionAnimator);
  }

 private:
  void PlayButtonSound();
  void LoadSceneWithTransition(const std::string& sceneName);
};

// The scene name that follows level scene `sceneName` ("4" gives "5"), or
// empty when `sceneName` is not a level number.
std::string NextLevelSceneName(const std::string& sceneName);

}  // namespace vajeh
