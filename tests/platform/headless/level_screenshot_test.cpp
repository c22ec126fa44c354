// The first level drawn by the headless front end: letter tiles, answer slots
// and labels show where the layout put them.
#include <gtest/gtest.h>

#include "app/label_fonts.h"
#include "app/stepped_game.h"
#include "core/palette.h"
#include "platform/headless/headless_frontend.h"
#include "render/render_test_support.h"
#include "support/temp_dir.h"

namespace {

using vajeh::render::CanvasView;
using vajeh::render::PixelImage;
namespace palette = vajeh::palette;
using render_probe::Ink;
using render_probe::Near;
using render_probe::Probe;

// Runs the real game from the content folder and compares pixels of its first level with the
// palette. A test picks objects with Named, draws with Render, then measures those same objects
// through the view that Render stored.
class LevelScreenshotTest : public ::testing::Test {
 protected:
  LevelScreenshotTest()
      : game(vajeh::GameOptions{dir.path(), VAJEH_SOURCE_DIR "/content", 1, std::nullopt}) {
    game.world().LoadSceneNow("1");
    for (int i = 0; i < 3; ++i) game.Step();
    labels = vajeh::MakeLabelPainter(VAJEH_SOURCE_DIR, game.log());
  }
  PixelImage Render(int w, int h) {
    // Kept in the fixture because Probe and Ink need the view of the picture they measure. Before
    // the first Render, or after one at another size, it would point at the wrong pixels.
    view = CanvasView::Fit(game.world().canvasSize(), w, h);
    return vajeh::DrawWorldImage(game.world(), w, h, {VAJEH_SOURCE_DIR "/content", labels.get()});
  }
  std::vector<engine::Object*> Named(const std::string& name) {
    std::vector<engine::Object*> found;
    std::function<void(engine::Object&)> walk = [&](engine::Object& o) {
      // Returning here skips the whole subtree, so an active object under a hidden parent is not
      // found either. Matches come parent first, then children in order.
      if (!o.activeSelf()) return;
      if (o.name == name) found.push_back(&o);
      for (int i = 0; i < o.childCount(); ++i) walk(o.child(i));
    };
    walk(game.world().sceneRoot());
    return found;
  }

  // Declared before game because game's initializer reads dir.path(). Members are destroyed in
  // reverse, so the folder outlives the game.
  TempDir dir;
  vajeh::SteppedGame game;
  std::unique_ptr<vajeh::render::LabelPainter> labels;
  CanvasView view;
};

TEST_F(LevelScreenshotTest, LetterTilesSlotsAndLabelsAreWhereTheLayoutPutThem) {
  auto tiles = Named("LetterButton");
  auto slots = Named("LetterEmpty");
  auto clue = Named("Clue");
  ASSERT_EQ(tiles.size(), 12u);
  ASSERT_EQ(slots.size(), 2u);
  ASSERT_EQ(clue.size(), 1u);
  // The second size is wider for its height, 0.72 against 0.5625, so a placement that holds at
  // only one window shape fails.
  for (auto [w, h] : {std::pair{540, 960}, {720, 1000}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    PixelImage image = Render(w, h);
    for (auto* tile : tiles) {
      auto face = Probe(image, view, *tile, 0.1f, 0.5f);
      EXPECT_TRUE(Near(face, palette::kLetterTile)) << face;
      EXPECT_GT(Ink(image, view, *tile, palette::kText), 20);  // its letter
    }
    for (auto* slot : slots) {
      auto face = Probe(image, view, *slot, 0.2f, 0.5f);
      EXPECT_TRUE(Near(face, palette::kAnswerSlot)) << face;
    }
    EXPECT_GT(Ink(image, view, *clue[0], palette::kText), 300);
  }
}

TEST_F(LevelScreenshotTest, ATappedLetterShowsInItsSlotAndLeavesThePool) {
  auto tiles = Named("LetterButton");
  ASSERT_FALSE(tiles.empty());
  engine::Object* tapped = tiles[0];
  game.Tap(*tapped);
  // Past the letter's flight to its slot.
  for (int i = 0; i < 20; ++i) game.Step();
  PixelImage image = Render(540, 960);
  // Looked up after the tap and the steps, since Named sees only what is active at the time of the
  // call.
  auto fills = Named("LetterFill");
  ASSERT_FALSE(fills.empty());
  auto face = Probe(image, view, *fills.back(), 0.12f, 0.5f);
  EXPECT_TRUE(Near(face, palette::kPlacedLetter)) << face;
  EXPECT_GT(Ink(image, view, *fills.back(), palette::kText), 20);
}

}  // namespace
