#pragma once
// What the player sees on a level screen, read in one place: the letters
// parent's children in order (letter buttons shown or hidden, placeholders,
// gaps) and the word rows with what each answer position shows.
//
// The level removes objects at the end of the frame, and until then a
// removed object still stands among its siblings, with its tag, name and
// records. The board leaves every such object out: it is the screen as it
// will stand once the frame ends, whenever in the frame it is read. So a
// letter on its way back to its button is never counted, and a slot a tap
// has just filled is never found empty. This is the only place in the game
// that asks whether a removal is pending; everything else reads the board.
//
// A board is a value taken at one moment: read it again after a change.
// It prints as the rows' letters, "_" for an empty position, rows joined by
// "|" (RowsText: "سلام|د___").

#include <ostream>
#include <string>
#include <vector>

#include "engine/object.h"

namespace vajeh {

class Level;
class LetterFill;

struct Board {
  enum class TileKind {
    LetterButton,  // shown, or hidden while its letter is placed
    Placeholder,   // a copy of letterEmptyTemplate: where a used or revealed letter's button was
    Gap,           // "EmptyLetter": where remove-extra-letters took a button out
  };
  // One child of the letters parent; its index in `pool` is its pool position.
  struct Tile {
    engine::Object* object = nullptr;
    TileKind kind = TileKind::LetterButton;
    bool shown = false;  // its own active flag
    std::string letter;  // its first label's text, hidden labels included; empty without one
  };
  // One answer position; its index in `cells` is the answer position.
  struct Cell {
    engine::Object* object = nullptr;
    int row = 0;          // index into `rows`
    int column = 0;       // position within its row
    bool placed = false;  // tagged "LetterFill": placed by the player or revealed by a hint
    LetterFill* record = nullptr;  // set only on a letter the player placed
    std::string letter;            // what a placed letter shows; empty for an empty slot
  };

  std::vector<Tile> pool;
  std::vector<engine::Object*> rows;  // the word rows, first word first
  std::vector<Cell> cells;            // rows first, within a row children in order

  // Either parent may be absent; its part of the board is then empty.
  static Board Read(const engine::Object* letters, const engine::Object* answerParent);
  static Board Read(const Level& level);

  // The first answer position that holds no placed letter; null when every
  // position is taken.
  const Cell* FirstEmpty() const;
  // What the rows spell, as the win test compares it with the answer: each
  // row's placed letters in order, rows that spell nothing left out, joined
  // with one space.
  std::string Spelled() const;
  // The letter the player placed that stands at this object; null when the
  // object is not a placed letter on the board (a slot, a revealed letter,
  // one on its way out).
  LetterFill* PlacedRecord(const engine::Object& object) const;
  // Where a letter button stands in the pool with no letter placed: the
  // placeholders of letters still placed are not counted. The positions the
  // hints record are of this kind. -1 when the button is not in the pool.
  int PoolPosition(const engine::Object& letterButton) const;

  // "سلام|د___": each row's letters, "_" for an empty position.
  std::string RowsText() const;
  // The pool, one entry a position: "-" a gap, "_" a placeholder, "(x)" a
  // hidden letter button, else the button's letter; entries joined by " ".
  std::string PoolText() const;
};

std::ostream& operator<<(std::ostream& out, const Board& board);

// The child index of `row` in front of which an object must go to stand at
// `position` once this frame's removals are done; the end of the row when
// the row has fewer positions.
int ChildIndexOfPosition(const engine::Object& row, int position);

// A copy of the answer parent under `parent`, as the board reads it: objects
// on their way out are left out of the copy.
engine::Object& CopyAnswerAsSeen(const engine::Object& answerParent, engine::Object& parent);

}  // namespace vajeh
