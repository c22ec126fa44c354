#pragma once
// The settings panel's sound switch: stored under "SoundState" (1 on, any
// other value off, on when absent) and applied to the master volume.

#include <string_view>

#include "core/pref_keys.h"
#include "core/services/sound_player.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ref.h"

namespace engine {
class World;
}

namespace vajeh {

// Sets the master volume from the stored switch (on for a stored 1 or when
// nothing is stored, off otherwise) and gives the state. The game does this
// as it starts, whatever its first scene, so a muted game stays silent.
bool ApplyStoredSoundState(engine::World& world);

class Settings : public engine::Cloneable<Settings, engine::Behaviour> {
 public:
  engine::Ref<SoundPlayer> soundPlayer;  // looked up when the controller starts
  // Authored, each may be absent: the switch halves and the two icons.
  engine::Ref<engine::Object> toggleOn;
  engine::Ref<engine::Object> toggleOff;
  engine::Ref<engine::Object> soundOnIcon;
  engine::Ref<engine::Object> soundOffIcon;
  static constexpr std::string_view SOUND_KEY = kSoundState;
  engine::Color inactiveColor{130 / 255.0f, 130 / 255.0f, 130 / 255.0f, 1};
  engine::Color activeColor{1, 1, 1, 1};

  // Looks up the sound player, then applies the stored state to the volume
  // and the switch. A stored value other than 0 or 1 stays as it is.
  void Start() override;

  // Click, master volume 1 (or 0), store 1 (or 0) and save, show the state.
  void TurnOnSound();
  void TurnOffSound();

  void RemapReferences(const engine::InstantiateMap& map) override;

 private:
  void LoadSoundState();
  void SetSound(bool isOn);
  void UpdateUI(bool isOn);
  void PlayButtonSound();
};

}  // namespace vajeh
