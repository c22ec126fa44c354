/*
 * Plays a level scene built without a coin wallet and tries the three paid hints in turn. Each
 * must leave the pool and the answer as they were.
 */
#include "hints/hint_fixture.h"

namespace vajeh::testing {
namespace {

using ::testing::ElementsAre;

class NoWalletTest : public HintSceneTest {};

TEST_F(NoWalletTest, EveryPaidHintIsRefusedWhenNoWalletCanPay) {
  LoadLevel("5", "سلام", "سالملب", /*withWallet=*/false);
  ASSERT_EQ(CoinManager::Instance(), nullptr);
  TapHintItem("RemoveItem");
  Frames(3);
  EXPECT_THAT(Pool(), ElementsAre("س", "ا", "ل", "م", "ل", "ب"));
  TapHintItem("RevealAllItem");
  Frames(3);
  EXPECT_THAT(Answer(), ElementsAre("", "", "", ""));
  EXPECT_FALSE(hint().hasRevealedAll);
  TapHintItem("RevealItem");
  Frame();
  ASSERT_TRUE(picker().spawnedAnswer);
  // The picker opens without a wallet; it is the choice of a letter that gets refused.
  Tap(PickerButton(0).object());
  Frames(3);
  EXPECT_THAT(Answer(), ElementsAre("", "", "", ""));
  EXPECT_EQ(Pref("_RevealedIndexes"), "");
  // One refusal is expected for each hint tried: remove, reveal all and reveal one.
  int refusals = 0;
  for (const auto& line : log().Lines())
    if (line.level == engine::LogLevel::Error &&
        line.text.find("راهنمایی پولی داده نشد") != std::string::npos)
      ++refusals;
  EXPECT_EQ(refusals, 3);
}

}  // namespace
}  // namespace vajeh::testing
