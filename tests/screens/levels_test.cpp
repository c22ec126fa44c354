/*
 * Drives the Levels controller through its pages, dots, locked and unlocked buttons and scene
 * changes, in a small scene built by the tests. A test stores the highest unlocked level if it
 * needs one, registers the scene, then opens it; the first frame runs Start, which copies the
 * button and dot templates and picks the opening page. The order matters, since a level stored
 * later has no effect until Start runs again. Afterwards the tests read the controller's own
 * lists, the click count and the log.
 */
#include "screens/levels.h"

#include <gtest/gtest.h>

#include "screen_fixture.h"
#include "screens/scene_transition.h"

namespace vajeh {
namespace {

const engine::Sprite kLockSprite{"lock", "ui:lock"};
// Three different channel values, so a lost or swapped channel shows up when the dots are
// compared.
const engine::Color kDotColor{0.2f, 0.4f, 0.6f, 1};

class LevelsTest : public testing::ScreenTest {
 protected:
  // A level-select scene authored the plain way: one button template, one
  // dot template, the controller, a transition and a sound player.
  void RegisterLevelSelect(int levelCount, bool withDotTemplate = true,
                           bool withTransition = true) {
    // The lambda runs when the scene loads, after this function has returned, so the flags are
    // captured by value. The fixture is captured as a pointer to let the builder set controller.
    RegisterGame(levelCount, [=, this](engine::World& w, const std::string& name) {
      if (name != "Levels") return;
      AddSoundPlayer(w);
      if (withTransition) AddTransition(w);
      engine::Object& levelsParent = w.Create("levelsParent");
      engine::Object& button = w.Create("LevelButton", &levelsParent);
      button.AddComponent<engine::Picture>().sprite = kLockSprite;
      button.AddComponent<engine::Button>();
      engine::Object& dotsParent = w.Create("dotsParent");
      if (withDotTemplate)
        w.Create("Dot", &dotsParent).AddComponent<engine::Picture>().color = kDotColor;
      auto& levels = w.Create("Levels").AddComponent<Levels>();
      levels.levelsParent = &levelsParent;
      levels.dotsParent = &dotsParent;
      // Set anew at each building of the scene, so it refers to the controller of the scene now
      // open.
      controller = &levels;
    });
  }
  void OpenLevelSelect() {
    world.LoadSceneNow("Levels");
    Frame();  // Start
  }
  // Level numbers of the shown buttons.
  std::vector<int> ShownLevels() const {
    // Reads each button's own active flag and turns the index into a level number: index 12 is
    // level 13.
    std::vector<int> shown;
    for (size_t i = 0; i < controller->levels.size(); ++i)
      if (controller->levels[i]->activeSelf()) shown.push_back(static_cast<int>(i) + 1);
    return shown;
  }
  static std::vector<int> Range(int first, int last) {
    std::vector<int> numbers;
    for (int n = first; n <= last; ++n) numbers.push_back(n);
    return numbers;
  }
  // The dots are listed in page order, so position 1 is the alpha of the second page's dot.
  std::vector<float> DotAlphas() const {
    std::vector<float> alphas;
    for (const auto& dot : controller->dots) alphas.push_back(dot->color.a);
    return alphas;
  }

  engine::Ref<Levels> controller;
};

TEST_F(LevelsTest, ThirtyLevelsMakeThreePagesOfTwelveWithOneDotEach) {
  RegisterLevelSelect(30);
  OpenLevelSelect();
  // One more than the 30 playable levels, so totalLevels is not the number of buttons. The pages
  // come from the buttons: 30 over 12 is 2.5, rounded up to 3.
  EXPECT_EQ(controller->totalLevels, 31);
  EXPECT_EQ(controller->totalPages, 3);
  ASSERT_EQ(controller->levels.size(), 30u);
  // Exactly 30 children, so no spare template is left among the buttons to upset the layout.
  EXPECT_EQ(controller->levelsParent->childCount(), 30);
  ASSERT_EQ(controller->dots.size(), 3u);
  EXPECT_EQ(controller->dotsParent->childCount(), 3);

  EXPECT_EQ(controller->currentPage, 0);
  EXPECT_EQ(ShownLevels(), Range(1, 12));
  EXPECT_EQ(DotAlphas(), (std::vector<float>{1, kOtherPageDotAlpha, kOtherPageDotAlpha}));
  controller->NextPage();
  EXPECT_EQ(ShownLevels(), Range(13, 24));
  EXPECT_EQ(DotAlphas(), (std::vector<float>{kOtherPageDotAlpha, 1, kOtherPageDotAlpha}));
  controller->NextPage();
  EXPECT_EQ(ShownLevels(), Range(25, 30));
  // Paging stops at the last page and clicks all the same.
  controller->NextPage();
  EXPECT_EQ(controller->currentPage, 2);
  EXPECT_EQ(ShownLevels(), Range(25, 30));
  // Three presses of which two turned a page: the click does not depend on the page changing.
  EXPECT_EQ(Clicks(), 3);
  // The dots keep their colour; only the alpha marks the page.
  EXPECT_EQ(controller->dots[0]->color.r, kDotColor.r);
  EXPECT_EQ(controller->dots[2]->color.b, kDotColor.b);
  // The pages go 2, 1, 0 and then stay at 0, and the third press still clicks, making six.
  for (int back = 0; back < 3; ++back) controller->PrevPage();
  EXPECT_EQ(controller->currentPage, 0);
  EXPECT_EQ(Clicks(), 6);
}

struct OpeningCase {
  int highest;  // 0: nothing stored
  int page;
};

class LevelsOpeningPage : public LevelsTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(LevelsOpeningPage, OpensOnThePageOfTheHighestUnlockedLevel) {
  // With 0 the key is left out altogether, which tests the default for a new player and not a
  // stored zero.
  if (GetParam().highest) prefs.SetInt("HighestUnlockedLevel", GetParam().highest);
  RegisterLevelSelect(30);
  OpenLevelSelect();
  EXPECT_EQ(controller->currentPage, GetParam().page);
  EXPECT_EQ(DotAlphas()[static_cast<size_t>(GetParam().page)], 1.0f);
}

// The page is (highest - 1) / 12 held within 0 to 2: 12 gives 0, 13 gives 1, 25 gives 2. The value
// 31, reached after the last level, stays on page 2, and so does 500. Negative values open page 0;
// for INT32_MIN, subtracting 1 would overflow, so it has to be limited before the subtraction.
INSTANTIATE_TEST_SUITE_P(ThirtyLevels, LevelsOpeningPage,
                         ::testing::Values(OpeningCase{0, 0}, OpeningCase{12, 0},
                                           OpeningCase{13, 1}, OpeningCase{25, 2},
                                           OpeningCase{31, 2}, OpeningCase{500, 2},
                                           OpeningCase{-5, 0}, OpeningCase{INT32_MIN, 0}));

TEST_F(LevelsTest, UnlockedButtonsAreScaledAndBoundLockedOnesStayAsTheTemplate) {
  prefs.SetInt("HighestUnlockedLevel", 3);
  RegisterLevelSelect(5);
  OpenLevelSelect();
  ASSERT_EQ(controller->levels.size(), 5u);
  for (int n = 1; n <= 5; ++n) {
    engine::Object& button = *controller->levels[static_cast<size_t>(n - 1)];
    SCOPED_TRACE(n);
    if (n <= 3) {
      EXPECT_EQ(button.rect.localScale, (engine::Vec3{0.75f, 0.6f, 1}));
      // Exactly one listener: a second would open the level twice on one tap.
      EXPECT_EQ(button.GetComponent<engine::Button>()->listenerCount(), 1);
    } else {
      EXPECT_EQ(button.rect.localScale, (engine::Vec3{1, 1, 1}));
      EXPECT_EQ(button.GetComponent<engine::Button>()->listenerCount(), 0);
      EXPECT_EQ(button.GetComponent<engine::Picture>()->sprite, kLockSprite);
    }
  }
}

// Locked buttons log too, so level 3 appears although the highest is 2. The two kinds of line are
// collected together to check that they alternate, a pair for each button.
TEST_F(LevelsTest, EveryButtonLogsItsNumberAndTheHighestLevelInLevelOrder) {
  prefs.SetInt("HighestUnlockedLevel", 2);
  RegisterLevelSelect(3);
  OpenLevelSelect();
  std::vector<std::string> lines;
  for (const auto& line : log.Lines())
    if (line.text.starts_with("sceneNumber = ") || line.text.starts_with("highestLevel = "))
      lines.push_back(line.text);
  EXPECT_EQ(lines,
            (std::vector<std::string>{"sceneNumber = 1", "highestLevel = 2", "sceneNumber = 2",
                                      "highestLevel = 2", "sceneNumber = 3", "highestLevel = 2"}));
}

TEST_F(LevelsTest, AnUnlockedButtonOpensItsLevelAfterTheClosingAnimation) {
  prefs.SetInt("HighestUnlockedLevel", 2);
  RegisterLevelSelect(3);
  OpenLevelSelect();
  // Fetched before the tap, while the Levels scene and its animator exist.
  engine::Animator* curtain = world.FindWithTag("Transition")->GetComponent<engine::Animator>();
  // This scene has no grid: set the buttons side by side so a finger finds each.
  for (size_t i = 0; i < controller->levels.size(); ++i)
    controller->levels[i]->rect.anchoredPosition = {150.0f * static_cast<float>(i), 0};
  Tap(*controller->levels[2]);  // locked: nothing bound
  EXPECT_EQ(Clicks(), 0);
  Tap(*controller->levels[1]);
  EXPECT_EQ(Clicks(), 1);
  // The tap starts the closing animation straight away, while the scene itself changes later.
  EXPECT_EQ(curtain->firedTriggers(), std::vector<std::string>{"Close"});
  // The two runs bracket the delay: after 0.55 seconds the old scene must still be there, and 0.1
  // seconds later level 2 must be open.
  RunFor(0.55f);
  EXPECT_EQ(world.activeSceneName(), "Levels");
  RunFor(0.1f);
  EXPECT_EQ(world.activeSceneName(), "2");
}

TEST_F(LevelsTest, BackButtonWithoutTransitionLoadsTheMenuAtOnceAndSilently) {
  RegisterLevelSelect(3, true, /*withTransition=*/false);
  OpenLevelSelect();
  EXPECT_FALSE(controller->transitionAnimator);
  // A missing transition is a permitted setup for this screen, so it must not be logged as an
  // error.
  EXPECT_FALSE(log.Contains("Transition object with tag 'Transition' not found!"));
  controller->LoadMenuScene();
  // The load asked for above takes effect in the next frame; there is no animation to wait for.
  Frame();
  EXPECT_EQ(world.activeSceneName(), "Menu");
}

TEST_F(LevelsTest, TwoScenesGiveNoButtonAndLeaveBothTemplatesAsAuthored) {
  // Only Menu and Levels are registered, so there is nothing to copy. The templates must then stay
  // in their containers, active, unscaled and unbound.
  RegisterLevelSelect(0);
  OpenLevelSelect();
  EXPECT_TRUE(controller->levels.empty());
  EXPECT_TRUE(controller->dots.empty());
  EXPECT_EQ(controller->totalPages, 0);
  ASSERT_EQ(controller->levelsParent->childCount(), 1);
  engine::Object& buttonTemplate = controller->levelsParent->child(0);
  EXPECT_TRUE(buttonTemplate.activeSelf());
  EXPECT_EQ(buttonTemplate.rect.localScale, (engine::Vec3{1, 1, 1}));
  EXPECT_EQ(buttonTemplate.GetComponent<engine::Button>()->listenerCount(), 0);
  EXPECT_EQ(controller->dotsParent->childCount(), 1);
  EXPECT_EQ(controller->dotsParent->child(0).GetComponent<engine::Picture>()->color, kDotColor);
  EXPECT_TRUE(LinesStartingWith("sceneNumber = ").empty());
  // With no pages there is no button or dot to touch, yet both calls must get through and click.
  controller->NextPage();
  controller->PrevPage();
  EXPECT_EQ(Clicks(), 2);
}

TEST_F(LevelsTest, ThreeScenesGiveOneButtonOnePageAndOneDot) {
  RegisterLevelSelect(1);
  OpenLevelSelect();
  EXPECT_EQ(controller->levels.size(), 1u);
  EXPECT_EQ(controller->totalPages, 1);
  // The single page is the current one, so its dot has full alpha.
  EXPECT_EQ(DotAlphas(), std::vector<float>{1});
}

TEST_F(LevelsTest, WithoutDotTemplateAnErrorIsLoggedAndPagingStillWorks) {
  RegisterLevelSelect(30, /*withDotTemplate=*/false);
  OpenLevelSelect();
  EXPECT_TRUE(log.Contains("حداقل یه دات باید داخل dotsParent باشه!"));
  EXPECT_TRUE(controller->dots.empty());
  // Dots and pages are independent: with the dot list empty, turning the page must skip the dots
  // and still switch the buttons.
  controller->NextPage();
  EXPECT_EQ(ShownLevels(), Range(13, 24));
}

// A button template without its tap part is never unlocked but still paged;
// one without a picture is unlocked without asking for a picture.
TEST_F(LevelsTest, ButtonTemplateWithoutTapOrPictureKeepsThePaging) {
  // Both levels have a picture on disk and are unlocked below, so the absence of loading lines is
  // due to the missing component and not to missing files.
  PutFolderList({"1", "2"});
  PutPng("LevelsData/1/Picture.png");
  PutPng("LevelsData/2/Picture.png");
  struct Case {
    const char* what;
    bool withTap;
    bool withImage;
  };
  for (const Case& c : {Case{"no tap", false, true}, Case{"no picture", true, false}}) {
    SCOPED_TRACE(c.what);
    // Both cases write to the same log, so lines of the first would be counted in the second.
    log.Clear();
    prefs.SetInt("HighestUnlockedLevel", 2);
    // Capturing by value copies the case itself, although c is a reference, so the builder does
    // not depend on the loop's element. Fourteen levels leave two for a second page.
    RegisterGame(14, [=, this](engine::World& w, const std::string& name) {
      if (name != "Levels") return;
      engine::Object& levelsParent = w.Create("levelsParent");
      engine::Object& button = w.Create("LevelButton", &levelsParent);
      if (c.withImage) button.AddComponent<engine::Picture>().sprite = kLockSprite;
      if (c.withTap) button.AddComponent<engine::Button>();
      engine::Object& dotsParent = w.Create("dotsParent");
      w.Create("Dot", &dotsParent).AddComponent<engine::Picture>();
      auto& levels = w.Create("Levels").AddComponent<Levels>();
      levels.levelsParent = &levelsParent;
      levels.dotsParent = &dotsParent;
      controller = &levels;
    });
    OpenLevelSelect();
    ASSERT_EQ(controller->levels.size(), 14u);
    engine::Object& first = *controller->levels[0];
    // Unlocking needs the tap part: without it the scale stays at 1 even though the level is
    // within the highest.
    EXPECT_EQ(first.rect.localScale, c.withTap ? kUnlockedButtonScale : (engine::Vec3{1, 1, 1}));
    if (c.withImage) {
      EXPECT_EQ(first.GetComponent<engine::Picture>()->sprite, kLockSprite);
    }
    EXPECT_TRUE(LinesStartingWith("✅").empty()) << "no picture asked for";
    // Each of the 14 buttons still logs its number, so a missing part does not end the setup
    // early.
    EXPECT_EQ(LinesStartingWith("sceneNumber = ").size(), 14u);
    EXPECT_EQ(ShownLevels(), Range(1, 12));
    controller->NextPage();
    EXPECT_EQ(ShownLevels(), Range(13, 14));
  }
}

TEST_F(LevelsTest, RestartingTheScreenRebuildsButtonsAndDotsFromScratch) {
  RegisterLevelSelect(30);
  OpenLevelSelect();
  // Stored after the first opening, which used the default and showed page 0; the second Start has
  // to read it afresh.
  prefs.SetInt("HighestUnlockedLevel", 14);
  // The controller's own Start again, on containers that already hold copies.
  engine::Object& levelsParent = *controller->levelsParent;
  controller->Start();
  // Still 30 and not 60: the old copies must be gone, or their buttons would be mixed with the new
  // ones. The page is now (14 - 1) / 12, which is 1.
  EXPECT_EQ(levelsParent.childCount(), 30);
  EXPECT_EQ(controller->dotsParent->childCount(), 3);
  EXPECT_EQ(controller->currentPage, 1);
  EXPECT_EQ(ShownLevels(), Range(13, 24));
}

}  // namespace
}  // namespace vajeh
