/*
 * Closes a panel with a button sound, or silently when the lookup at start found no player.
 */
#include "hints/start_hint.h"

#include "engine/object.h"
#include "engine/world.h"

namespace vajeh {

void StartHint::Start() { soundPlayer = FindSoundPlayer(world()); }

void StartHint::Close() {
  PlayButtonSound();
  object().SetActive(false);
}

void StartHint::PlayButtonSound() {
  if (soundPlayer) soundPlayer->PlayButtonClick();
}

}  // namespace vajeh
