/*
 * Buys the hint that fills the whole answer and checks the answer row, the letter pool, the stored
 * flag and the coins around it. A star before an answer letter marks one put there by a hint; an
 * underscore in the pool marks a button that is out. The purchase is settled at once, but its
 * letters arrive two frames later, so the tests step frames before they read the row.
 */
#include "hints/hint_fixture.h"

namespace vajeh::testing {
namespace {

using ::testing::ElementsAre;

class RevealAllTest : public HintSceneTest {};

TEST_F(RevealAllTest, PlayersLettersGoBackAndEveryOpenPositionIsFilledWhichWinsTheLevel) {
  LoadLevel("5", "سلام", "سالملب");
  hint().RevealLetter(2);
  PlaceLetter("ل");
  PlaceLetter("م");
  EXPECT_THAT(Answer(), ElementsAre("ل", "م", "*ا", ""));

  hint().RevealAllLetters();
  // Flag and payment are in place before a letter appears, so a second tap during the wait is
  // refused and not charged: 500 - 30 - 100 stays 370.
  EXPECT_EQ(PrefInt("_All"), 1);
  EXPECT_EQ(coins(), 500 - 30 - 100);
  hint().RevealAllLetters();
  EXPECT_THAT(Shown(),
              ElementsAre(Alert{"ℹ️ راهنمایی", "نمایش همه حروف قبلاً استفاده شده!"}));
  EXPECT_EQ(coins(), 370);
  Frame();
  EXPECT_THAT(Answer(), ElementsAre("", "", "*ا", "")) << "the letters arrive 0.02 s after the tap";
  EXPECT_THAT(Pool(), ElementsAre("س", "_", "ل", "م", "ل", "ب"))
      << "both returned, the revealed alef's button stays out";

  Frame();
  EXPECT_THAT(Answer(), ElementsAre("*س", "*ل", "*ا", "*م"));
  EXPECT_THAT(Pool(), ElementsAre("س", "_", "ل", "م", "ل", "ب")) << "reveal-all takes no buttons";
  EXPECT_TRUE(level().isWin);
  Frames(7);
  EXPECT_FALSE(HasPref("_All"));
  EXPECT_EQ(coins(), 370 + 10) << "the first win's coins";
}

TEST_F(RevealAllTest, AnAnswerWithArabicYehIsFilledAgainAtEveryStartUp) {
  LoadLevel("5", "بي", "بيدر");
  hint().RevealAllLetters();
  Frames(2);
  EXPECT_THAT(Answer(), ElementsAre("*ب", "*ی"));
  EXPECT_FALSE(level().isWin) << "the win test keeps Arabic and Persian yeh apart";

  Relaunch();
  LoadLevel("5", "بي", "بيدر");
  // Filled again from the stored flag, for no further coins.
  EXPECT_THAT(Answer(), ElementsAre("*ب", "*ی"));
  EXPECT_EQ(coins(), 400);
}

TEST_F(RevealAllTest, NoOpenPositionLeftIsRefusedAndCostsNothing) {
  LoadLevel("5", "بي", "بيدر");  // filled, this answer does not win (Arabic yeh)
  hint().RevealLetter(0);
  hint().RevealLetter(1);
  // Single reveals filled the row, so the refusal comes from the full row and not from the flag,
  // which stays 0.
  ASSERT_THAT(Answer(), ElementsAre("*ب", "*ی"));
  TapHintItem("RevealAllItem");
  Frames(2);
  EXPECT_THAT(
      Shown(),
      ElementsAre(
          Alert{"ℹ️ راهنمایی",
                "همه‌ی حروف جواب از قبل نمایش داده شده‌اند."}));
  EXPECT_EQ(coins(), 500 - 2 * 30);
  EXPECT_EQ(PrefInt("_All"), 0);
}

}  // namespace
}  // namespace vajeh::testing
