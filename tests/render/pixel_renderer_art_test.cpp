// The pixel drawing keeps its art under a budget as the window does: after
// many window sizes it holds little more than one screen's art, and art let
// go is painted again exactly as before.
#include <gtest/gtest.h>

#include "render/draw_list.h"
#include "render/painted_art.h"
#include "render/pixel_renderer.h"
#include "render/render_test_support.h"
#include "render/sample_screen.h"

namespace {

class PixelRendererArtTest : public RenderTest {
 protected:
  vajeh::render::PixelImage Frame(vajeh::render::PixelRenderer& renderer, int w, int h) {
    auto view = vajeh::render::CanvasView::Fit(world.canvasSize(), w, h);
    vajeh::render::PixelImage image;
    renderer.Draw(vajeh::render::CollectDrawList(world, view), view, image);
    return image;
  }
};

TEST_F(PixelRendererArtTest, ArtOfSizesNoLongerDrawnIsLetGoAndPaintedAgainAlike) {
  sample_screen::Build(world);
  world.Step(1.0f / 60);
  vajeh::render::PixelRenderer unbounded(log, {});
  const vajeh::render::PixelImage first = Frame(unbounded, 540, 960);
  const size_t oneScreen = unbounded.artBytes();
  ASSERT_GT(oneScreen, 0u);

  vajeh::render::PixelRenderer renderer(log, {}, oneScreen * 2);
  EXPECT_EQ(Frame(renderer, 540, 960).pixels, first.pixels);
  size_t largest = 0;
  for (int step = 1; step <= 30; ++step) {
    Frame(renderer, 540 + 13 * step, 960 + 7 * step);  // a window being resized
    largest = std::max(largest, renderer.artBytes());
  }
  // Two screens' budget and one screen of the largest size over it at most.
  EXPECT_LE(largest, oneScreen * 2 + oneScreen * 4);
  EXPECT_LT(renderer.artCount(), 30u * 3);
  // The first size was let go long ago: painted again, it looks the same.
  EXPECT_EQ(Frame(renderer, 540, 960).pixels, first.pixels);
}

// The first frame's art and labels are painted ahead on two threads and
// offered: the frame drawn with them is the frame drawn without, and what
// was offered is not painted again.
TEST_F(PixelRendererArtTest, ArtAndLabelsOfferedAreDrawnAsTheyWerePainted) {
  sample_screen::Build(world);
  world.Step(1.0f / 60);
  CountingLabelPainter painter;
  vajeh::render::PixelRenderer plain(log, {{}, &painter});
  const vajeh::render::PixelImage expected = Frame(plain, 540, 960);
  ASSERT_GT(painter.paints, 0);

  auto view = vajeh::render::CanvasView::Fit(world.canvasSize(), 540, 960);
  const vajeh::render::DrawList list = vajeh::render::CollectDrawList(world, view);
  vajeh::render::PaintedArt ahead;
  ahead.art = vajeh::render::PaintBuiltinArtOf(list, view);
  ahead.labels = vajeh::render::PaintLabelsOf(list, view, painter);
  ASSERT_FALSE(ahead.art.empty());
  const size_t art = ahead.art.size();
  const int paintedAhead = painter.paints;

  vajeh::render::PixelRenderer offered(log, {{}, &painter});
  offered.Offer(std::move(ahead));
  EXPECT_EQ(offered.artCount(), art);
  EXPECT_EQ(Frame(offered, 540, 960).pixels, expected.pixels);
  EXPECT_EQ(painter.paints, paintedAhead);
  EXPECT_EQ(offered.artCount(), art);  // nothing painted beside what was offered
}

}  // namespace
