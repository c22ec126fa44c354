// The win panel of the real pack as it opens: the coin line on the crediting
// win only, the title, the picture, and the last level's words.
#include "puzzle/win_celebration.h"

#include <gtest/gtest.h>

#include <string>

#include "coins/coin_manager.h"
#include "core/text.h"
#include "engine/appearance.h"
#include "engine/ui.h"
#include "support/game_fixture.h"

namespace {

class WinCelebrationTest : public GameTest {
 protected:
  // Opens level `scene` and types its answer's letters, as a player with a
  // keyboard would.
  void Win(const std::string& scene, const std::string& answer) {
    game.world().LoadSceneNow(scene);
    game.RunFor(0.2f);
    for (const std::string& letter : vajeh::SplitLetters(answer)) {
      if (letter == " ") continue;
      game.world().QueueText(letter);
      game.RunFor(0.05f);
    }
    ASSERT_TRUE(Named("WinPanel").activeSelf()) << scene;
  }
  static std::string TextOf(engine::Object& object) {
    return object.GetComponentInChildren<engine::Label>(true)->text;
  }
  engine::Label& Balance() { return *vajeh::CoinManager::Instance()->coinText(); }
  const engine::Appearance* BalanceLook() {
    return Balance().object().GetComponent<engine::Appearance>();
  }
};

TEST_F(WinCelebrationTest, TheCreditingWinCountsTenCoinsIntoTheBalanceAndAReplayShowsNone) {
  Win("1", "آب");
  engine::Object& line = Named("CoinLine");
  EXPECT_TRUE(line.activeSelf());
  EXPECT_EQ(TextOf(line), "+10 سکه");
  EXPECT_EQ(Balance().text, "510") << "credited at once";
  ASSERT_NE(BalanceLook(), nullptr);
  EXPECT_TRUE(BalanceLook()->showsText);
  EXPECT_EQ(BalanceLook()->shownText, "500") << "drawn as before until the coins land";
  game.RunFor(2.5f);
  EXPECT_FALSE(BalanceLook()->showsText) << "then drawn as it is";
  EXPECT_EQ(Balance().text, "510");

  Win("1", "آب");
  EXPECT_FALSE(Named("CoinLine").activeSelf()) << "a replay credits nothing";
  EXPECT_FALSE(BalanceLook()->showsText);
  EXPECT_EQ(Balance().text, "510");
}

TEST_F(WinCelebrationTest, TheTitleIsDrawnInPlaceOfTheAnswerBesideThePicture) {
  Win("19", "رنگین کمان");
  engine::Object& answer = Named("AnswerText");
  EXPECT_EQ(TextOf(answer), "رنگین کمان") << "the label keeps the answer";
  auto* look = answer.GetComponent<engine::Appearance>();
  ASSERT_NE(look, nullptr);
  EXPECT_TRUE(look->showsText);
  EXPECT_EQ(look->shownText, "رنگین\u200cکمان");
  EXPECT_FALSE(Named("Picture").GetComponent<engine::Picture>()->sprite.empty());
  EXPECT_EQ(Named("LevelScreen").FindChild("LevelPicture"), nullptr)
      << "the level screen no longer gives the answer away";
}

TEST_F(WinCelebrationTest, TheLastLevelThanksThePlayerAndItsNextButtonLeadsToTheLevelList) {
  Win("22", "شاهنامه فردوسی");
  EXPECT_TRUE(Named("LastLevelText").activeSelf());
  EXPECT_EQ(TextOf(Named("LastLevelText")), vajeh::WinCelebration::kLastLevelLine);
  EXPECT_EQ(TextOf(Named("NextButton")), vajeh::WinCelebration::kToLevelsCaption);
  EXPECT_FALSE(Named("LevelsButton").activeSelf());
  game.Tap(Named("NextButton"));
  game.RunFor(0.8f);
  EXPECT_EQ(game.world().activeSceneName(), "Levels");

  Win("21", "تخت جمشید");
  EXPECT_FALSE(Named("LastLevelText").activeSelf()) << "only on the last level";
  EXPECT_EQ(TextOf(Named("NextButton")), "مرحله‌ی بعد");
}

}  // namespace
