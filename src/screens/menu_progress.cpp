/*
 * Works out the player's progress from the stored highest unlocked level and the world's scene
 * names, then shows it and acts on it. Nothing is cached: the text, the caption and the scene to
 * open are each computed from SolvedLevels and LevelCount when needed. Start must run before
 * Continue, since it looks up the sound and transition that Continue uses.
 */
#include "screens/menu_progress.h"

#include <algorithm>

#include "core/level_number.h"
#include "core/pref_keys.h"
#include "engine/preferences.h"
#include "engine/world.h"
#include "screens/scene_transition.h"

namespace vajeh {

void MenuProgress::Start() {
  soundPlayer_ = FindSoundPlayer(world());
  transition_ = FindTransitionAnimator(world(), MissingTransition::Silent);
  if (progressText) progressText->text = ProgressLine(SolvedLevels(), LevelCount());
  if (continueText) continueText->text = AnythingPlayed() ? "ادامه" : "شروع";
}

bool MenuProgress::AnythingPlayed() const {
  return SolvedLevels() > 0 || world().prefs().HasKey(LettersKey("1"));
}

int MenuProgress::LevelCount() const {
  const auto& names = world().sceneNames();
  return static_cast<int>(std::count_if(names.begin(), names.end(), [](const std::string& name) {
    return ParseLevelNumber(name).has_value();
  }));
}

int MenuProgress::SolvedLevels() const {
  // Read as the level select reads it: no key means level 1 is open.
  const int highest = world().prefs().GetInt(std::string(kHighestUnlockedLevel), 1);
  // The highest unlocked level is not yet solved, hence the minus one: 5 gives 4. The clamp turns
  // a stored 0 into 0, not -1, and caps a value beyond the pack at its level count.
  return std::clamp(highest - 1, 0, LevelCount());
}

std::string MenuProgress::ContinueScene() const {
  const int count = LevelCount();
  const int solved = SolvedLevels();
  // With 4 of 120 solved the result is "5"; with 120 there is no next scene. The zero check keeps
  // an empty pack from naming level 1.
  if (count == 0 || solved >= count) return "Levels";
  return std::to_string(solved + 1);
}

std::string MenuProgress::ProgressLine(int solved, int count) {
  return std::to_string(solved) + " از " + std::to_string(count) + " مرحله حل شده";
}

void MenuProgress::Continue() {
  if (soundPlayer_) soundPlayer_->PlayButtonClick();
  StartRoutine(LoadSceneWithTransition(world(), transition_, ContinueScene()));
}

}  // namespace vajeh
