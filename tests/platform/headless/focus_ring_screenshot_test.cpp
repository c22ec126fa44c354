// The keyboard's focus ring, drawn at 540x960 around the focused hint item
// and nowhere once a tap hides it.
#include <gtest/gtest.h>

#include "app/label_fonts.h"
#include "core/palette.h"
#include "engine/world.h"
#include "platform/headless/headless_frontend.h"
#include "render/render_test_support.h"
#include "support/game_fixture.h"

namespace {

using render_probe::Ink;
using vajeh::render::CanvasView;
using vajeh::render::PixelImage;

class FocusRingTest : public GameTest {
 protected:
  int RingInk(const engine::Object& around) {
    const CanvasView view = CanvasView::Fit(game.world().canvasSize(), 540, 960);
    PixelImage image = vajeh::DrawWorldImage(game.world(), 540, 960, {VAJEH_SOURCE_DIR "/content"});
    // The ring's dark band lies a few pixels outside the button.
    const auto dark = vajeh::palette::kText;
    return Ink(image, view, around, dark, 8) - Ink(image, view, around, dark, 1);
  }
};

TEST_F(FocusRingTest, TheFocusedHintItemIsRingedUntilATap) {
  game.world().LoadSceneNow("3");
  game.RunFor(0.3f);
  game.Tap(Named("HintButton"));
  game.RunFor(0.5f);
  engine::Object& item = Named("RemoveItem");
  const int before = RingInk(item);
  game.world().QueueKey(engine::Key::Tab);
  game.Step();
  ASSERT_EQ(&game.world().focus().focused()->object(), &item);
  EXPECT_GT(RingInk(item), before + 200);
  EXPECT_LE(RingInk(Named("RevealItem")), before + 20) << "one ring only";
  game.TapAt({20, 20});  // on the dimming, outside the card
  EXPECT_EQ(game.world().focus().focused(), nullptr);
  EXPECT_LE(RingInk(item), before + 20);
}

// Enter on a level button closes the screen behind the curtain; the ring of
// the button left behind was drawn on the dark curtain until the next scene.
TEST_F(FocusRingTest, NoRingStaysOnTheCurtainOfALeavingScreen) {
  game.world().LoadSceneNow("Levels");
  game.RunFor(0.3f);
  game.world().QueueKey(engine::Key::Tab);
  game.Step();
  ASSERT_NE(game.world().focus().focused(), nullptr);
  game.world().QueueKey(engine::Key::Enter);
  game.RunFor(0.3f);
  EXPECT_EQ(game.world().activeSceneName(), "Levels") << "the curtain is still closing";
  EXPECT_EQ(game.world().focus().focused(), nullptr);
  game.RunFor(0.6f);
  EXPECT_EQ(game.world().activeSceneName(), "1");
}

}  // namespace
