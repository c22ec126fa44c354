/*
 * Uses hints on a level, relaunches with a different answer for it, and checks which hint
 * preferences survive once the stored pool no longer fits.
 */
#include "hints/hint_fixture.h"

namespace vajeh::testing {
namespace {

class RedrawnPoolTest : public HintSceneTest {};

TEST_F(RedrawnPoolTest, APoolDrawnAnewStartsWithAnEmptyHintRecordButKeepsSeedAndPickerFlag) {
  LoadLevel("5", "سلام", "سالملب");
  TapHintItem("RemoveItem");
  Frames(2);
  hint().RevealLetter(1);
  hint().ShowLetterSelect();
  int seed = PrefInt("_RemovalSeed");
  ASSERT_EQ(Pref("_RemovedIndexes"), "2,5");

  // A new pack: the stored pool cannot spell the new answer and is drawn anew.
  Relaunch();
  // LoadLevel keeps the pool already stored, which has no ک or ت for the new answer.
  LoadLevel("5", "کتاب", "سالملب");
  EXPECT_TRUE(log().Contains("Hints Reset for level: 5"));
  // The new letters are not fixed here, so the test just rules out gaps and placeholders.
  for (const std::string& button : Pool()) EXPECT_TRUE(button != "-" && button != "_") << button;
  EXPECT_THAT(Answer(), ::testing::ElementsAre("", "", "", ""));
  for (const char* gone :
       {"_RemovedTotal", "_RevealedTotal", "_RemovedIndexes", "_RevealedIndexes", "_All"})
    EXPECT_FALSE(HasPref(gone)) << gone;
  EXPECT_EQ(PrefInt("_RemovalSeed"), seed);
  EXPECT_EQ(PrefInt("_LetterSelectOpen"), 1);
}

}  // namespace
}  // namespace vajeh::testing
