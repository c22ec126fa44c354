#pragma once
// The main menu: the settings and coin panels, the link button and the way to
// the level select.

#include <string>

#include "core/services/sound_player.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui.h"

namespace vajeh {

class Menu : public engine::Cloneable<Menu, engine::Behaviour> {
 public:
  // Authored; either may be absent, then showing and hiding it only clicks.
  engine::Ref<engine::Object> settingsPanel;
  engine::Ref<engine::Object> buyCoinPanel;
  // Looked up when the menu starts.
  engine::Ref<engine::Animator> transitionAnimator;
  engine::Ref<SoundPlayer> soundPlayer;

  // Hides both panels (silently: the sound player is not looked up yet), then
  // looks up the sound player and the transition, warning about each one
  // that is missing.
  void Start() override;

  // Each clicks, then shows or hides its panel when it is set.
  void ShowSettings();
  void HideSettings();
  void ShowBuyCoin();
  void HideBuyCoin();
  // Clicks, then changes to "Levels" through the scene transition.
  void LoadLevelsScene();
  // Hands `url` to the link opener, without a click.
  void OpenLink(const std::string& url);

  void RemapReferences(const engine::InstantiateMap& map) override;

 private:
  void SetPanelShown(engine::Ref<engine::Object>& panel, bool shown);
  void PlayButtonSound();
  void LoadSceneWithTransition(const std::string& sceneName);
};

}  // namespace vajeh
