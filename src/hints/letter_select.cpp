#include "hints/letter_select.h"

#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "hints/hint.h"
#include "hints/hint_screen.h"
#include "puzzle/letter_fill.h"

namespace vajeh {

namespace {

// Pictures in tree order, hidden ones included. The copy is made of the
// board as it stands and its letters are taken out at once, so nothing in it
// is on its way out.
void CollectPictures(const engine::Object& object, std::vector<engine::Picture*>& out) {
  for (auto& component : object.components())
    if (auto* picture = dynamic_cast<engine::Picture*>(component.get())) out.push_back(picture);
  for (int i = 0; i < object.childCount(); ++i) CollectPictures(object.child(i), out);
}

float WorldRotation(const engine::Object* object) {
  float degrees = 0;
  for (; object; object = object->parent()) degrees += object->rect.rotationZ;
  return degrees;
}

}  // namespace

void LetterSelect::RemapReferences(const engine::InstantiateMap& map) {
  map.Remap(soundPlayer);
  map.Remap(answer);
  map.Remap(letterEmptyTemplate);
  map.Remap(spawnedAnswer);
}

void LetterSelect::OnEnable() {
  soundPlayer = FindSoundPlayer(world());
  if (!answer) {
    world().log().Error("Answer object is not assigned!");
    return;
  }
  ClearPreviousAnswers();
  engine::Object& copy = CopyAnswerAsSeen(*answer, object());
  copy.rect.rotationZ = WorldRotation(answer.get()) - WorldRotation(&object());
  copy.rect.localScale = {0.9f, 0.9f, 1};
  copy.SetWorldPosition(answer->WorldPosition());
  spawnedAnswer = &copy;

  std::vector<engine::Picture*> pictures;
  CollectPictures(copy, pictures);
  for (size_t i = 0; i < pictures.size(); ++i) {
    pictures[i]->color = letterColor;
    engine::Object& target = pictures[i]->object();
    if (!target.GetComponent<engine::Button>()) target.AddComponent<engine::Button>();
    if (!hints::StartsWith(target.name, "LetterFill")) BindTap(target, static_cast<int>(i));
  }
  ClearAllFilledLetters();
}

void LetterSelect::BindTap(engine::Object& target, int index) {
  // The button is used unchecked, so callers add one first.
  target.GetComponent<engine::Button>()->AddListener([this, index] { OnLetterClick(index); });
}

void LetterSelect::ClearPreviousAnswers() {
  if (!answer) return;
  const std::string answerName = answer->name;
  for (int i = object().childCount() - 1; i >= 0; --i) {
    engine::Object& child = object().child(i);
    if (child.name.find(answerName) != std::string::npos) world().RemoveNow(child);
  }
}

void LetterSelect::ClearAllFilledLetters() {
  if (!spawnedAnswer || !letterEmptyTemplate) return;
  std::vector<engine::Object*> placed;
  for (const Board::Cell& cell : Board::Read(nullptr, spawnedAnswer.get()).cells)
    if (cell.record) placed.push_back(cell.object);

  for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
    engine::Object& letter = **it;
    engine::Object& slot = world().Instantiate(*letterEmptyTemplate, *letter.parent());
    slot.rect.anchoredPosition = letter.rect.anchoredPosition;
    slot.rect.rotationZ = letter.rect.rotationZ;
    slot.rect.localScale = letter.rect.localScale;
    slot.SetSiblingIndex(letter.siblingIndex());
    slot.SetActive(true);
    if (auto* picture = slot.GetComponentInChildren<engine::Picture>(true)) {
      picture->color = letterColor;
      int index = GetLetterIndexFromTransform(slot);
      engine::Object& target = picture->object();
      if (auto* button = target.GetComponent<engine::Button>())
        button->RemoveAllListeners();
      else
        target.AddComponent<engine::Button>();
      BindTap(target, index);
    }
    // At once: the copy is the picker's own, so nothing in it is ever on its
    // way out and its picture indices are simply its tree order.
    world().RemoveNow(letter);
  }
}

int LetterSelect::GetLetterIndexFromTransform(const engine::Object& letterTransform) const {
  if (!spawnedAnswer) return 0;
  std::vector<engine::Picture*> pictures;
  CollectPictures(*spawnedAnswer, pictures);
  for (size_t i = 0; i < pictures.size(); ++i) {
    const engine::Object& holder = pictures[i]->object();
    // The picture may lie below the given object or above it; the first in tree order wins.
    if (letterTransform.IsAncestorOf(holder) || holder.IsAncestorOf(letterTransform))
      return static_cast<int>(i);
  }
  return 0;
}

void LetterSelect::OnLetterClick(int index) {
  PlayLetterSound();
  world().log().Info("Letter index clicked: " + std::to_string(index));
  // Without a Hint in the scene nothing is revealed, but the panel still closes.
  if (Hint* hint = world().FindComponent<Hint>()) hint->RevealLetter(index);
  object().SetActive(false);
}

void LetterSelect::PlayLetterSound() {
  if (soundPlayer) soundPlayer->PlayLetterClick();
}

}  // namespace vajeh
