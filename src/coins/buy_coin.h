#pragma once
// The coin panel's controller: its free-coin button starts the rewarded-video
// flow (coins/show_ad.h) after the button click sound.
#include "core/services/sound_player.h"
#include "engine/component.h"
#include "engine/ref.h"

namespace vajeh {

class BuyCoin : public engine::Cloneable<BuyCoin, engine::Behaviour> {
 public:
  // Found when the panel starts; absent leaves the buttons silent.
  engine::Ref<SoundPlayer> soundPlayer;

  // Looks the sound player up ("SoundPlayer not found in scene!" without one).
  void Start() override;
  // Bound to the free-coin button: click sound, then the live flow's Show.
  void FreeCoins();
  void PlayButtonSound();
};

}  // namespace vajeh
