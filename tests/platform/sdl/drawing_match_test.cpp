// The headless front end draws what the desktop window draws: the same
// scenes through SDL's software renderer and through the shared software
// drawing give the same pixels, stretched level pictures included, so
// screenshots show the window's frames.
#include <gtest/gtest.h>

#include "app/headless_game.h"
#include "platform/headless/headless_frontend.h"
#include "platform/label_fonts.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/screenshot.h"
#include "render/draw_list.h"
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

// The game a second into `scene`, with the fonts to draw it.
struct Shown {
  explicit Shown(const char* scene)
      : game(vajeh::GameOptions{dir.path(), VAJEH_SOURCE_DIR "/content", 1, std::nullopt}) {
    game.world().LoadSceneNow(scene);
    game.RunFor(1.0f);
  }
  TempDir dir;
  vajeh::HeadlessGame game;
  std::unique_ptr<vajeh::render::LabelPainter> labels =
      vajeh::MakeLabelPainter(VAJEH_SOURCE_DIR, game.log());
  vajeh::render::RendererOptions options{VAJEH_SOURCE_DIR "/content", labels.get()};
};

TEST(DrawingMatchTest, HeadlessFramesMatchTheSoftwareRenderersPixelForPixel) {
  for (const char* scene : {"Menu", "Levels", "1", "3"}) {
    Shown shown(scene);
    vajeh::HeadlessGame& game = shown.game;
    const vajeh::render::RendererOptions& options = shown.options;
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

// A window draws with textures in its own colour order, where a surface of
// ours keeps the images' order: the pixels are the same.
TEST(DrawingMatchTest, AWindowsFramesMatchTheSharedDrawing) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
  for (const char* scene : {"Levels", "1"}) {
    SCOPED_TRACE(scene);
    Shown shown(scene);
    vajeh::HeadlessGame& game = shown.game;
    const vajeh::render::RendererOptions& options = shown.options;
    const int w = 540, h = 960;
    vajeh::sdl::WindowPtr window(SDL_CreateWindow("match", 0, 0, w, h, SDL_WINDOW_HIDDEN));
    ASSERT_TRUE(window) << SDL_GetError();
    vajeh::sdl::RendererPtr software(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    ASSERT_TRUE(software) << SDL_GetError();
    vajeh::sdl::Renderer renderer(software.get(), game.log(), options);
    vajeh::render::PixelImage drawn(w, h);
    for (int frame = 0; frame < 3; ++frame) {  // the later frames from kept textures
      game.world().Step(1.0f / 60);
      auto view = renderer.View(game.world());
      renderer.Draw(vajeh::render::CollectDrawList(game.world(), view), view);
      ASSERT_EQ(SDL_RenderReadPixels(software.get(), nullptr, SDL_PIXELFORMAT_RGBA32,
                                     drawn.pixels.data(), w * 4),
                0);
      SDL_RenderPresent(software.get());
    }
    Difference d = Compare(drawn, vajeh::DrawWorldImage(game.world(), w, h, options));
    EXPECT_EQ(d.pixels, 0) << "largest difference " << d.largest;
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
