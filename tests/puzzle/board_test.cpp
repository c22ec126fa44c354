// The board reader: what the player sees, with objects on their way out left
// out, read from level screens written out in a line.
#include <gtest/gtest.h>

#include "core/text.h"
#include "engine/engine_fixture.h"
#include "engine/ui.h"
#include "puzzle/board.h"
#include "puzzle/level.h"

namespace vajeh {
namespace {

struct BoardCase {
  const char* what;
  // The letters parent's children, by " ": a letter is a shown button, "(x)"
  // a hidden one, "_" a placeholder, "-" a gap; a leading "~" removes it.
  const char* letters;
  // Word rows by "|", one position a letter: a placed letter, "_" an empty
  // slot; "~" before a position removes it, "!" at a row's start the row.
  const char* rows;
  const char* pool;     // PoolText
  const char* board;    // RowsText
  const char* spelled;  // Spelled
  int firstEmpty;       // answer position, -1 for none
};

void PrintTo(const BoardCase& c, std::ostream* out) { *out << c.what; }

class BoardTest : public EngineTest, public ::testing::WithParamInterface<BoardCase> {
 protected:
  engine::Object& Child(engine::Object& parent, const std::string& name, bool leaving) {
    engine::Object& child = world.Create(name, &parent);
    if (leaving) world.Remove(child);
    return child;
  }
  void Label(engine::Object& object, const std::string& text) {
    world.Create("Text", &object).AddComponent<engine::Label>().text = text;
  }
  void BuildLetters(engine::Object& letters, const std::string& spec) {
    for (size_t at = 0; at < spec.size();) {
      size_t end = std::min(spec.find(' ', at), spec.size());
      std::string token = spec.substr(at, end - at);
      at = end + 1;
      bool leaving = token.starts_with("~");
      if (leaving) token.erase(0, 1);
      if (token == "_" || token == "-") {
        Child(letters, token == "_" ? "LetterEmpty" : "EmptyLetter", leaving);
        continue;
      }
      bool hidden = token.starts_with("(");
      engine::Object& button = Child(letters, "LetterButton", leaving);
      button.AddComponent<engine::Button>();
      Label(button, hidden ? token.substr(1, token.size() - 2) : token);
      button.SetActive(!hidden);
    }
  }
  void BuildRows(engine::Object& answer, const std::string& spec) {
    engine::Object* row = nullptr;
    bool leaving = false;
    bool startOfRow = true;
    for (const std::string& c : SplitLetters(spec)) {
      if (startOfRow) row = &Child(answer, "Word", c == "!"), startOfRow = false;
      if (c == "!") continue;
      if (c == "|") {
        startOfRow = true;
        continue;
      }
      if (c == "~") {
        leaving = true;
        continue;
      }
      engine::Object& position = Child(*row, c == "_" ? "LetterEmpty" : "LetterFill", leaving);
      leaving = false;
      if (c == "_") continue;
      position.tag = kLetterFillTag;
      Label(position, c);
    }
  }
};

TEST_P(BoardTest, ReadsWhatThePlayerSees) {
  const BoardCase& c = GetParam();
  engine::Object& letters = world.Create("Letters");
  engine::Object& answer = world.Create("Answer");
  BuildLetters(letters, c.letters);
  BuildRows(answer, c.rows);

  const Board board = Board::Read(&letters, &answer);
  EXPECT_EQ(board.PoolText(), c.pool);
  EXPECT_EQ(board.RowsText(), c.board);
  EXPECT_EQ(board.Spelled(), c.spelled);
  const Board::Cell* empty = board.FirstEmpty();
  EXPECT_EQ(empty ? empty - board.cells.data() : -1, c.firstEmpty);

  // At the end of the frame the screen is what the board said it would be.
  Frame();
  EXPECT_EQ(Board::Read(&letters, &answer).RowsText(), c.board);
  EXPECT_EQ(letters.childCount(), static_cast<int>(board.pool.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BoardTest,
    ::testing::Values(
        BoardCase{"PlaceholdersAndHiddenButtons", "س _ (ل) ا", "سل_", "س _ (ل) ا", "سل_", "سل", 2},
        BoardCase{"Gaps", "- ب -", "__", "- ب -", "__", "", 0},
        BoardCase{"LeavingObjectsAreLeftOut", "~ب _ ~_ ل", "~آ_ب", "_ ل", "_ب", "ب", 0},
        BoardCase{"ALetterOnItsWayBackLeavesItsSlotEmpty", "(آ) ب", "_~آب", "(آ) ب", "_ب", "ب", 0},
        BoardCase{"TwoRows", "س", "سلام|د___", "س", "سلام|د___", "سلام د", 5},
        BoardCase{"AnEmptyRowSpellsNothing", "", "آب||ب", "", "آب||ب", "آب ب", -1},
        BoardCase{"ALeavingRowIsLeftOut", "", "!سل|دی", "", "دی", "دی", -1}),
    [](const ::testing::TestParamInfo<BoardCase>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace vajeh
