// Letters fly, pop and fade as drawn, while taps land as if nothing moved.
#include "puzzle/letter_motion.h"

#include <gtest/gtest.h>

#include "core/access_settings.h"
#include "engine/appearance.h"
#include "level_fixture.h"

namespace {

// Null for an object that has no Appearance, so the tests assert on it before reading a field.
engine::Appearance* LookOf(const engine::Object& object) {
  return object.GetComponent<engine::Appearance>();
}

class LetterMotionTest : public LevelTest {
 protected:
  // Steps whole frames, so the time run is rounded up: 0.3 s takes about 18 of them.
  void RunFor(float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60) Frame();
  }
  // Looks below the scene's first object and gives null when the name is not there, which is how
  // the test sees that the ghost has gone.
  engine::Object* FindOnScreen(const std::string& name) {
    return world->sceneRoot().child(0).FindChild(name);
  }
};

TEST_F(LetterMotionTest, ATappedLetterFliesFromItsButtonAndTakesATapAtItsSlotMidFlight) {
  Open(Data("آب"));
  engine::Object& button = Button("آ");
  // Taken before the tap, which hides the button and lets a placeholder take its position.
  const engine::Vec2 from = button.WorldCenter();
  vajeh::testing::TapLikeFinger(*world, button);
  engine::Object& placed = Placed(0, 0);
  ASSERT_NE(LookOf(placed), nullptr);
  // The origin is where the letter is drawn from, and originWeight how far it is still drawn
  // there: near 1 on the button, 0 at its place in the layout.
  EXPECT_EQ(LookOf(placed)->origin, from);
  EXPECT_GT(LookOf(placed)->originWeight, 0.9f) << "drawn on its button at first";

  // Still flying: the tap finds it where the layout put it.
  Tap(placed);
  // The tap counted although the letter was still drawn near its button, so taps go by the layout
  // and not by the drawing.
  EXPECT_EQ(Rows(), "__");
  EXPECT_TRUE(button.activeSelf());
  ASSERT_NE(LookOf(button), nullptr) << "the button flies back";
  EXPECT_GT(LookOf(button)->originWeight, 0.5f);
  RunFor(0.3f);
  EXPECT_EQ(LookOf(button)->originWeight, 0) << "and lands exactly on its place";
}

TEST_F(LetterMotionTest, ARevealedLetterPopsInAndARemovedButtonFadesOutWhereItStood) {
  Open(Data("آب"));
  // What the hints do: a placed letter without a player's record, and a
  // letter button taken away.
  engine::Object& row = answerParent().child(0);
  engine::Object& revealed = world->Instantiate(*level().GetLetterFillTemplate(), row);
  revealed.SetSiblingIndex(0);
  engine::Object& filler = Filler("آب");
  // Copied before the removal, since the button cannot be asked for its place afterwards.
  const engine::Vec2 stood = filler.WorldCenter();
  world->Remove(filler);
  Frame();
  Frame();
  ASSERT_NE(LookOf(revealed), nullptr);
  EXPECT_LT(LookOf(revealed)->scale, 1) << "pops in";
  engine::Object* ghost = FindOnScreen("FadingLetter");
  ASSERT_NE(ghost, nullptr);
  EXPECT_EQ(ghost->WorldCenter(), stood);
  // Searches the ghost's children too, so a button left anywhere in the copy would be found.
  EXPECT_EQ(ghost->GetComponentInChildren<engine::Button>(), nullptr) << "takes no taps";
  Frame();
  ASSERT_NE(LookOf(*ghost), nullptr);
  EXPECT_LT(LookOf(*ghost)->opacity, 1);
  // Long enough for both the pop and the fade to finish.
  RunFor(0.5f);
  EXPECT_EQ(LookOf(revealed)->scale, 1);
  EXPECT_EQ(FindOnScreen("FadingLetter"), nullptr) << "the ghost goes when faded";
}

TEST_F(LetterMotionTest, WithReduceMotionATappedLetterFadesInInItsSlot) {
  vajeh::SetReduceMotion(*prefs, true);
  Open(Data("آب"));
  Tap(Button("آ"));
  engine::Appearance* look = LookOf(Placed(0, 0));
  ASSERT_NE(look, nullptr);
  // No weight on the origin means no flight at all; the letter is in its slot at once and only its
  // opacity changes.
  EXPECT_EQ(look->originWeight, 0);
  EXPECT_LT(look->opacity, 1);
}

}  // namespace
