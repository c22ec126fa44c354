/*
 * Plays four clips as one-shots on a single channel that survives scene loads; a copy that wakes
 * to find another player asks to be removed before it creates a channel.
 */
#include "core/services/sound_player.h"

#include "engine/log.h"
#include "engine/object.h"
#include "engine/world.h"

namespace vajeh {

void SoundPlayer::Awake() {
  world().DontDestroyOnLoad(object());
  if (world().FindComponents<SoundPlayer>(true).size() > 1) {
    // Set before the removal, because the object can still be found until it is gone and
    // FindSoundPlayer skips flagged copies.
    leaving_ = true;
    world().Remove(object());
    return;
  }
  auto& channel = object().AddComponent<engine::AudioChannel>();
  channel.playOnAwake = false;
  audioSource = &channel;
}

void SoundPlayer::PlayLetterClick() { PlayOnce(letterClick); }
void SoundPlayer::PlayButtonClick() { PlayOnce(buttonClick); }
void SoundPlayer::PlayWin() { PlayOnce(win); }
void SoundPlayer::PlayWrong() { PlayOnce(wrong); }

void SoundPlayer::PlayOnce(const engine::AudioClip& clip) {
  if (clip.empty() || !audioSource) return;
  audioSource->PlayOneShot(clip);
}

SoundPlayer* FindSoundPlayer(engine::World& world) {
  for (SoundPlayer* player : world.FindComponents<SoundPlayer>(true))
    if (!player->IsLeaving()) return player;
  world.log().Warning("SoundPlayer not found in scene!");
  return nullptr;
}

}  // namespace vajeh
