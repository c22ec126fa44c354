#pragma once
// The record on a letter the player placed in an answer row: where it came
// from, so a tap can send it back.

#include "core/services/sound_player.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"

namespace vajeh {

class Level;

class LetterFill : public engine::Cloneable<LetterFill, engine::Behaviour> {
 public:
  engine::Ref<SoundPlayer> soundPlayer;
  engine::Ref<Level> level;
  engine::Ref<engine::Object>
      originalLetter;                  // the letter button, hidden while the letter is placed
  engine::Ref<engine::Object> parent;  // the word row
  int index = 0;                       // the slot's position in its row on the board when placed
  engine::Ref<engine::Object> emptyInLetters;  // the placeholder in the letters parent

  // Looks up the sound player (warning "SoundPlayer not found in scene!" when
  // absent), stores the fields and binds this object's button: OnClick first,
  // then PlayLetterSound.
  void Init(Level& owner, engine::Object& letterButton, engine::Object& row, int slotPosition,
            engine::Object* placeholder);
  // Returns the letter through the level's OnFillClicked.
  void OnClick();
  void PlayLetterSound();
  void RemapReferences(const engine::InstantiateMap& map) override;
};

}  // namespace vajeh
