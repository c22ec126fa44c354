/*
 * Lets a placed letter go back. Level::OnLetterClicked adds this record to the new letter and
 * calls Init; a tap, Backspace or Level::ClearAllFilledLetters then reaches OnClick, which hands
 * the stored origin to Level::OnFillClicked, where the return is carried out.
 */
#include "puzzle/letter_fill.h"

#include "engine/ui.h"
#include "engine/world.h"
#include "puzzle/level.h"

namespace vajeh {

void LetterFill::Init(Level& owner, engine::Object& letterButton, engine::Object& row,
                      int slotPosition, engine::Object* placeholder) {
  soundPlayer = FindSoundPlayer(world());
  level = &owner;
  originalLetter = &letterButton;
  parent = &row;
  index = slotPosition;
  emptyInLetters = placeholder;
  if (auto* button = object().GetComponent<engine::Button>()) {
    // Earlier listeners are dropped first, so one tap returns the letter once.
    button->RemoveAllListeners();
    engine::Ref<LetterFill> self(this);
    button->AddListener([self] {
      if (self) self->OnClick();
    });
    button->AddListener([self] {
      if (self) self->PlayLetterSound();
    });
  }
}

void LetterFill::OnClick() {
  if (!level) return;
  level->OnFillClicked(object(), originalLetter.get(), parent.get(), index, emptyInLetters.get());
}

void LetterFill::PlayLetterSound() {
  if (soundPlayer) soundPlayer->PlayLetterClick();
}

void LetterFill::RemapReferences(const engine::InstantiateMap& map) {
  map.Remap(soundPlayer);
  map.Remap(level);
  map.Remap(originalLetter);
  map.Remap(parent);
  map.Remap(emptyInLetters);
}

}  // namespace vajeh
