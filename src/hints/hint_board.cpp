#include "hints/hint_board.h"

#include <string_view>

#include "core/text.h"
#include "engine/world.h"

namespace vajeh::hints {

std::vector<engine::Object*> LiveChildren(const engine::Object& parent) {
  std::vector<engine::Object*> live;
  live.reserve(static_cast<size_t>(parent.childCount()));
  for (int i = 0; i < parent.childCount(); ++i) {
    engine::Object& c = parent.child(i);
    if (!c.removalPending()) live.push_back(&c);
  }
  return live;
}

std::vector<std::string> NormalizedAnswer(const std::string& answer) {
  std::vector<std::string> letters;
  for (std::string& letter : SplitLetters(NormalizeChar(answer)))
    if (letter != " ") letters.push_back(std::move(letter));
  return letters;
}

AnswerReading ReadAnswer(const engine::Object& answerParent) {
  AnswerReading reading;
  for (engine::Object* row : LiveChildren(answerParent)) {
    for (engine::Object* position : LiveChildren(*row)) {
      std::string text;
      if (position->tag == "LetterFill")
        if (engine::Label* label = FirstLabelAnyState(*position)) text = NormalizeChar(label->text);
      reading.positions.push_back(position);
      reading.texts.push_back(std::move(text));
    }
  }
  return reading;
}

engine::Label* FirstLabelAnyState(const engine::Object& object) {
  return object.GetComponentInChildren<engine::Label>(true);
}

engine::Object& ReplaceWithCopy(const engine::Object& original, engine::Object& target) {
  engine::World& world = target.world();
  engine::Object& copy = world.Instantiate(original, *target.parent());
  copy.SetSiblingIndex(target.siblingIndex());
  // The copy takes the target's place on screen too: a replacement leaves the
  // child count as it was once the removal is done, so a row's layout may
  // never notice it and move the copy there itself.
  copy.rect.anchoredPosition = target.rect.anchoredPosition;
  copy.SetActive(true);
  world.Remove(target);
  return copy;
}

bool StartsWith(const std::string& name, const char* prefix) {
  return std::string_view(name).starts_with(prefix);
}

}  // namespace vajeh::hints
