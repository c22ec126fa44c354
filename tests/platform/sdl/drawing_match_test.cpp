// A screenshot shows what the window shows: the same scenes drawn in a
// window by SDL's software renderer and by the shared pixel drawing that
// --screenshot uses agree to within a few steps of each colour channel
// (blending and stretching round a little differently, and turned pieces
// may land a pixel apart), tinted art, fades,
// stretched level pictures and labels included.
#include <gtest/gtest.h>

#include <sstream>

#include "app/label_fonts.h"
#include "app/script_runner.h"
#include "app/stepped_game.h"
#include "platform/headless/headless_frontend.h"
#include "platform/sdl/renderer.h"
#include "render/draw_list.h"
#include "support/temp_dir.h"

namespace {

// Per channel; a wrong colour, a missing tint or a picture out of place
// differs by tens or hundreds.
constexpr int kTolerance = 6;

int Worst(const uint8_t* a, const uint8_t* b) {
  int worst = 0;
  for (size_t c = 0; c < 3; ++c) worst = std::max(worst, std::abs(a[c] - b[c]));
  return worst;
}

struct Difference {
  int pixels = 0, largest = 0;
};

// Pixels of `a` that no pixel of `b` at most one away matches: the edges of
// turned pieces (the confetti) fall a pixel apart where the two drawings
// sample them.
Difference Compare(const vajeh::render::PixelImage& a, const vajeh::render::PixelImage& b) {
  Difference d;
  auto at = [](const vajeh::render::PixelImage& image, int x, int y) {
    return &image.pixels[(static_cast<size_t>(y) * image.width + x) * 4];
  };
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      int best = Worst(at(a, x, y), at(b, x, y));
      for (int dy = -1; dy <= 1 && best > kTolerance; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if (nx >= 0 && ny >= 0 && nx < b.width && ny < b.height)
            best = std::min(best, Worst(at(a, x, y), at(b, nx, ny)));
        }
      if (best > kTolerance) ++d.pixels;
      d.largest = std::max(d.largest, best);
    }
  return d;
}

TEST(DrawingMatchTest, TheWindowAndAScreenshotShowTheSamePixels) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
  struct Case {
    const char* scene;
    const char* script;  // played first
    float seconds;       // then this long
  };
  for (const Case& c : {Case{"Menu", "", 1}, Case{"Levels", "", 1}, Case{"1", "", 1},
                        // The win panel once its confetti has fallen: the level's picture
                        // stretched, tinted art.
                        Case{"1", "tap-letter آ\ntap-letter ب", 4},
                        // The curtain halfway through its fade.
                        Case{"Levels", "tap-level 1", 0.15f}}) {
    SCOPED_TRACE(std::string(c.scene) + " after \"" + c.script + "\"");
    TempDir dir;
    vajeh::SteppedGame game(vajeh::GameOptions{dir.path(), VAJEH_SOURCE_DIR "/content", 1, {}});
    game.world().LoadSceneNow(c.scene);
    game.RunFor(1.0f);
    std::ostringstream said;
    vajeh::ScriptRunner script(game, said, said);
    std::istringstream lines(c.script);
    for (std::string line; std::getline(lines, line);) ASSERT_EQ(script.RunLine(line), "");
    game.RunFor(c.seconds);
    auto labels = vajeh::MakeLabelPainter(VAJEH_SOURCE_DIR, game.log());
    const vajeh::render::RendererOptions options{VAJEH_SOURCE_DIR "/content", labels.get()};

    const int w = 540, h = 960;
    vajeh::sdl::WindowPtr window(SDL_CreateWindow("match", 0, 0, w, h, SDL_WINDOW_HIDDEN));
    ASSERT_TRUE(window) << SDL_GetError();
    vajeh::sdl::RendererPtr software(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    ASSERT_TRUE(software) << SDL_GetError();
    vajeh::sdl::Renderer renderer(software.get(), game.log(), options);
    auto view = renderer.View(game.world());
    renderer.Draw(vajeh::render::CollectDrawList(game.world(), view), view);
    vajeh::render::PixelImage shown(w, h);
    ASSERT_EQ(SDL_RenderReadPixels(software.get(), nullptr, SDL_PIXELFORMAT_RGBA32,
                                   shown.pixels.data(), w * 4),
              0);
    Difference d = Compare(shown, vajeh::DrawWorldImage(game.world(), w, h, options));
    EXPECT_EQ(d.pixels, 0) << "largest difference " << d.largest;
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
