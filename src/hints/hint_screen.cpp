#include "hints/hint_screen.h"

#include <string_view>

#include "core/text.h"
#include "engine/world.h"

namespace vajeh::hints {

std::vector<std::string> NormalizedAnswer(const std::string& answer) {
  std::vector<std::string> letters;
  for (std::string& letter : SplitLetters(NormalizeChar(answer)))
    if (letter != " ") letters.push_back(std::move(letter));
  return letters;
}

AnswerReading ReadAnswer(const Board& board) {
  AnswerReading reading;
  for (const Board::Cell& cell : board.cells) {
    reading.positions.push_back(cell.object);
    reading.texts.push_back(NormalizeChar(cell.letter));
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
