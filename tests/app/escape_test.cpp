// Escape (a phone's back button) closes what is on top, one thing a press.
#include <gtest/gtest.h>

#include "core/pref_keys.h"
#include "core/services/alerts.h"
#include "engine/preferences.h"
#include "engine/ui.h"
#include "support/game_fixture.h"

namespace {

class EscapeTest : public GameTest {
 protected:
  // The key is only queued; the single Step lets the world handle it, so one call is one press and
  // a test can check the result right after.
  void Escape() {
    game.world().QueueKey(engine::Key::Escape);
    game.Step();
  }
};

}  // namespace

TEST_F(EscapeTest, ClosesTheDialogFirstThenThePanelUnderIt) {
  game.world().LoadSceneNow("1");
  game.RunFor(0.1f);
  game.Tap(Named("HintButton"));
  ASSERT_TRUE(Named("HintPanel").activeSelf());
  // The alert opens over the hint panel, so two things can now be closed. The first press must
  // take the alert alone, the second the panel.
  vajeh::ShowNativeAlert(game.world(), "", "پیام");
  ASSERT_EQ(game.alerts().Shown().size(), 1u);
  Escape();
  EXPECT_TRUE(game.alerts().Shown().empty());
  EXPECT_TRUE(Named("HintPanel").activeSelf());
  Escape();
  EXPECT_FALSE(Named("HintPanel").activeSelf());
  Escape();  // nothing left to close: the level stays as it is
  EXPECT_EQ(game.world().activeSceneName(), "1");
}

TEST_F(EscapeTest, ClosingTheChannelPanelThatWayClosesItForGood) {
  game.world().LoadSceneNow("Menu");
  game.RunFor(0.1f);
  ASSERT_TRUE(Named("ChannelPanel").activeSelf());
  Escape();
  EXPECT_FALSE(Named("ChannelPanel").activeSelf());
  // The stored 1 shows that Escape does what closing the panel for good does, and does not merely
  // hide it.
  EXPECT_EQ(game.prefs().GetInt(std::string(vajeh::kChannelPanelShown)), 1);
}

TEST_F(EscapeTest, TypedLettersDoNotReachThroughAnOpenPanel) {
  game.world().LoadSceneNow("1");
  game.RunFor(0.1f);
  game.Tap(Named("HintButton"));
  game.world().QueueText("آ");
  game.Step();
  // The second frame catches a letter that would be placed one frame late.
  game.Step();
  int placed = 0;
  engine::Object& answer = Named("Answer");
  // Comparing a tag gives 0 or 1, so the sum counts the LetterFill objects over all rows of the
  // answer.
  for (int r = 0; r < answer.childCount(); ++r)
    for (int i = 0; i < answer.child(r).childCount(); ++i)
      placed += answer.child(r).child(i).tag == "LetterFill";
  EXPECT_EQ(placed, 0);
}

TEST_F(EscapeTest, WithNothingOpenTheWayBackIsTakenLevelThenLevelSelect) {
  game.world().LoadSceneNow("2");
  game.RunFor(0.1f);
  Escape();
  // Leaves time for the scene change to finish before the scene name is read.
  game.RunFor(0.7f);
  EXPECT_EQ(game.world().activeSceneName(), "Levels");
  Escape();
  game.RunFor(0.7f);
  EXPECT_EQ(game.world().activeSceneName(), "Menu");
}

TEST_F(EscapeTest, TheLevelsBackButtonLeavesWithoutAWin) {
  game.world().LoadSceneNow("2");
  game.RunFor(0.1f);
  game.Tap(Named("BackButton"));
  game.RunFor(0.7f);
  EXPECT_EQ(game.world().activeSceneName(), "Levels");
  // The test started on level 2 without winning anything, so the key would exist only if leaving
  // had been counted as progress.
  EXPECT_FALSE(game.prefs().HasKey("HighestUnlockedLevel"));
}

TEST_F(EscapeTest, TheBackButtonIsCoveredByTheWinPanel) {
  game.world().LoadSceneNow("1");
  game.RunFor(0.1f);
  engine::Object& back = Named("BackButton");
  EXPECT_NE(game.world().ButtonAt(back.WorldCenter()), nullptr);
  Named("WinPanel").SetActive(true);
  // Null or a button of the panel would both do here; what must not come back is the covered back
  // button.
  EXPECT_NE(game.world().ButtonAt(back.WorldCenter()), back.GetComponent<engine::Button>());
}
