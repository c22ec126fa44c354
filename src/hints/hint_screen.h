#pragma once
// What the hints read from the board (puzzle/board.h) in their own terms,
// and how they change the level screen.
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/ui.h"
#include "puzzle/board.h"

namespace vajeh::hints {

// Character k of the result belongs at answer position k: the answer under
// NormalizeChar with every space taken out, one code point per entry.
std::vector<std::string> NormalizedAnswer(const std::string& answer);

// The answer positions of the board, rows first, and for each the text it
// shows under NormalizeChar (empty for an empty slot).
struct AnswerReading {
  std::vector<engine::Object*> positions;
  std::vector<std::string> texts;
};
AnswerReading ReadAnswer(const Board& board);

// The first label of the object or its descendants, hidden ones included.
engine::Label* FirstLabelAnyState(const engine::Object& object);

// Makes a shown copy of `original` under the parent of `target`, standing in
// the target's place (directly before it, at its anchored position), and
// removes the target at the end of the frame. The board's positions stay
// as they were.
engine::Object& ReplaceWithCopy(const engine::Object& original, engine::Object& target);

// Whether a name begins with a prefix (template copies keep their template's
// name at the front).
bool StartsWith(const std::string& name, const char* prefix);

}  // namespace vajeh::hints
