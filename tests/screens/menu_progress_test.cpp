// The menu's progress line and its continue button, over the real pack.
#include "screens/menu_progress.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/preferences.h"
#include "engine/ui.h"
#include "support/game_fixture.h"

namespace {

// Runs the whole game, so a test sets progress only through stored preferences and reads it back
// from labels and the active scene.
class MenuProgressTest : public GameTest {
 protected:
  // A highest of 0 writes no key but removes none either, so a value stored earlier in the same
  // test stays in force.
  void OpenMenuWithHighest(int highest) {
    engine::PreferenceStore& prefs = game.world().prefs();
    prefs.SetInt("ChannelPanelShown", 1);  // the one-time panel is behind us
    if (highest > 0) prefs.SetInt("HighestUnlockedLevel", highest);
    game.world().LoadSceneNow("Menu");
    game.RunFor(0.1f);
  }
  std::string Progress() { return Named("ProgressText").GetComponent<engine::Label>()->text; }
  int Count() { return static_cast<int>(game.pack().levels.size()); }
};

// With level 5 unlocked, 4 levels count as solved. The two scene checks, about 0.3 s and 0.8 s
// after the tap, lie on either side of the load.
TEST_F(MenuProgressTest, ContinueOpensTheHighestUnlockedLevelThroughTheTransition) {
  OpenMenuWithHighest(5);
  EXPECT_EQ(Progress(), "4 از " + std::to_string(Count()) + " مرحله حل شده");
  game.Tap(Named("ContinueButton"));
  game.RunFor(0.3f);
  EXPECT_EQ(game.world().activeSceneName(), "Menu") << "the curtain closes first";
  game.RunFor(0.5f);
  EXPECT_EQ(game.world().activeSceneName(), "5");
}

TEST_F(MenuProgressTest, ANewPlayerContinuesAtLevelOneAndAFinishedOneAtTheLevelList) {
  struct Case {
    int highest;  // 0: no key
    int solved;
    std::string opens;
  };
  // The case without a key has to come first, since both cases share one preference store. Count()
  // + 1 lies past the last level, so the button leads to the list.
  for (const Case& c : {Case{0, 0, "1"}, Case{Count() + 1, Count(), "Levels"}}) {
    SCOPED_TRACE(c.highest);
    OpenMenuWithHighest(c.highest);
    EXPECT_EQ(Progress(),
              std::to_string(c.solved) + " از " + std::to_string(Count()) + " مرحله حل شده");
    game.Tap(Named("ContinueButton"));
    game.RunFor(0.8f);
    EXPECT_EQ(game.world().activeSceneName(), c.opens);
  }
}

// A player who has not played yet is offered a start, not a continuation.
TEST_F(MenuProgressTest, TheContinueButtonSaysStartUntilSomethingWasPlayed) {
  auto caption = [&] {
    return Named("ContinueButton").child(0).GetComponent<engine::Label>()->text;
  };
  OpenMenuWithHighest(0);
  EXPECT_EQ(caption(), "شروع");
  game.Tap(Named("ContinueButton"));
  game.RunFor(0.8f);
  ASSERT_EQ(game.world().activeSceneName(), "1");  // level 1 opened: its letters are drawn
  // This call stores nothing, so the changed caption comes from level 1 having been opened.
  OpenMenuWithHighest(0);
  EXPECT_EQ(caption(), "ادامه");
  OpenMenuWithHighest(3);
  EXPECT_EQ(caption(), "ادامه");
}

TEST_F(MenuProgressTest, TheLevelScreenSaysWhichLevelItIs) {
  game.world().LoadSceneNow("7");
  game.RunFor(0.1f);
  EXPECT_EQ(Named("LevelHeader").GetComponent<engine::Label>()->text, "مرحله 7");
}

}  // namespace
