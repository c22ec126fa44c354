/*
 * Runs the main menu's buttons. Showing and hiding either panel goes through SetPanelShown, and
 * the way to the level select starts a transition routine; both paths click first, while a link
 * goes straight to the link opener.
 */
#include "screens/menu.h"

#include "core/services/link_opener.h"
#include "engine/world.h"
#include "screens/scene_transition.h"

namespace vajeh {

void Menu::Start() {
  HideSettings();
  HideBuyCoin();
  soundPlayer = FindSoundPlayer(world());
  transitionAnimator = FindTransitionAnimator(world(), MissingTransition::Warn);
}

void Menu::ShowSettings() { SetPanelShown(settingsPanel, true); }
void Menu::HideSettings() { SetPanelShown(settingsPanel, false); }
void Menu::ShowBuyCoin() { SetPanelShown(buyCoinPanel, true); }
void Menu::HideBuyCoin() { SetPanelShown(buyCoinPanel, false); }

void Menu::LoadLevelsScene() {
  PlayButtonSound();
  LoadSceneWithTransition("Levels");
}

void Menu::OpenLink(const std::string& url) { OpenWithLinkOpener(world(), url); }

void Menu::RemapReferences(const engine::InstantiateMap& map) {
  map.Remap(settingsPanel);
  map.Remap(buyCoinPanel);
  map.Remap(transitionAnimator);
}

void Menu::SetPanelShown(engine::Ref<engine::Object>& panel, bool shown) {
  PlayButtonSound();
  if (panel) panel->SetActive(shown);
}

void Menu::PlayButtonSound() {
  if (soundPlayer) soundPlayer->PlayButtonClick();
}

void Menu::LoadSceneWithTransition(const std::string& sceneName) {
  // Without the qualifier the name would find this member, which takes other arguments and hides
  // the namespace's function, and the call would not compile.
  StartRoutine(vajeh::LoadSceneWithTransition(world(), transitionAnimator, sceneName));
}

}  // namespace vajeh
