/*
 * Buys letter reveals on a loaded level and checks the results side by side: the answer slots, the
 * letter pool, the stored hint record and the coin balance. The hint is called directly, except in
 * the last test, which buys through the hint panel and the picker. Tests that relaunch load the
 * same level again over the same files, so what they read afterwards has been rebuilt from the
 * stored record. The coin sums start from 500, with 30 taken for each letter sold.
 */
#include "hints/hint_fixture.h"

namespace vajeh::testing {
namespace {

using ::testing::ElementsAre;

class RevealLetterTest : public HintSceneTest {};

TEST_F(RevealLetterTest, PositionsThreeThenOneAreStoredInBuyingOrderAndComeBackOnTheNextLaunch) {
  LoadLevel("5", "سلام", "سالملب");
  level().ShowHintPanel();
  // Index 3 is the mim, taken from pool position 3. Index 1 is a lam, which the pool holds at 2
  // and 4; the one at 2 is used.
  hint().RevealLetter(3);
  hint().RevealLetter(1);
  EXPECT_THAT(Answer(), ElementsAre("", "*ل", "", "*م"));
  EXPECT_THAT(Pool(), ElementsAre("س", "ا", "_", "_", "ل", "ب"))
      << "the first shown lam and the mim give way";
  EXPECT_EQ(Pref("_RevealedIndexes"), "3,1");
  EXPECT_EQ(PrefInt("_RevealedTotal"), 2);
  EXPECT_TRUE(log().Contains("revealedIndexes: [3]"));
  EXPECT_TRUE(log().Contains("revealedIndexes: [3, 1]"));
  EXPECT_EQ(coins(), 500 - 2 * 30);
  EXPECT_FALSE(level().hintPanel->activeSelf());

  // Position 1 is already revealed, so the call is refused before payment and the balance stays at
  // 500 - 60 = 440.
  hint().RevealLetter(1);
  EXPECT_THAT(Shown(), ElementsAre(Alert{"ℹ️ راهنمایی",
                                         "این حرف قبلاً نمایش داده شده یا پر است!"}));
  EXPECT_EQ(coins(), 440);

  Relaunch();
  LoadLevel("5", "سلام", "سالملب");
  EXPECT_THAT(Answer(), ElementsAre("", "*ل", "", "*م"));
  EXPECT_THAT(Pool(), ElementsAre("س", "ا", "_", "_", "ل", "ب"));
  EXPECT_EQ(coins(), 440);
}

TEST_F(RevealLetterTest, APositionHoldingAPlayersLetterGetsItsOwnLetterAndTheButtonComesBack) {
  LoadLevel("5", "سلام", "سالملب");
  // The beh from pool position 5 lands in slot 0, the first empty one, and so blocks the position
  // revealed next.
  Place(5);
  EXPECT_THAT(Answer(), ElementsAre("ب", "", "", ""));
  hint().RevealLetter(0);
  Frame();
  EXPECT_THAT(Answer(), ElementsAre("*س", "", "", ""));
  EXPECT_THAT(Pool(), ElementsAre("_", "ا", "ل", "م", "ل", "ب"));
}

TEST_F(RevealLetterTest, RevealingTheLastMissingLetterWinsAndTheRecordIsResetAfterwards) {
  LoadLevel("5", "سلام", "سالملب");
  PlaceLetter("س");
  PlaceLetter("ل");
  PlaceLetter("ا");
  // Opened so that the check of the picker flag at the end has something to see closed.
  hint().ShowLetterSelect();
  EXPECT_FALSE(level().isWin);
  hint().RevealLetter(3);
  EXPECT_TRUE(level().isWin);
  EXPECT_TRUE(log().Contains("WIN 🎉"));
  Frames(7);
  EXPECT_TRUE(log().Contains("Hints Reset for level: 5"));
  EXPECT_FALSE(HasPref("_RevealedIndexes"));
  EXPECT_FALSE(HasPref("_RevealedTotal"));
  // The seed is there although this test bought no removal, and the reset leaves it alone.
  EXPECT_TRUE(HasPref("_RemovalSeed"));
  // PrefInt gives -99 for a missing key, so 0 means the flag is still stored, but cleared.
  EXPECT_EQ(PrefInt("_LetterSelectOpen"), 0) << "the successful reveal closed the picker";
}

TEST_F(RevealLetterTest, TwoRevealsOfOneLetterTakeTwoButtonsAgainOnTheNextLaunch) {
  LoadLevel("5", "بابا", "ببااد");
  hint().RevealLetter(2);
  hint().RevealLetter(0);
  EXPECT_THAT(Answer(), ElementsAre("*ب", "", "*ب", ""));
  EXPECT_THAT(Pool(), ElementsAre("_", "_", "ا", "ا", "د"));

  // Rebuilding must use up a separate beh button for each stored index; matching by letter alone
  // could take pool position 0 twice.
  Relaunch();
  LoadLevel("5", "بابا", "ببااد");
  EXPECT_THAT(Answer(), ElementsAre("*ب", "", "*ب", ""));
  EXPECT_THAT(Pool(), ElementsAre("_", "_", "ا", "ا", "د"));
}

TEST_F(RevealLetterTest, AWinKeepsTheSeedAndAnOpenPickerFlagAndDeletesTheRest) {
  LoadLevel("5", "اب", "ابد");
  hint().RemoveExtraLetters();
  Frames(2);
  hint().RevealLetter(0);
  hint().ShowLetterSelect();
  Tap(*hint().letterSelect->FindChild("CloseButton"));  // closed, the flag left set
  int seed = PrefInt("_RemovalSeed");
  // Slot 0 holds the revealed alef, so the beh goes to slot 1 and completes the answer.
  PlaceLetter("ب");
  ASSERT_TRUE(level().isWin);
  Frames(7);
  EXPECT_TRUE(log().Contains("Hints Reset for level: 5"));
  for (const char* gone :
       {"_RemovedTotal", "_RevealedTotal", "_RemovedIndexes", "_RevealedIndexes", "_All"})
    EXPECT_FALSE(HasPref(gone)) << gone;
  EXPECT_EQ(PrefInt("_RemovalSeed"), seed);
  EXPECT_EQ(PrefInt("_LetterSelectOpen"), 1);
}

TEST_F(RevealLetterTest, ArabicYehOnAButtonIsNotTakenForARevealedPersianYeh) {
  LoadLevel("5", "بی", "بیدر");
  hints::FirstLabelAnyState(*PoolObjects()[1])->text = "ي";
  hint().RevealLetter(1);
  EXPECT_THAT(Answer(), ElementsAre("", "*ی"));
  // All four buttons stay: the reveal compares the letters as written, and the Arabic yeh on the
  // button differs from the Persian one in the answer. The removal hint, by contrast, counts the
  // two as the same letter.
  EXPECT_THAT(Pool(), ElementsAre("ب", "ي", "د", "ر"));
}

TEST_F(RevealLetterTest, AnIndexWithoutAnAnswerPositionIsRefusedAndChangesNothing) {
  // The ligature lam-alef is one slot but two letters once normalised, so the
  // normalised answer is one letter longer than the rows.
  LoadLevel("5", "بﻻ", "بﻻد");
  ASSERT_EQ(Answer().size(), 2u);
  // Index 2 is the telling case: it lies inside the normalised answer of three letters but beyond
  // the two slots. -1 and 3 lie outside both.
  for (int index : {-1, 2, 3}) hint().RevealLetter(index);
  EXPECT_THAT(Shown(),
              ElementsAre(Alert{"خطا", "ایندکس نامعتبر است!"}, Alert{"خطا", "ایندکس نامعتبر است!"},
                          Alert{"خطا", "ایندکس نامعتبر است!"}));
  EXPECT_THAT(Answer(), ElementsAre("", ""));
  EXPECT_FALSE(HasPref("_RevealedIndexes"));
  EXPECT_EQ(coins(), 500);
}

TEST_F(RevealLetterTest, TooFewCoinsForAnyHintShowsTheAlertAndTheCoinPanel) {
  for (auto [which, message] :
       std::vector<std::pair<int, std::string>>{{0, "برای حذف حروف 80 سکه لازمه!"},
                                                {1, "برای نمایش حرف 30 سکه لازمه!"},
                                                {2, "برای نمایش همه 100 سکه لازمه!"}}) {
    SCOPED_TRACE(message);
    LoadLevel("5", "سلام", "سالملب");
    // Leaves 29 coins, one less than the cheapest hint costs; from 500 that means spending 471.
    CoinManager::Instance()->SpendCoins(coins() - 29);
    level().ShowHintPanel();
    if (which == 0) hint().RemoveExtraLetters();
    if (which == 1) hint().RevealLetter(0);
    if (which == 2) hint().RevealAllLetters();
    Frames(3);
    EXPECT_THAT(Shown(), ElementsAre(Alert{"سکه کافی نداری!", message}));
    EXPECT_FALSE(level().hintPanel->activeSelf());
    EXPECT_TRUE(hint().buyCoinPanel->activeSelf());
    EXPECT_EQ(coins(), 29);
    EXPECT_THAT(Answer(), ElementsAre("", "", "", ""));
    EXPECT_FALSE(HasPref("_RemovedIndexes"));
    // The alerts outlive the scene load, so this one is closed to let the next round find just its
    // own.
    alerts().CloseTop();
  }
}

// The picker offers no revealed position to a finger; the hint itself still
// refuses to sell a letter that is already shown.
TEST_F(RevealLetterTest, APositionFilledByRevealAllIsRefusedAndCostsNothing) {
  LoadLevel("5", "بي", "بيدر");  // filled, this answer does not win (Arabic yeh)
  hint().RevealAllLetters();
  Frames(2);
  hint().RevealLetter(0);
  EXPECT_THAT(Shown(), ElementsAre(Alert{"ℹ️ راهنمایی",
                                         "این حرف قبلاً نمایش داده شده یا پر است!"}));
  EXPECT_EQ(coins(), 400);
  EXPECT_EQ(Pref("_RevealedIndexes"), "");
}

// One qaf in the pool, placed by the player at position 1: revealing the qaf
// of position 0 moves it there instead of showing a second one.
TEST_F(RevealLetterTest, ALetterThePlayerPlacedElsewhereIsMovedNotCopied) {
  LoadLevel("11", "قطار", "طقاربد");
  PlaceLetter("ط");
  PlaceLetter("ق");
  ASSERT_THAT(Answer(), ElementsAre("ط", "ق", "", ""));
  TapHintItem("RevealItem");
  Frame();
  Tap(PickerButton(0).object());
  Frame();
  // The tah leaves slot 0 for its pool position, and the qaf moves from slot 1 to slot 0. Slot 1
  // is left empty, and the qaf's pool position 1 keeps a placeholder.
  EXPECT_THAT(Answer(), ElementsAre("*ق", "", "", ""));
  EXPECT_THAT(Pool(), ElementsAre("ط", "_", "ا", "ر", "ب", "د"));
  EXPECT_EQ(coins(), 470);

  Relaunch();
  LoadLevel("11", "قطار", "طقاربد");
  EXPECT_THAT(Answer(), ElementsAre("*ق", "", "", ""));
  EXPECT_THAT(Pool(), ElementsAre("ط", "_", "ا", "ر", "ب", "د"));
}

}  // namespace
}  // namespace vajeh::testing
