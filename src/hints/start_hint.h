#pragma once
// A closable information panel of the level screen. Nothing is remembered:
// it shows again as authored on the next visit.
#include "core/services/sound_player.h"
#include "engine/component.h"
#include "engine/ref.h"

namespace vajeh {

class StartHint : public engine::Cloneable<StartHint, engine::Behaviour> {
 public:
  engine::Ref<SoundPlayer> soundPlayer;

  // Looks up the sound player (warning "SoundPlayer not found in scene!").
  void Start() override;
  // The button sound, then the panel hides.
  void Close();
  void PlayButtonSound();
};

}  // namespace vajeh
