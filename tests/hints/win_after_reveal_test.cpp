// The win test after a bought letter, through a player's taps: the letter a
// reveal sends back is still standing in its row for the rest of that frame,
// and must not count.
#include "hints/hint_fixture.h"
#include "puzzle/answer_feedback.h"

namespace vajeh::testing {
namespace {

struct RevealCase {
  const char* what;
  const char* answer;
  const char* pool;
  // A letter: tap its first shown button; "?k": buy answer position k in the
  // letter picker; "<k": tap the placed letter at answer position k.
  std::vector<std::string> taps;
  const char* board;  // the rows at the end, as Board::RowsText prints them
  bool wins;
};

void PrintTo(const RevealCase& c, std::ostream* out) { *out << c.what; }

class WinAfterRevealTest : public HintSceneTest, public ::testing::WithParamInterface<RevealCase> {
 protected:
  void Play(const std::string& tap) {
    if (tap[0] == '?') {
      TapHintItem("RevealItem");
      Tap(PickerButton(std::stoi(tap.substr(1))).object());
    } else if (tap[0] == '<') {
      Tap(*Board::Read(level()).cells.at(std::stoul(tap.substr(1))).object);
    } else {
      PlaceLetter(tap);
    }
    Frame();
  }
};

TEST_P(WinAfterRevealTest, OnlyTheBoardThePlayerSeesCounts) {
  const RevealCase& c = GetParam();
  LoadLevel("1", c.answer, c.pool);
  int reveals = 0;
  int wrongBefore = 0;
  for (const std::string& tap : c.taps) {
    if (tap[0] == '?') ++reveals, wrongBefore = static_cast<int>(log().Lines().size());
    Play(tap);
  }
  Frames(10);

  EXPECT_EQ(Board::Read(level()).RowsText(), c.board);
  EXPECT_EQ(log().Count("WIN 🎉"), c.wins ? 1 : 0);
  EXPECT_EQ(level().winPanel->activeSelf(), c.wins);
  EXPECT_EQ(world().prefs().GetInt(std::string(kHighestUnlockedLevel), 0), c.wins ? 2 : 0);
  EXPECT_EQ(coins(), 500 - 30 * reveals + (c.wins ? 10 : 0));
  if (c.wins) {
    // A correct board is never called wrong: no shake, no buzz.
    const std::vector<engine::LogLine>& lines = log().Lines();
    for (size_t i = static_cast<size_t>(wrongBefore); i < lines.size(); ++i)
      EXPECT_FALSE(lines[i].text.starts_with(WrongAnswerLogLine(""))) << lines[i].text;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WinAfterRevealTest,
    ::testing::Values(
        RevealCase{
            "WrongLetterAtTheRevealedPosition", "آب", "آبادکس", {"آ", "ا", "?1"}, "آب", true},
        RevealCase{"WrongLetterAtTheRevealedPositionOfFour",
                   "سلام",
                   "سلامبدکن",
                   {"س", "ب", "ا", "م", "?1"},
                   "سلام",
                   true},
        RevealCase{"SkippedLetter", "آب", "آبادکس", {"ب", "?0"}, "آ_", false},
        RevealCase{"SkippedLetterOfFour", "سلام", "سلامبدکن", {"س", "ا", "م", "?1"}, "سلم_", false},
        RevealCase{"EmptyLastSlot", "آب", "آبادکس", {"ا", "?0"}, "آ_", false},
        RevealCase{"EmptyLastSlotOfFour", "سلام", "سلامبدکن", {"س", "ل", "ب", "?2"}, "سلا_", false},
        // The win came with the reveal; the win panel covers the rows after it.
        RevealCase{"RevealThenTakeBack", "آب", "آبادکس", {"آ", "ا", "?1", "<0"}, "آب", true},
        RevealCase{"RevealThenTakeBackOfFour",
                   "سلام",
                   "سلامبدکن",
                   {"س", "ا", "م", "?1", "<0"},
                   "_لم_",
                   false}),
    [](const ::testing::TestParamInfo<RevealCase>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace vajeh::testing
