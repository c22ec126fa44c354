/*
 * Checks the hint button's timed animation, the prices and pictures of the hint panel, and the
 * start panel. The button test builds a bare object and steps a plain engine world, since it needs
 * just an animator and a clock. The panel tests load whole level scenes through the shared hint
 * fixture, tap as a player would, and read back the pool, the coins and the active state.
 */
#include <cmath>

#include "core/art.h"
#include "engine/engine_fixture.h"
#include "hints/hint_button.h"
#include "hints/hint_fixture.h"
#include "hints/hint_panel.h"
#include "hints/start_hint.h"

namespace vajeh::testing {
namespace {

using ::testing::ElementsAre;

class HintButtonTest : public EngineTest {};

TEST_F(HintButtonTest, RotationFiresEveryDelayFromStartNeverAtOnce) {
  engine::Object& button = world.Create("HintButton");
  auto& animator = button.AddComponent<engine::Animator>();
  button.AddComponent<HintButton>();
  std::vector<int> fired;  // whole seconds since start at each trigger
  const float dt = 0.05f;
  // 95 s in steps of 0.05 s leave room for triggers at 30, 60 and 90 but not 120. Rounding to
  // whole seconds hides a trigger that lands a frame late, such as 30.05.
  for (int frame = 1; frame <= 95 * 20; ++frame) {
    size_t before = animator.firedTriggers().size();
    Frame(dt);
    if (animator.firedTriggers().size() > before)
      fired.push_back(static_cast<int>(std::lround(frame * dt)));
  }
  EXPECT_THAT(fired, ElementsAre(30, 60, 90));
  EXPECT_THAT(animator.firedTriggers(), ElementsAre("Rotation", "Rotation", "Rotation"));

  button.SetActive(false);
  // 700 frames are 35 s, longer than one 30 s period, so a loop that still ran while hidden or
  // resumed afterwards would fire a fourth time.
  Frames(700, dt);
  button.SetActive(true);
  Frames(700, dt);
  EXPECT_EQ(animator.firedTriggers().size(), 3u) << "hiding the button ends the loop for good";
}

class HintPanelTest : public HintSceneTest {};

TEST_F(HintPanelTest, ALevelWonBeforeShowsFreePicturesAndCostsNothing) {
  struct Case {
    int highest;  // -1: no entry
    bool free;
  };
  // The level loaded is 5, so it is free only once the highest unlocked level is past it: 6 is
  // free, while 5 itself or no entry costs the full price.
  for (Case c : {Case{6, true}, Case{5, false}, Case{-1, false}}) {
    SCOPED_TRACE(c.highest);
    if (c.highest >= 0)
      world().prefs().SetInt(std::string(kHighestUnlockedLevel), c.highest);
    else
      world().prefs().DeleteKey(std::string(kHighestUnlockedLevel));
    LoadLevel("5", "سلام", "سالملب");
    level().ShowHintPanel();
    Frame();
    auto& panel = *level().hintPanel->GetComponent<HintPanel>();
    EXPECT_EQ(panel.ImageItem1->sprite.path,
              std::string(c.free ? art::kHintRemoveFree : art::kHintRemove));
    EXPECT_EQ(panel.ImageItem2->sprite.path,
              std::string(c.free ? art::kHintRevealFree : art::kHintReveal));
    EXPECT_EQ(panel.ImageItem3->sprite.path,
              std::string(c.free ? art::kHintAllFree : art::kHintAll));
    EXPECT_EQ(hint().removeLettersCost, c.free ? 0 : 80);
    EXPECT_EQ(hint().revealRandomCost, c.free ? 0 : 30);
    EXPECT_EQ(hint().revealAllCost, c.free ? 0 : 100);
    EXPECT_EQ(
        panel.ImageItem1->object().parent()->FindChild("Cost")->GetComponent<engine::Label>()->text,
        c.free ? "0" : "80");

    // Read just before the tap, so the difference afterwards is the price of this one hint.
    int balance = coins();
    Tap(*panel.ImageItem1->object().parent());  // remove extra letters
    Frames(2);
    // The answer needs one ل but the pool has two, so one of them (position 2) and the unused ب
    // (position 5) turn into gaps.
    EXPECT_THAT(Pool(), ElementsAre("س", "ا", "-", "م", "ل", "-"));
    EXPECT_EQ(coins(), balance - (c.free ? 0 : 80));
    // The next case loads level 5 again over the same preferences, so the hints used here are
    // cleared first.
    hint().ResetHints();
  }
}

TEST_F(HintPanelTest, StartPanelShowsOnTheFirstLevelAndCloses) {
  LoadLevel("1", "سلام", "سالملب");
  StartHint* start = world().FindComponent<StartHint>(true);
  ASSERT_TRUE(start->object().activeSelf());
  Tap(*start->object().FindChild("CloseButton"));
  EXPECT_FALSE(start->object().activeSelf());

  LoadLevel("2", "سلام", "سالملب");
  // Looked up again because the scene is a new one. The true argument also finds inactive objects,
  // so a hidden panel still gives a pointer to test.
  EXPECT_FALSE(world().FindComponent<StartHint>(true)->object().activeSelf());
}

}  // namespace
}  // namespace vajeh::testing
