#pragma once
// The letter picker: a panel showing a 0.9-scale copy of the answer rows in
// which every open position (empty, or holding a letter the player placed)
// can be tapped to buy its letter. Revealed letters show but do not react.
//
// Every time the panel is shown it drops its previous copy and copies the
// answer parent afresh (objects whose removal is pending are left out of the
// copy). The copy's pictures, taken in tree order with hidden ones, stand one
// to one for the answer positions, so picture index i is answer position i.
// A tap reveals through the scene's Hint and hides the panel.
#include "core/services/sound_player.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ref.h"

namespace vajeh {

class LetterSelect : public engine::Cloneable<LetterSelect, engine::Behaviour> {
 public:
  engine::Ref<SoundPlayer> soundPlayer;
  engine::Ref<engine::Object> answer;
  engine::Ref<engine::Object> letterEmptyTemplate;
  engine::Ref<engine::Object> spawnedAnswer;
  engine::Color letterColor{1, 1, 1, 1};

  // Builds the copy; logs the error "Answer object is not assigned!" and shows
  // nothing when `answer` is missing.
  void OnEnable() override;
  void RemapReferences(const engine::InstantiateMap& map) override;

  // Removes at once every child of the panel whose name contains the answer
  // parent's name.
  void ClearPreviousAnswers();
  // Turns the copies of player-placed letters into tappable empty slots.
  void ClearAllFilledLetters();
  // The picture index of an object of the copy (0 when none matches).
  int GetLetterIndexFromTransform(const engine::Object& letterTransform) const;
  void OnLetterClick(int index);
  void PlayLetterSound();

 private:
  void BindTap(engine::Object& target, int index);
};

}  // namespace vajeh
