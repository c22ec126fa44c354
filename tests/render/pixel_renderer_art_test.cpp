// The pixel drawing keeps its art under a budget as the window does: after
// many window sizes it holds little more than one screen's art, and art let
// go is painted again exactly as before.
#include <gtest/gtest.h>

#include "render/draw_list.h"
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

}  // namespace
