#pragma once
// The settings panel's choice of digits: numbers are drawn in Persian digits
// unless the player picks Latin ones. Stored under "LatinDigits" (1 Latin,
// anything else Persian); the drawing reads it every frame, so the switch
// shows at once on every screen.

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui.h"

namespace vajeh {

class SoundPlayer;

class DigitSetting : public engine::Cloneable<DigitSetting, engine::Behaviour> {
 public:
  // Authored: the switch's caption, which names the digits now in use.
  engine::Ref<engine::Label> caption;

  void Start() override;
  // Button click, the other digits stored and saved, the caption renamed.
  void Toggle();
  void RemapReferences(const engine::InstantiateMap& map) override;

  bool LatinDigits() const;

 private:
  void UpdateCaption();
  engine::Ref<SoundPlayer> soundPlayer_;
};

}  // namespace vajeh
