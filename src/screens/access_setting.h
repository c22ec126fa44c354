#pragma once
// One of the settings panel's choices for players who read, see or move
// differently: reading clues aloud as a level opens, the text size, the
// high-contrast palette, light or dark colours and calm motion. A button whose caption names the
// choice now in use; each press moves to the next one, stores it under its
// key of ours and saves. The drawing and the screens read the stored value,
// so the change shows at once and holds from the first frame of every scene.

#include <string>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui.h"

namespace vajeh {

class SoundPlayer;

class AccessSetting : public engine::Cloneable<AccessSetting, engine::Behaviour> {
 public:
  enum class Choice { ReadClueAloud, TextSize, HighContrast, ColourScheme, ReduceMotion };
  // Authored: which choice this button holds, and its caption.
  Choice choice = Choice::ReadClueAloud;
  engine::Ref<engine::Label> caption;

  void Start() override;
  // Button click, the next value stored and saved, the caption renamed.
  void Next();
  void RemapReferences(const engine::InstantiateMap& map) override;

  // The caption for the value stored now.
  std::string Caption() const;

 private:
  void UpdateCaption();
  engine::Ref<SoundPlayer> soundPlayer_;
};

}  // namespace vajeh
