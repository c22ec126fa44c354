// The headless front end draws what the desktop window draws: the same
// scenes through SDL's software renderer and through the shared software
// drawing give the same pixels, stretched level pictures included, so
// screenshots show the window's frames.
#include <gtest/gtest.h>

#include "app/headless_game.h"
#include "platform/headless/headless_frontend.h"
#include "platform/label_fonts.h"
#include "platform/sdl/screenshot.h"
#include "support/temp_dir.h"

namespace {

struct Difference {
  int pixels = 0, largest = 0;
};

Difference Compare(const vajeh::render::PixelImage& a, const vajeh::render::PixelImage& b) {
  Difference d;
  for (size_t i = 0; i < a.pixels.size(); i += 4) {
    int worst = 0;
    for (size_t c = 0; c < 3; ++c)
      worst = std::max(worst, std::abs(a.pixels[i + c] - b.pixels[i + c]));
    if (worst > 0) ++d.pixels;
    d.largest = std::max(d.largest, worst);
  }
  return d;
}

TEST(DrawingMatchTest, HeadlessFramesMatchTheSoftwareRenderersPixelForPixel) {
  for (const char* scene : {"Menu", "Levels", "1", "3"}) {
    TempDir dir;
    vajeh::HeadlessGame game(
        vajeh::GameOptions{dir.path(), VAJEH_SOURCE_DIR "/content", 1, std::nullopt});
    game.world().LoadSceneNow(scene);
    game.RunFor(1.0f);
    auto labels = vajeh::MakeLabelPainter(VAJEH_SOURCE_DIR, game.log());
    vajeh::render::RendererOptions options{VAJEH_SOURCE_DIR "/content", labels.get()};
    for (auto [w, h] : {std::pair{540, 960}, {720, 1000}}) {
      SCOPED_TRACE(std::string(scene) + " " + std::to_string(w) + "x" + std::to_string(h));
      auto window = vajeh::sdl::RenderWorldImage(game.world(), w, h, options);
      auto headless = vajeh::DrawWorldImage(game.world(), w, h, options);
      ASSERT_EQ(window.width, headless.width);
      ASSERT_EQ(window.height, headless.height);
      Difference d = Compare(window, headless);
      EXPECT_EQ(d.pixels, 0) << "largest difference " << d.largest;
    }
  }
}

}  // namespace
