/*
 * Turns the objects of a level screen into a plain list of pool tiles and answer cells, then
 * answers questions from that list alone. Both parents are read through one filter that skips
 * children with a pending removal, so pool positions, rows and columns count the staying children.
 * The queries walk those lists without touching the scene again. Tiles and cells hold bare
 * pointers, so a board must not be kept past the removal of the objects it lists.
 */
#include "puzzle/board.h"

#include <algorithm>
#include <string_view>

#include "engine/ui.h"
#include "engine/world.h"
#include "puzzle/letter_fill.h"
#include "puzzle/level.h"

namespace vajeh {
namespace {

// The children that will still be there once this frame's removals are done.
std::vector<engine::Object*> StayingChildren(const engine::Object& parent) {
  std::vector<engine::Object*> staying;
  staying.reserve(static_cast<size_t>(parent.childCount()));
  for (int i = 0; i < parent.childCount(); ++i)
    if (!parent.child(i).removalPending()) staying.push_back(&parent.child(i));
  return staying;
}

std::string FirstLabelText(const engine::Object& object) {
  auto* label = object.GetComponentInChildren<engine::Label>(true);
  return label ? label->text : std::string();
}

// A child with neither prefix counts as a letter button, whether or not it has a button component.
Board::TileKind KindOf(const engine::Object& child) {
  // Copies of a template carry its name at the front of theirs.
  std::string_view name = child.name;
  if (name.starts_with("EmptyLetter")) return Board::TileKind::Gap;
  if (name.starts_with("LetterEmpty")) return Board::TileKind::Placeholder;
  return Board::TileKind::LetterButton;
}

// Leaves out of `copy` the copies of what in `original` is on its way out.
void DropLeavingFromCopy(const engine::Object& original, engine::Object& copy) {
  // Runs from the last child to the first, because taking a child out shifts the indexes after it.
  // With child 1 of three leaving, child 2 is handled before the shift, and child 0 still has the
  // same index in both trees.
  for (int i = original.childCount() - 1; i >= 0; --i) {
    if (original.child(i).removalPending())
      copy.world().RemoveNow(copy.child(i));
    else
      DropLeavingFromCopy(original.child(i), copy.child(i));
  }
}

}  // namespace

Board Board::Read(const engine::Object* letters, const engine::Object* answerParent) {
  Board board;
  if (letters)
    for (engine::Object* child : StayingChildren(*letters))
      board.pool.push_back(
          Tile{child, KindOf(*child), child->activeSelf(), FirstLabelText(*child)});
  if (!answerParent) return board;
  for (engine::Object* row : StayingChildren(*answerParent)) {
    // Taken before the push, so it is the index this row is about to get.
    int r = static_cast<int>(board.rows.size());
    board.rows.push_back(row);
    int column = 0;
    for (engine::Object* child : StayingChildren(*row)) {
      Cell cell;
      cell.object = child;
      cell.row = r;
      cell.column = column++;
      cell.placed = child->tag == kLetterFillTag;
      if (cell.placed) {
        // A tagged letter without this component keeps a null record, which is how a revealed
        // letter differs from one the player placed.
        cell.record = child->GetComponent<LetterFill>();
        cell.letter = FirstLabelText(*child);
      }
      board.cells.push_back(std::move(cell));
    }
  }
  return board;
}

Board Board::Read(const Level& level) {
  return Read(level.GetLettersParent(), level.GetAnswerParent());
}

const Board::Cell* Board::FirstEmpty() const {
  auto it = std::find_if(cells.begin(), cells.end(), [](const Cell& c) { return !c.placed; });
  return it == cells.end() ? nullptr : &*it;
}

// Empty positions add nothing, so a row "a_b" spells "ab"; whether the rows are full has to be
// asked separately, through FirstEmpty. Gathering by row first keeps an empty row from leaving a
// double space: "ab", "", "c" give "ab c".
std::string Board::Spelled() const {
  std::vector<std::string> words(rows.size());
  for (const Cell& cell : cells)
    if (cell.placed) words[static_cast<size_t>(cell.row)] += cell.letter;
  std::string spelled;
  for (const std::string& word : words) {
    if (word.empty()) continue;
    if (!spelled.empty()) spelled += ' ';
    spelled += word;
  }
  return spelled;
}

LetterFill* Board::PlacedRecord(const engine::Object& object) const {
  for (const Cell& cell : cells)
    if (cell.object == &object) return cell.record;
  return nullptr;
}

// A placed letter leaves both its hidden button and its placeholder in the pool, so counting both
// would push later buttons along. For a pool of hidden A, A's placeholder and B, the position of B
// is 1, not 2. Gaps, and placeholders that no record on the board points to, still count.
int Board::PoolPosition(const engine::Object& letterButton) const {
  std::vector<const engine::Object*> placeholders;
  for (const Cell& cell : cells)
    if (cell.record && cell.record->emptyInLetters)
      placeholders.push_back(cell.record->emptyInLetters.get());
  int position = 0;
  for (const Tile& tile : pool) {
    if (tile.object == &letterButton) return position;
    if (std::find(placeholders.begin(), placeholders.end(), tile.object) == placeholders.end())
      ++position;
  }
  return -1;
}

std::string Board::RowsText() const {
  std::vector<std::string> texts(rows.size());
  for (const Cell& cell : cells)
    texts[static_cast<size_t>(cell.row)] += cell.placed ? cell.letter : "_";
  std::string text;
  // The bar depends on the row's index and not on the text so far, so a row without positions
  // still shows: "ab", "", "c_" give "ab||c_".
  for (size_t r = 0; r < texts.size(); ++r) text += (r ? "|" : "") + texts[r];
  return text;
}

std::string Board::PoolText() const {
  std::string text;
  for (const Tile& tile : pool) {
    if (!text.empty()) text += ' ';
    switch (tile.kind) {
      case TileKind::Gap:
        text += '-';
        break;
      case TileKind::Placeholder:
        text += '_';
        break;
      case TileKind::LetterButton:
        text += tile.shown ? tile.letter : "(" + tile.letter + ")";
    }
  }
  return text;
}

std::ostream& operator<<(std::ostream& out, const Board& board) {
  return out << '"' << board.RowsText() << "\" pool \"" << board.PoolText() << '"';
}

int ChildIndexOfPosition(const engine::Object& row, int position) {
  // `position` counts staying children while the result counts all of them. In a row of a leaving
  // letter, X and Y, position 1 is Y, whose child index is 2.
  std::vector<engine::Object*> staying = StayingChildren(row);
  if (position < 0 || position >= static_cast<int>(staying.size())) return row.childCount();
  return staying[static_cast<size_t>(position)]->siblingIndex();
}

engine::Object& CopyAnswerAsSeen(const engine::Object& answerParent, engine::Object& parent) {
  engine::Object& copy = parent.world().Instantiate(answerParent, parent);
  // Must follow the copying directly, while both trees still match child for child.
  DropLeavingFromCopy(answerParent, copy);
  return copy;
}

}  // namespace vajeh
