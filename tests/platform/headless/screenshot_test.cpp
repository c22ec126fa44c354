/*
 * Draws small worlds without a window and checks single pixels and counts of coloured pixels
 * against what the layout and tints call for. Each drawing test builds its objects, changes them,
 * steps the world once and calls Render, which also stores the view that turns canvas positions
 * into pixels. Probe and Ink then measure through that view, so they must follow the Render they
 * belong to. The last two tests go through WriteScreenshot instead and check its result code, file
 * and log.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/shaped_label_painter.h"
#include "core/palette.h"
#include "platform/headless/headless_frontend.h"
#include "render/png_file.h"
#include "render/render_test_support.h"
#include "render/sample_screen.h"
#include "text/font_set.h"

namespace {

using vajeh::render::CanvasView;
using vajeh::render::PixelImage;
using vajeh::render::RendererOptions;
using vajeh::render::Rgba;
namespace palette = vajeh::palette;
using render_probe::Ink;
using render_probe::Near;
using render_probe::Probe;

class ScreenshotTest : public RenderTest {
 protected:
  PixelImage Render(int w, int h) {
    view = CanvasView::Fit(world.canvasSize(), w, h);
    return vajeh::DrawWorldImage(world, w, h, RendererOptions{{}, &painter});
  }
  CanvasView view;
  // Real text, so label probes see the game's glyphs.
  static vajeh::text::FontSet& Fonts() {
    // Loaded at the first call and shared by the later tests in the process. Being static, it
    // outlives each fixture's painter that was built from it.
    static vajeh::text::FontSet fonts(vajeh::text::FontPaths::Default(VAJEH_SOURCE_DIR));
    return fonts;
  }
  vajeh::ShapedLabelPainter painter{Fonts()};
};

TEST_F(ScreenshotTest, TilesAndSlotsAreDrawnInsideTheirRectangles) {
  auto screen = sample_screen::Build(world);
  world.Step(1.0f / 60);
  // The first two sizes have the same shape at two scales. At 800x960 the canvas is 540 wide,
  // which leaves 130 pixels on each side; 540x1200 is taller than the canvas shape.
  for (auto [w, h] : {std::pair{540, 960}, {1080, 1920}, {800, 960}, {540, 1200}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    PixelImage image = Render(w, h);
    ASSERT_FALSE(image.Empty());
    for (auto* tile : screen.tiles) {
      SCOPED_TRACE(tile->name);
      // Face away from the letter, then the lower edge that gives the tile its thickness.
      EXPECT_TRUE(Near(Probe(image, view, *tile, 0.12f, 0.5f), palette::kLetterTile))
          << Probe(image, view, *tile, 0.12f, 0.5f);
      // The height fraction counts up from the bottom, so 0.003 lands on the lowest sliver of the
      // tile.
      EXPECT_TRUE(Near(Probe(image, view, *tile, 0.5f, 0.003f), palette::kLetterTileEdge))
          << Probe(image, view, *tile, 0.5f, 0.003f);
      // Just outside the tile the background shows.
      EXPECT_FALSE(Near(Probe(image, view, *tile, -0.05f, 0.5f), palette::kLetterTile));
    }
    // The sample screen has a letter in slot 0 and none in slot 3, so both slot colours are
    // covered.
    EXPECT_TRUE(Near(Probe(image, view, *screen.slots[0], 0.15f, 0.5f), palette::kPlacedLetter));
    EXPECT_TRUE(Near(Probe(image, view, *screen.slots[3], 0.15f, 0.5f), palette::kAnswerSlot));
  }
}

TEST_F(ScreenshotTest, LabelInkLiesWithinTheLabelRectangle) {
  auto screen = sample_screen::Build(world);
  world.Step(1.0f / 60);
  PixelImage image = Render(540, 960);
  int inside = Ink(image, view, *screen.clue, palette::kText);
  // The 12 widens the measured rectangle on its sides, so this count includes the inside one and
  // the difference is the overhang alone. With 600 pixels inside, fewer than 60 may lie around it.
  int around = Ink(image, view, *screen.clue, palette::kText, 12);
  EXPECT_GT(inside, 500);
  // Text may overhang a little, but nearly all of it is inside its rectangle.
  EXPECT_LT(around - inside, inside / 10);
}

TEST_F(ScreenshotTest, HiddenSubtreesAndDisabledPicturesDrawNothing) {
  auto screen = sample_screen::Build(world);
  // Three separate ways to vanish: an inactive object takes its children along, a disabled picture
  // hides only itself, and a zero alpha leaves the picture enabled but invisible.
  screen.tiles[0]->SetActive(false);
  screen.tiles[1]->GetComponent<engine::Picture>()->SetEnabled(false);
  screen.tiles[2]->GetComponent<engine::Picture>()->color.a = 0;
  world.Step(1.0f / 60);
  PixelImage image = Render(540, 960);
  for (int i : {0, 1, 2}) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(Near(Probe(image, view, *screen.tiles[i], 0.12f, 0.5f), palette::kLetterTile));
  }
  // The untouched tile is the control: it shows that the same probe does find a tile's face when
  // there is one.
  EXPECT_TRUE(Near(Probe(image, view, *screen.tiles[3], 0.12f, 0.5f), palette::kLetterTile));
  // The hidden tile's letter went with it; the disabled picture's letter stays.
  EXPECT_EQ(Ink(image, view, *screen.tiles[0], palette::kText), 0);
  EXPECT_GT(Ink(image, view, *screen.tiles[1], palette::kText), 0);
}

TEST_F(ScreenshotTest, TintMultipliesAndAlphaBlendsOverWhatIsBelow) {
  auto& root = world.sceneRoot();
  auto& below = sample_screen::Box(world, "Below", root, {540, 960}, {600, 600});
  below.AddComponent<engine::Picture>().color = {0, 0, 1, 1};  // plain shape: a blue square
  auto& above = sample_screen::Box(world, "Above", root, {540, 960}, {300, 300});
  above.AddComponent<engine::Picture>().color = {1, 0, 0, 0.5f};
  world.Step(1.0f / 60);
  PixelImage image = Render(540, 960);
  // The upper square covers the middle half of this one, from 0.25 to 0.75, so a probe at 0.1 sees
  // pure blue.
  EXPECT_TRUE(Near(Probe(image, view, below, 0.1f, 0.1f), Rgba{0, 0, 255, 255}));
  // Half of red over blue gives 127.5 in both channels; the tolerance of 3 absorbs the rounding
  // either way.
  EXPECT_TRUE(Near(Probe(image, view, above, 0.5f, 0.5f), Rgba{128, 0, 127, 255}, 3))
      << Probe(image, view, above, 0.5f, 0.5f);
}

TEST_F(ScreenshotTest, RotatedPictureCoversItsTurnedRectangle) {
  auto& bar = sample_screen::Box(world, "Bar", world.sceneRoot(), {540, 960}, {800, 100});
  bar.AddComponent<engine::Picture>().color = {0, 0, 0, 1};
  bar.rect.rotationZ = 90;
  world.Step(1.0f / 60);
  PixelImage image = Render(540, 960);
  // Along its length (now vertical) it is black; where it lay before it is not.
  EXPECT_TRUE(Near(Probe(image, view, bar, 0.1f, 0.5f), Rgba{0, 0, 0, 255}));
  EXPECT_TRUE(Near(Probe(image, view, bar, 0.9f, 0.5f), Rgba{0, 0, 0, 255}));
  // Unturned, the bar would span x from 140 to 940 and cover 890. Turned, it spans only 490 to
  // 590, so this point must show the background.
  engine::Vec2 unturnedEnd = view.ToPixels({540 + 350, 960});
  EXPECT_FALSE(Near(image.At(int(unturnedEnd.x), int(unturnedEnd.y)), Rgba{0, 0, 0, 255}));
}

TEST_F(ScreenshotTest, LetterboxBarsFrameTheCanvasInAWideWindow) {
  sample_screen::Build(world);
  world.Step(1.0f / 60);
  PixelImage image = Render(1000, 960);  // canvas 540 wide, bars of 230 px each side
  EXPECT_NEAR(view.offsetX, 230, 0.5f);
  // The bars span x from 0 to 230 and from 770 to 1000, so 100 and 900 fall well inside them,
  // while 240 is just 10 pixels into the canvas.
  EXPECT_TRUE(Near(image.At(100, 480), palette::kBackgroundDeep));
  EXPECT_TRUE(Near(image.At(900, 480), palette::kBackgroundDeep));
  EXPECT_TRUE(Near(image.At(240, 5), palette::kBackground));
}

TEST_F(ScreenshotTest, WritesAPngOfTheRequestedSize) {
  sample_screen::Build(world);
  auto path = std::filesystem::path(VAJEH_BINARY_DIR) / "screenshot_test.png";
  // A picture left by an earlier run would otherwise let the read below pass even if nothing was
  // written.
  std::filesystem::remove(path);
  vajeh::ScreenshotOptions options;
  options.path = path;
  options.width = 360;
  options.height = 640;
  options.renderer.labels = &painter;
  ASSERT_EQ(vajeh::WriteScreenshot(world, options), 0);
  std::string error;
  PixelImage read = vajeh::render::ReadPng(path, error);
  ASSERT_FALSE(read.Empty()) << error;
  EXPECT_EQ(read.width, 360);
  EXPECT_EQ(read.height, 640);
}

TEST_F(ScreenshotTest, UnwritablePathFailsWithAnError) {
  sample_screen::Build(world);
  vajeh::ScreenshotOptions options;
  options.path = "/nonexistent-folder/shot.png";
  // The failure comes back as 1 rather than as an exception, and the reason must be the last line
  // in the log, at error level.
  EXPECT_EQ(vajeh::WriteScreenshot(world, options), 1);
  ASSERT_FALSE(log.Lines().empty());
  EXPECT_EQ(log.Lines().back().level, engine::LogLevel::Error);
}

}  // namespace
