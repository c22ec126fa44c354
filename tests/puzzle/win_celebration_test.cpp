// The win panel of the real pack as it opens: the coin line on the crediting
// win only, the title, the picture, and the last level's words.
#include "puzzle/win_celebration.h"

#include <gtest/gtest.h>

#include <string>

#include "coins/coin_manager.h"
#include "core/access_settings.h"
#include "core/text.h"
#include "engine/appearance.h"
#include "engine/ui.h"
#include "support/game_fixture.h"

namespace {

// Each test plays a pack level to its win by typing the answer, then looks up the panel's objects
// by name and checks them at once or after running the game on. One game lasts through a test, so
// coins earned by a first win are still there for the next, and winning the same level twice is a
// replay. Text is checked in two places: the label holds the real value, while the Appearance
// beside it may have something else drawn for a time.
class WinCelebrationTest : public GameTest {
 protected:
  // Opens level `number` of the pack and types its answer's letters, as a
  // player with a keyboard would.
  void Win(int number) {
    const std::string scene = std::to_string(number);
    // The letters come from the pack itself, so a changed answer needs no change here.
    const std::string& answer = Level(number).answer;
    game.world().LoadSceneNow(scene);
    game.RunFor(0.2f);
    for (const std::string& letter : vajeh::SplitLetters(answer)) {
      if (letter == " ") continue;
      game.world().QueueText(letter);
      game.RunFor(0.05f);
    }
    // A fatal assertion leaves only this helper: the calling test carries on even when the panel
    // never opened.
    ASSERT_TRUE(Named("WinPanel").activeSelf()) << scene;
  }
  const vajeh::LevelData& Level(int number) {
    // Level numbers start at 1 and the list at 0, so level 1 is entry 0. A number outside the pack
    // throws from at() instead of reading past the end.
    return game.pack().levels.at(static_cast<size_t>(number - 1));
  }
  // The first level of the pack with a title.
  int Titled() {
    for (const vajeh::LevelData& level : game.pack().levels)
      if (!level.title.empty()) return level.number;
    // The failure is recorded without stopping, and level 1 is returned so that the caller still
    // has a level that can be opened.
    ADD_FAILURE() << "no level with a title";
    return 1;
  }
  int Last() { return static_cast<int>(game.pack().levels.size()); }
  static std::string TextOf(engine::Object& object) {
    return object.GetComponentInChildren<engine::Label>(true)->text;
  }
  engine::Label& Balance() { return *vajeh::CoinManager::Instance()->coinText(); }
  const engine::Appearance* BalanceLook() {
    return Balance().object().GetComponent<engine::Appearance>();
  }
};

TEST_F(WinCelebrationTest, TheCreditingWinCountsTenCoinsIntoTheBalanceAndAReplayShowsNone) {
  Win(1);
  engine::Object& line = Named("CoinLine");
  EXPECT_TRUE(line.activeSelf());
  EXPECT_EQ(TextOf(line), "+10 سکه");
  EXPECT_EQ(Balance().text, "510") << "credited at once";
  ASSERT_NE(BalanceLook(), nullptr);
  EXPECT_TRUE(BalanceLook()->showsText);
  // The label already says 510 here; only the drawn text lags behind, so a balance read during the
  // flight is the true one.
  EXPECT_EQ(BalanceLook()->shownText, "500") << "drawn as before until the coins land";
  game.RunFor(2.5f);
  EXPECT_FALSE(BalanceLook()->showsText) << "then drawn as it is";
  EXPECT_EQ(Balance().text, "510");

  Win(1);
  EXPECT_FALSE(Named("CoinLine").activeSelf()) << "a replay credits nothing";
  EXPECT_FALSE(BalanceLook()->showsText);
  EXPECT_EQ(Balance().text, "510");
}

// The "+10" flies to the balance round the answer's title, not across it.
TEST_F(WinCelebrationTest, TheCoinLineFliesClearOfTheTitle) {
  Win(1);
  engine::Object& line = Named("CoinLine");
  engine::Object& title = Named("AnswerText");
  auto box = [](engine::Object& o, engine::Vec2 centre, float scale) {
    // Half the size on each side of the centre: a box 200 wide at scale 0.5 reaches 50 to the left
    // and 50 to the right.
    const engine::Vec2 half = o.rect.sizeDelta * (0.5f * scale);
    return std::pair{centre - half, centre + half};
  };
  // The title is measured once, at full size and where the layout puts it, so its own animation is
  // left out of the comparison.
  const auto [titleLow, titleHigh] = box(title, title.WorldCenter(), 1);
  bool flew = false;
  for (int frame = 0; frame < 150; ++frame) {
    game.RunFor(1.0f / 60);
    const auto* look = line.GetComponent<engine::Appearance>();
    // Frames in which the line rests at its own place or is invisible cannot cross the title and
    // are skipped.
    if (!look || look->originWeight == 0 || look->opacity == 0) continue;
    flew = true;
    // The weight moves the centre from the layout's place towards the origin: 0 leaves it there,
    // 0.5 puts it halfway and 1 on the origin, with the offset added on top.
    const engine::Vec2 centre = line.WorldCenter() + look->offset +
                                (look->origin - line.WorldCenter()) * look->originWeight;
    const auto [low, high] = box(line, centre, look->scale);
    // Boxes overlap only when they do so on both axes; edges that just touch do not count.
    const bool overlaps =
        low.x < titleHigh.x && high.x > titleLow.x && low.y < titleHigh.y && high.y > titleLow.y;
    EXPECT_FALSE(overlaps) << "frame " << frame << " at (" << centre.x << ", " << centre.y << ")";
  }
  // Without this the test would pass when every frame was skipped.
  EXPECT_TRUE(flew);
}

TEST_F(WinCelebrationTest, TheTitleIsDrawnInPlaceOfTheAnswerBesideThePicture) {
  const vajeh::LevelData& titled = Level(Titled());
  Win(titled.number);
  engine::Object& answer = Named("AnswerText");
  EXPECT_EQ(TextOf(answer), titled.answer) << "the label keeps the answer";
  auto* look = answer.GetComponent<engine::Appearance>();
  ASSERT_NE(look, nullptr);
  EXPECT_TRUE(look->showsText);
  EXPECT_EQ(look->shownText, titled.title);
  EXPECT_FALSE(Named("Picture").GetComponent<engine::Picture>()->sprite.empty());
  EXPECT_EQ(Named("LevelScreen").FindChild("LevelPicture"), nullptr)
      << "the level screen no longer gives the answer away";
}

TEST_F(WinCelebrationTest, TheLastLevelThanksThePlayerAndItsNextButtonLeadsToTheLevelList) {
  Win(Last());
  EXPECT_TRUE(Named("LastLevelText").activeSelf());
  EXPECT_EQ(TextOf(Named("LastLevelText")), vajeh::WinCelebration::kLastLevelLine);
  EXPECT_EQ(TextOf(Named("NextButton")), vajeh::WinCelebration::kToLevelsCaption);
  EXPECT_FALSE(Named("LevelsButton").activeSelf());
  game.Tap(Named("NextButton"));
  game.RunFor(0.8f);
  EXPECT_EQ(game.world().activeSceneName(), "Levels");

  Win(Last() - 1);
  EXPECT_FALSE(Named("LastLevelText").activeSelf()) << "only on the last level";
  EXPECT_EQ(TextOf(Named("NextButton")), "مرحله‌ی بعد");
}

TEST_F(WinCelebrationTest, ThePanelRisesUnderConfettiAndWithReduceMotionOnlyFadesIn) {
  for (bool reduce : {false, true}) {
    SCOPED_TRACE(reduce);
    vajeh::SetReduceMotion(game.world().prefs(), reduce);
    Win(1);
    const auto* card = Named("WinPanel").FindChild("Panel")->GetComponent<engine::Appearance>();
    ASSERT_NE(card, nullptr);
    EXPECT_LT(card->opacity, 1);
    // Both sides are truth values: with motion the card must start below its place, and with
    // motion reduced it must not.
    EXPECT_EQ(card->offset.y < 0, !reduce) << "rises from below, or stays in place";
    EXPECT_EQ(Named("Confetti").childCount() > 0, !reduce);
    game.RunFor(2.5f);
    EXPECT_EQ(card->offset.y, 0);
    EXPECT_EQ(card->opacity, 1);
    EXPECT_EQ(Named("Confetti").childCount(), 0) << "the pieces go";
  }
}

}  // namespace
