// Escape (a phone's back button) closes what is on top, one thing a press.
#include <gtest/gtest.h>

#include "core/pref_keys.h"
#include "core/services/alerts.h"
#include "engine/preferences.h"
#include "engine/world.h"
#include "platform/headless/headless_game.h"
#include "support/temp_dir.h"

namespace {

// Noon, so the rating panel stays away and the menu shows only the channel panel.
constexpr engine::WallTime kNoonInTehran{1766478600LL * 1000000, 210};

class EscapeTest : public ::testing::Test {
 protected:
  EscapeTest() : game(vajeh::GameOptions{dir.path(), VAJEH_SOURCE_DIR "/content", 5, kNoonInTehran}) {}
  engine::Object& Named(const std::string& name) {
    for (engine::Object* root : game.world().Roots())
      if (engine::Object* found = Find(*root, name)) return *found;
    ADD_FAILURE() << "no " << name;
    return game.world().sceneRoot();
  }
  static engine::Object* Find(engine::Object& o, const std::string& name) {
    if (o.name == name) return &o;
    for (int i = 0; i < o.childCount(); ++i)
      if (engine::Object* found = Find(o.child(i), name)) return found;
    return nullptr;
  }
  void Escape() {
    game.world().QueueKey(engine::Key::Escape);
    game.Step();
  }
  TempDir dir;
  vajeh::HeadlessGame game;
};

}  // namespace

TEST_F(EscapeTest, ClosesTheDialogFirstThenThePanelUnderIt) {
  game.world().LoadSceneNow("1");
  game.RunFor(0.1f);
  game.Tap(Named("HintButton"));
  ASSERT_TRUE(Named("HintPanel").activeSelf());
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
  EXPECT_EQ(game.prefs().GetInt(std::string(vajeh::kChannelPanelShown)), 1);
}

TEST_F(EscapeTest, TypedLettersDoNotReachThroughAnOpenPanel) {
  game.world().LoadSceneNow("1");
  game.RunFor(0.1f);
  game.Tap(Named("HintButton"));
  game.world().QueueText("آ");
  game.Step();
  game.Step();
  int placed = 0;
  engine::Object& answer = Named("Answer");
  for (int r = 0; r < answer.childCount(); ++r)
    for (int i = 0; i < answer.child(r).childCount(); ++i) placed += answer.child(r).child(i).tag == "LetterFill";
  EXPECT_EQ(placed, 0);
}

TEST_F(EscapeTest, WithNothingOpenTheWayBackIsTakenLevelThenLevelSelect) {
  game.world().LoadSceneNow("2");
  game.RunFor(0.1f);
  Escape();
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
  EXPECT_FALSE(game.prefs().HasKey("HighestUnlockedLevel"));
}
