#pragma once
// The game's sound effects: the letter click, the button click, the win and
// the low buzz of a wrong answer.
//
// One player serves the whole run. Every scene may carry a copy; the first one
// created moves to the layer that survives scene loads and stays, and each
// later copy removes itself at the end of the frame it was created in. Two
// copies created in the same scene count each other and both go, so a scene
// carries at most one. Muting is the master volume's business, not this one's.

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui.h"

namespace engine {
class World;
}

namespace vajeh {

class SoundPlayer : public engine::Cloneable<SoundPlayer, engine::Behaviour> {
 public:
  // Authored; an empty clip plays nothing.
  engine::AudioClip letterClick;
  engine::AudioClip buttonClick;
  engine::AudioClip win;
  engine::AudioClip wrong;
  // The channel all three play on, created when the player starts.
  engine::Ref<engine::AudioChannel> audioSource;

  // Marks the object to survive loads, then either removes a later copy or
  // creates the channel (automatic playback off).
  void Awake() override;
  // A later copy that is removing itself: never the one that plays.
  bool IsLeaving() const { return leaving_; }

  // Each plays its clip once over whatever plays, when the clip and the
  // channel are there.
  void PlayLetterClick();
  void PlayButtonClick();
  void PlayWin();
  void PlayWrong();

 private:
  void PlayOnce(const engine::AudioClip& clip);

  bool leaving_ = false;
};

// The surviving player, for controllers looking it up when they start. Logs
// the warning "SoundPlayer not found in scene!" and gives null when there is
// none. Copies about to remove themselves are never returned.
SoundPlayer* FindSoundPlayer(engine::World& world);

}  // namespace vajeh
