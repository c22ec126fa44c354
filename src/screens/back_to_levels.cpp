/*
 * Start looks up the sound player and the curtain's animator, which GoBack then uses for the click
 * and for a scene change run as a routine.
 */
#include "screens/back_to_levels.h"

#include "core/services/sound_player.h"
#include "engine/world.h"
#include "screens/scene_transition.h"

namespace vajeh {

void BackToLevels::Start() {
  soundPlayer = FindSoundPlayer(world());
  transitionAnimator = FindTransitionAnimator(world(), MissingTransition::Silent);
}

void BackToLevels::GoBack() {
  if (SoundPlayer* player = soundPlayer.get()) player->PlayButtonClick();
  StartRoutine(LoadSceneWithTransition(world(), transitionAnimator, "Levels"));
}

}  // namespace vajeh
