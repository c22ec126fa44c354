/*
 * Carries the player from a won level to another scene. Start finds the click player and the
 * transition's animator, and both buttons click and then hand a scene name to the shared
 * transition routine, run as this panel's own.
 */
#include "screens/win_panel.h"

#include <cstdint>

#include "core/level_number.h"
#include "engine/log.h"
#include "engine/world.h"
#include "screens/scene_transition.h"

namespace vajeh {

void WinPanel::Start() {
  soundPlayer = FindSoundPlayer(world());
  transitionAnimator = FindTransitionAnimator(world(), MissingTransition::Warn);
}

void WinPanel::NextLevel() {
  PlayButtonSound();
  const std::string next = NextLevelSceneName(world().activeSceneName());
  if (next.empty())
    world().log().Warning("Scene '" + world().activeSceneName() +
                          "' is not a level; going to Levels");
  // The name must also exist as a scene: if "40" is the last level, "41" is computed but HasScene
  // turns it down and "Levels" loads.
  LoadSceneWithTransition(!next.empty() && world().HasScene(next) ? next : "Levels");
}

void WinPanel::GoToLevels() {
  PlayButtonSound();
  LoadSceneWithTransition("Levels");
}

void WinPanel::PlayButtonSound() {
  if (soundPlayer) soundPlayer->PlayButtonClick();
}

void WinPanel::LoadSceneWithTransition(const std::string& sceneName) {
  // The `vajeh::` is needed: inside the class the bare name finds this member, not the free
  // function.
  StartRoutine(vajeh::LoadSceneWithTransition(world(), transitionAnimator, sceneName));
}

std::string NextLevelSceneName(const std::string& sceneName) {
  std::optional<int> level = ParseLevelNumber(sceneName);
  if (!level) return "";
  // Widened: the level after the largest 32-bit number is still a name.
  return std::to_string(static_cast<int64_t>(*level) + 1);
}

}  // namespace vajeh
