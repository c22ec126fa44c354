#include <algorithm>
#include <set>

#include "hints/hint_fixture.h"

namespace vajeh::testing {
namespace {

using ::testing::ElementsAre;

class RemoveExtraLettersTest : public HintSceneTest {};

TEST_F(RemoveExtraLettersTest, SalamLosesItsSecondLamAndBehOnceAndASecondPurchaseIsRefused) {
  LoadLevel("5", "سلام", "سالملب");
  EXPECT_THAT(hint().GetRemovableIndexes(), ElementsAre(2, 5));
  std::vector<engine::Vec2> places;
  for (engine::Object* child : PoolObjects()) places.push_back(child->WorldCenter());
  Place(5);  // a letter in the answer goes back before the removal
  EXPECT_THAT(Answer(), ElementsAre("ب", "", "", ""));

  hint().RemoveExtraLetters();
  EXPECT_EQ(coins(), 500) << "paid only when the removal is done";
  Frames(4);  // the layout follows a frame after the placeholder goes
  std::vector<engine::Object*> children = PoolObjects();
  ASSERT_EQ(children.size(), places.size());
  for (size_t i = 0; i < children.size(); ++i)
    EXPECT_EQ(children[i]->WorldCenter(), places[i]) << "keeps its place: " << i;
  EXPECT_THAT(Pool(), ElementsAre("س", "ا", "-", "م", "ل", "-"));
  EXPECT_THAT(Answer(), ElementsAre("", "", "", ""));
  EXPECT_EQ(Pref("_RemovedIndexes"), "2,5");
  EXPECT_EQ(PrefInt("_RemovedTotal"), 2);
  EXPECT_GE(PrefInt("_RemovalSeed"), 0);
  EXPECT_LE(PrefInt("_RemovalSeed"), 9999);
  EXPECT_EQ(coins(), 420);
  engine::Object& gap = *PoolObjects()[2];
  EXPECT_EQ(gap.size(), PoolObjects()[1]->size());
  EXPECT_TRUE(gap.components().empty());

  hint().RemoveExtraLetters();
  Frames(3);
  EXPECT_THAT(Shown(), ElementsAre(Alert{"ℹ️ راهنمایی", "حرف اضافی وجود نداره!"}));
  EXPECT_EQ(coins(), 420);
  EXPECT_EQ(Pref("_RemovedIndexes"), "2,5");

  Relaunch();
  LoadLevel("5", "سلام", "سالملب");
  EXPECT_THAT(Pool(), ElementsAre("س", "ا", "-", "م", "ل", "-"));
  EXPECT_EQ(coins(), 420);
}

TEST_F(RemoveExtraLettersTest, ASecondTapWhileTheFirstRemovalIsUnderWayIsRefused) {
  LoadLevel("5", "سلام", "سالملب");
  TapHintItem("RemoveItem");
  Frame();
  // Two frames after the first tap the removal is not done and the panel is
  // still open.
  Tap(*hint().hintPanel->FindChild("RemoveItem"));
  Frames(4);
  EXPECT_THAT(Pool(), ElementsAre("س", "ا", "-", "م", "ل", "-"));
  EXPECT_EQ(coins(), 420) << "one removal, paid once";
  EXPECT_TRUE(Shown().empty());
}

// With 150 coins both hints pass their check at the tap; the removal, paid
// when it is done, would then find 50 coins and be given away.
TEST_F(RemoveExtraLettersTest, NoOtherHintIsSoldWhileARemovalIsUnderWay) {
  LoadLevel("5", "سلام", "سالملب");
  CoinManager::Instance()->SpendCoins(coins() - 150);
  TapHintItem("RemoveItem");
  Tap(*hint().hintPanel->FindChild("RevealAllItem"));
  Frames(4);
  EXPECT_THAT(Pool(), ElementsAre("س", "ا", "-", "م", "ل", "-"));
  EXPECT_EQ(coins(), 70);
  EXPECT_FALSE(hint().hasRevealedAll);
  EXPECT_THAT(Answer(), ElementsAre("", "", "", ""));
}

TEST_F(RemoveExtraLettersTest, ARemovalThatFindsNothingLeftWhenDueCostsNothing) {
  LoadLevel("5", "سلام", "سالملب");
  TapHintItem("RemoveItem");
  // The extra buttons leave play before the 0.02 s are over.
  for (int p : {2, 5}) PoolObjects()[p]->SetActive(false);
  Frames(3);
  EXPECT_THAT(Shown(), ElementsAre(Alert{"ℹ️ راهنمایی", "حرف اضافی وجود نداره!"}));
  EXPECT_EQ(coins(), 500);
  EXPECT_FALSE(HasPref("_RemovedIndexes"));
}

TEST_F(RemoveExtraLettersTest, ArabicYehOnAButtonCountsAsThePersianYehOfTheAnswer) {
  LoadLevel("5", "بی", "بیدر");
  hints::FirstLabelAnyState(*PoolObjects()[1])->text = "ي";
  EXPECT_THAT(hint().GetRemovableIndexes(), ElementsAre(2, 3));
}

TEST_F(RemoveExtraLettersTest, ExtraLettersOnlyPlacedInTheAnswerAreNotFoundAtTheTap) {
  LoadLevel("5", "اب", "ابد");
  Place(2);
  hint().RemoveExtraLetters();
  Frames(3);
  EXPECT_THAT(Shown(), ElementsAre(Alert{"ℹ️ راهنمایی", "حرف اضافی وجود نداره!"}));
  EXPECT_EQ(coins(), 500);
  EXPECT_FALSE(HasPref("_RemovedIndexes"));
}

TEST_F(RemoveExtraLettersTest, SeededOrderIsPinned) {
  // std::mt19937's sequence is fixed by the C++ standard (this order was
  // checked against an independent MT19937), so it is the same with every
  // compiler and library; a change here reshuffles which letters every
  // player's levels lose first.
  EXPECT_THAT(Hint::SeededOrder({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 1234),
              ElementsAre(0, 4, 1, 5, 2, 7, 8, 6, 3, 9));
  EXPECT_TRUE(Hint::SeededOrder({}, 5).empty());
}

// 2 answer letters and 36 extra ones: more than one purchase removes.
constexpr const char* kLongPool = "ابپتثجچحخدذرزژسشصضطظعغفقکگلمنوهیپتثجچح";

std::set<int> Gaps(const std::vector<std::string>& pool) {
  std::set<int> gaps;
  for (size_t i = 0; i < pool.size(); ++i)
    if (pool[i] == "-") gaps.insert(static_cast<int>(i));
  return gaps;
}

TEST_F(RemoveExtraLettersTest,
       ManyExtraLettersGoInTheSeededOrderOverTwoPurchasesAndAgainOnAReplay) {
  world().prefs().SetInt(HintKey(kHintLevelPrefix, "5", kHintRemovalSeed), 1234);
  LoadLevel("5", "اب", kLongPool);
  std::vector<int> removable = hint().GetRemovableIndexes();
  ASSERT_EQ(removable.size(), 36u);
  std::vector<int> order = Hint::SeededOrder(removable, 1234);
  std::set<int> first(order.begin(), order.begin() + 30);

  hint().RemoveExtraLetters();
  Frames(2);
  EXPECT_EQ(Gaps(Pool()), first);
  EXPECT_EQ(PrefInt("_RemovedTotal"), 30);
  EXPECT_EQ(PrefInt("_RemovalSeed"), 1234);

  hint().RemoveExtraLetters();
  Frames(2);
  std::set<int> all(removable.begin(), removable.end());
  EXPECT_EQ(Gaps(Pool()), all);
  EXPECT_EQ(PrefInt("_RemovedTotal"), 36);
  EXPECT_EQ(coins(), 500 - 2 * 80);

  PlaceLetter("ا");
  PlaceLetter("ب");
  EXPECT_TRUE(level().isWin);
  Frames(7);
  EXPECT_FALSE(HasPref("_RemovedIndexes"));
  EXPECT_EQ(PrefInt("_RemovalSeed"), 1234);

  Relaunch();
  LoadLevel("5", "اب", kLongPool);
  EXPECT_TRUE(Gaps(Pool()).empty());
  int balance = coins();
  hint().RemoveExtraLetters();
  Frames(2);
  EXPECT_EQ(Gaps(Pool()), first) << "a replay loses the same letters first";
  EXPECT_EQ(coins(), balance) << "free on a level won before";
}

TEST_F(RemoveExtraLettersTest, DamagedRecordKeepsItsReadablePositionsWithAWarning) {
  world().prefs().SetString(HintKey(kHintLevelPrefix, "5", kHintRemovedIndexes), "2,x,,5");
  world().prefs().SetInt(HintKey(kHintLevelPrefix, "5", kHintRemovedTotal), 2);
  LoadLevel("5", "سلام", "سالملب");
  EXPECT_THAT(Pool(), ElementsAre("س", "ا", "-", "م", "ل", "-"));
  bool warned =
      std::any_of(log().Lines().begin(), log().Lines().end(), [](const engine::LogLine& l) {
        return l.level == engine::LogLevel::Warning && l.text.find("\"x\"") != std::string::npos;
      });
  EXPECT_TRUE(warned);
}

}  // namespace
}  // namespace vajeh::testing

namespace vajeh::testing {
namespace {

using ::testing::ElementsAre;

TEST_F(RemoveExtraLettersTest, ReturningALetterBehindAnotherPlaceholderKeepsTheRemovalRecord) {
  LoadLevel("5", "سلام", "سالملب");
  hint().RemoveExtraLetters();
  Frames(2);
  ASSERT_THAT(Pool(), ElementsAre("س", "ا", "-", "م", "ل", "-"));
  Place(3);  // م: its placeholder puts the lam behind it one position on
  Place(5);  // ل, at position 5 while م is placed
  ASSERT_THAT(Answer(), ElementsAre("م", "ل", "", ""));
  Tap(*hints::ReadAnswer(Board::Read(level())).positions[1]);
  Frames(2);
  EXPECT_EQ(Pref("_RemovedIndexes"), "2,5")
      << "the lam's button was never at the removed position 5";
  EXPECT_EQ(PrefInt("_RemovedTotal"), 2);

  Relaunch();
  LoadLevel("5", "سلام", "سالملب");
  EXPECT_THAT(Pool(), ElementsAre("س", "ا", "-", "م", "ل", "-"));
}

}  // namespace
}  // namespace vajeh::testing
