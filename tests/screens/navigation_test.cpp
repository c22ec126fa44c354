/*
 * Checks how the menu and the win panel move the player between scenes, with and without a
 * curtain, on small scenes built by the fixture. A test registers its scenes, opens one, calls a
 * controller method directly and then steps frames until the load is due. Building a scene also
 * points the fixture's references at the new controllers, so they are usable only after the
 * matching scene was opened. Clicks, log lines and opened links are read from the recording
 * services of the base fixture.
 */
#include <gtest/gtest.h>

#include "screen_fixture.h"
#include "screens/menu.h"
#include "screens/win_panel.h"
#include "standins/log_link_opener.h"

namespace vajeh {
namespace {

class NavigationTest : public testing::ScreenTest {
 protected:
  // Level scenes "1".."levelCount" with a win panel, and a menu with both
  // panels; `withTransition` decides whether the scenes carry a curtain.
  void RegisterScenesWithPanels(int levelCount, bool withTransition) {
    // The counts and flags are captured by value because the builder runs at scene load, after
    // this method has returned; the fixture itself is reached through this.
    RegisterGame(levelCount, [=, this](engine::World& w, const std::string& name) {
      AddSoundPlayer(w);
      if (withTransition) AddTransition(w);
      if (name == "Menu") {
        auto& menuController = w.Create("Menu").AddComponent<Menu>();
        menuController.settingsPanel = &w.Create("SettingsPanel");
        menuController.buyCoinPanel = &w.Create("BuyCoinPanel");
        menu = &menuController;
      } else if (name != "Levels") {
        // Each numbered scene gets a win panel, while "Levels" gets no controller at all.
        winPanel = &w.Create("WinPanel").AddComponent<WinPanel>();
      }
    });
  }
  // The extra frame lets the new scene's components start before a test looks at them.
  void Open(const std::string& scene) {
    world.LoadSceneNow(scene);
    Frame();
  }
  // Null when the open scene has no curtain, so only tests that registered one may dereference the
  // result.
  engine::Animator* Curtain() const {
    engine::Object* curtain = world.FindWithTag("Transition");
    return curtain ? curtain->GetComponent<engine::Animator>() : nullptr;
  }

  engine::Ref<Menu> menu;
  engine::Ref<WinPanel> winPanel;
};

// Steps of 0.02 s bracket the 0.6 s wait: 0.58 s is still level 4, and 0.62 s is level 5.
TEST_F(NavigationTest, NextLevelClosesTheCurtainAndLoadsTheNextLevelAfterSixTenths) {
  RegisterScenesWithPanels(5, true);
  Open("4");
  winPanel->NextLevel();
  EXPECT_EQ(Clicks(), 1);
  EXPECT_EQ(Curtain()->firedTriggers(), std::vector<std::string>{"Close"});
  RunFor(0.58f, 0.02f);
  EXPECT_EQ(world.activeSceneName(), "4");
  RunFor(0.04f, 0.02f);
  EXPECT_EQ(world.activeSceneName(), "5");
}

// Only five levels are registered, so "6" does not exist and the level select takes its place.
TEST_F(NavigationTest, NextLevelAfterTheLastLevelGoesToTheLevelSelect) {
  RegisterScenesWithPanels(5, true);
  Open("5");
  winPanel->NextLevel();
  RunFor(0.7f);
  EXPECT_EQ(world.activeSceneName(), "Levels");
}

TEST_F(NavigationTest, GoToLevelsLeavesALevelForTheLevelSelect) {
  RegisterScenesWithPanels(5, true);
  Open("2");
  winPanel->GoToLevels();
  EXPECT_EQ(Clicks(), 1);
  RunFor(0.7f);
  EXPECT_EQ(world.activeSceneName(), "Levels");
}

// The warning count grows by one per opened scene, not per request: 1 after "4", 2 after "Menu".
// With no curtain to wait for, one frame is enough for the load.
TEST_F(NavigationTest, WithoutTransitionTheWarningComesOnceAndTheSceneLoadsAtOnce) {
  RegisterScenesWithPanels(5, false);
  Open("4");
  EXPECT_EQ(LogCount("Transition object with tag 'Transition' not found!"), 1);
  winPanel->NextLevel();
  Frame();
  EXPECT_EQ(world.activeSceneName(), "5");

  Open("Menu");
  EXPECT_EQ(LogCount("Transition object with tag 'Transition' not found!"), 2);
  menu->LoadLevelsScene();
  Frame();
  EXPECT_EQ(world.activeSceneName(), "Levels");
}

// A second request neither cancels nor restarts the first. GoToLevels is due 0.6 s after its own
// call, so at 0.61 s "Levels" is open although NextLevel has waited only 0.31 s.
TEST_F(NavigationTest, EveryRequestDuringTheWaitRunsItsOwnRoutine) {
  RegisterScenesWithPanels(5, true);
  Open("4");
  winPanel->GoToLevels();
  RunFor(0.3f);
  winPanel->NextLevel();
  EXPECT_EQ(Curtain()->firedTriggers().size(), 2u);
  RunFor(0.31f);
  EXPECT_EQ(world.activeSceneName(), "Levels");
}

// Hiding the panels at start must not go through the clicking Hide methods: the count is 0 after
// opening and 4 after two shows and two hides.
TEST_F(NavigationTest, TheMenuOpensWithBothPanelsHiddenAndNoClick) {
  RegisterScenesWithPanels(1, true);
  Open("Menu");
  EXPECT_FALSE(menu->settingsPanel->activeSelf());
  EXPECT_FALSE(menu->buyCoinPanel->activeSelf());
  EXPECT_EQ(Clicks(), 0);
  EXPECT_TRUE(menu->transitionAnimator);
  menu->ShowSettings();
  menu->ShowBuyCoin();
  EXPECT_TRUE(menu->settingsPanel->activeSelf());
  EXPECT_TRUE(menu->buyCoinPanel->activeSelf());
  menu->HideSettings();
  menu->HideBuyCoin();
  EXPECT_FALSE(menu->settingsPanel->activeSelf());
  EXPECT_EQ(Clicks(), 4);
}

TEST_F(NavigationTest, OpenLinkHandsTheAddressOverWithoutAClick) {
  RegisterScenesWithPanels(1, true);
  Open("Menu");
  menu->OpenLink("https://t.me/vajeh_game");
  EXPECT_EQ(links.opened, std::vector<std::string>{"https://t.me/vajeh_game"});
  EXPECT_EQ(Clicks(), 0);
}

TEST_F(NavigationTest, MenuPlaysTheLevelSelectThroughTheTransition) {
  RegisterScenesWithPanels(1, true);
  Open("Menu");
  menu->LoadLevelsScene();
  EXPECT_EQ(Clicks(), 1);
  RunFor(0.5f);
  EXPECT_EQ(world.activeSceneName(), "Menu");
  RunFor(0.2f);
  EXPECT_EQ(world.activeSceneName(), "Levels");
}

// Registers neither a sound player nor a curtain, so both missing helpers are met at once and the
// load still completes in one frame.
TEST_F(NavigationTest, WithoutSoundPlayerControllersWarnAndWorkSilently) {
  RegisterScenes({"Menu", "Levels"}, [this](engine::World& w, const std::string& name) {
    if (name == "Menu") menu = &w.Create("Menu").AddComponent<Menu>();
  });
  Open("Menu");
  EXPECT_EQ(LogCount("SoundPlayer not found in scene!"), 1);
  menu->ShowSettings();  // no panel set: only the (silent) click
  menu->LoadLevelsScene();
  Frame();
  EXPECT_EQ(world.activeSceneName(), "Levels");
}

TEST(NextLevelSceneName, FollowsLevelNumbersAndRefusesOtherNames) {
  EXPECT_EQ(NextLevelSceneName("4"), "5");
  // The successor of the largest 32-bit signed integer must not wrap to a negative number.
  EXPECT_EQ(NextLevelSceneName("2147483647"), "2147483648");
  EXPECT_EQ(NextLevelSceneName("Menu"), "");
}

TEST(LogLinkOpener, WritesTheAddressToTheLog) {
  engine::Log log;
  LogLinkOpener opener(log);
  opener.Open("https://myket.ir/app/ir.vajeh.game");
  EXPECT_TRUE(log.Contains("Open link: https://myket.ir/app/ir.vajeh.game"));
}

}  // namespace
}  // namespace vajeh
