#pragma once
// How the hints read and change the level screen. The level removes objects at
// the end of the frame, so a removed object still sits among its siblings for
// a while; every reading here looks past such objects, which makes positions
// those of the screen as it will stand once the frame ends.
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/ui.h"

namespace vajeh::hints {

// The children of `parent` in order, without those whose removal is pending.
std::vector<engine::Object*> LiveChildren(const engine::Object& parent);

// Character k of the result belongs at answer position k: the answer under
// NormalizeChar with every space taken out, one code point per entry.
std::vector<std::string> NormalizedAnswer(const std::string& answer);

// The answer positions: every live child of every live word row, rows first,
// and for each the text it shows (NormalizeChar of the first label of a child
// tagged "LetterFill", hidden labels included; empty for anything else).
struct AnswerReading {
  std::vector<engine::Object*> positions;
  std::vector<std::string> texts;
};
AnswerReading ReadAnswer(const engine::Object& answerParent);

// The first label of the object or its descendants, hidden ones included.
engine::Label* FirstLabelAnyState(const engine::Object& object);

// Makes a shown copy of `original` under the parent of `target`, standing in
// the target's place (directly before it, at its anchored position), and
// removes the target at the end of the frame. The number of live children
// stays the same.
engine::Object& ReplaceWithCopy(const engine::Object& original, engine::Object& target);

// Whether a name begins with a prefix (template copies keep their template's
// name at the front).
bool StartsWith(const std::string& name, const char* prefix);

}  // namespace vajeh::hints
