// The window's renderer: dimming and curtains filled with their colour and
// tint, art painted ahead taken by the frame it was painted for, and art of
// old sizes let go.
#include "platform/sdl/renderer.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/art.h"
#include "core/palette.h"
#include "platform/headless/headless_frontend.h"
#include "platform/sdl/screenshot.h"
#include "render/pixel_renderer.h"
#include "render/png_file.h"
#include "render/render_test_support.h"
#include "render/sample_screen.h"
#include "support/temp_dir.h"

namespace {

using vajeh::render::PixelImage;
using vajeh::render::Rgba;
namespace palette = vajeh::palette;
namespace art = vajeh::art;

class RendererTest : public RenderTest {
 protected:
  engine::Object& FullScreen(const char* name, const char* key, engine::Object* parent = nullptr) {
    engine::Object& o = world.Create(name, parent ? parent : &world.sceneRoot());
    o.rect.anchorMin = {0, 0};
    o.rect.anchorMax = {1, 1};
    o.rect.sizeDelta = {0, 0};
    o.AddComponent<engine::Picture>().sprite = art::Builtin(key);
    return o;
  }
};

// `over` at alpha `a` (0 to 1) over the opaque `under`.
Rgba Over(Rgba under, Rgba over, float a) {
  auto mix = [a](int u, int o) { return static_cast<uint8_t>(u + (o - u) * a + 0.5f); };
  return {mix(under.r, over.r), mix(under.g, over.g), mix(under.b, over.b), 255};
}

TEST_F(RendererTest, DimmingAndCurtainsBlendTheirColourAndTintOverWhatIsBelow) {
  struct Case {
    const char* key;
    engine::Color tint;
    Rgba expected;
  };
  const float overlayAlpha = palette::kOverlay.a / 255.0f;
  // A dark, half-clear tint on the overlay multiplies its colour and strength.
  const engine::Color tint = engine::Color::Rgb255(46, 42, 36, 140 / 255.0f);
  engine::Object* shown = nullptr;
  for (const Case& c : {
           Case{art::kOverlay,
                {1, 1, 1, 1},
                Over(palette::kLetterTile, palette::kOverlay, overlayAlpha)},
           Case{art::kOverlay, tint,
                Over(palette::kLetterTile,
                     Rgba{static_cast<uint8_t>(palette::kOverlay.r * tint.r),
                          static_cast<uint8_t>(palette::kOverlay.g * tint.g),
                          static_cast<uint8_t>(palette::kOverlay.b * tint.b), 255},
                     overlayAlpha * tint.a)},
           Case{art::kFade, {1, 1, 1, 1}, palette::kBackground},
           Case{
               art::kFade, {1, 1, 1, 0.5f}, Over(palette::kLetterTile, palette::kBackground, 0.5f)},
           Case{art::kFade, {0, 0, 0, 0.5f}, Over(palette::kLetterTile, {0, 0, 0, 255}, 0.5f)},
       }) {
    SCOPED_TRACE(std::string(c.key) + " alpha " + std::to_string(c.tint.a));
    if (shown) shown->SetActive(false);
    shown = &FullScreen("Case", "");  // the plain shape, opaque
    FullScreen("Dim", c.key, shown).GetComponent<engine::Picture>()->color = c.tint;
    world.Step(1.0f / 60);
    PixelImage image = vajeh::sdl::RenderWorldImage(world, 540, 960, {});
    ASSERT_FALSE(image.Empty());
    for (auto [x, y] : {std::pair{0, 0}, {270, 480}, {539, 959}})
      EXPECT_TRUE(render_probe::Near(image.At(x, y), c.expected, 2))
          << image.At(x, y) << " wanted " << c.expected << " at " << x << "," << y;
  }
}

// Art and labels painted ahead on another thread are what the next frame
// draws, instead of painting its own; painted for another size they are
// left, and the frame looks as it always does.
TEST_F(RendererTest, ArtPaintedAheadIsTakenByTheFrameItWasPaintedFor) {
  sample_screen::Build(world);
  world.Step(1.0f / 60);
  CountingLabelPainter painter;
  vajeh::render::RendererOptions options{{}, &painter};
  const int w = 540, h = 960;
  vajeh::sdl::SurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
  vajeh::sdl::RendererPtr software(SDL_CreateSoftwareRenderer(surface.get()));
  ASSERT_TRUE(software);
  auto frame = [&](vajeh::sdl::Renderer& renderer) {
    auto view = renderer.View(world);
    renderer.Draw(vajeh::render::CollectDrawList(world, view), view);
    SDL_RenderPresent(software.get());
    auto* p = static_cast<const uint8_t*>(surface->pixels);
    return std::vector<uint8_t>(p, p + static_cast<size_t>(surface->pitch) * h);
  };
  vajeh::sdl::Renderer plain(software.get(), log, options);
  const std::vector<uint8_t> expected = frame(plain);
  const int labels = painter.paints;
  ASSERT_GT(labels, 0);
  auto ahead = [&](int aw, int ah) {
    auto view = vajeh::render::CanvasView::Fit(world.canvasSize(), aw, ah);
    return vajeh::render::PaintArtOf(vajeh::render::CollectDrawList(world, view), view, &painter);
  };

  // Painted ahead, and marked: the frame shows the marks where the art is.
  vajeh::render::PaintedArt marked = ahead(w, h);
  ASSERT_FALSE(marked.art.empty());
  for (auto& [id, image] : marked.art)
    for (size_t i = 0; i < image.pixels.size(); i += 4)
      image.pixels[i] = 255, image.pixels[i + 1] = 0, image.pixels[i + 2] = 255,
      image.pixels[i + 3] = 255;
  vajeh::sdl::Renderer taking(software.get(), log, options);
  taking.Offer(std::move(marked));
  painter.paints = 0;
  std::vector<uint8_t> drawn = frame(taking);
  EXPECT_EQ(painter.paints, 0) << "labels painted again";
  int magenta = 0;
  for (size_t i = 0; i < drawn.size(); i += 4)
    magenta += drawn[i] == 255 && drawn[i + 1] == 0 && drawn[i + 2] == 255;
  EXPECT_GT(magenta, w * h / 2);  // the background among them

  // Painted as they are, they draw the frame as painting them then would.
  vajeh::sdl::Renderer same(software.get(), log, options);
  same.Offer(ahead(w, h));
  EXPECT_TRUE(frame(same) == expected);
  // Painted for a window of another size, they are let go.
  vajeh::sdl::Renderer other(software.get(), log, options);
  other.Offer(ahead(720, 1000));
  painter.paints = 0;
  EXPECT_TRUE(frame(other) == expected);
  EXPECT_EQ(painter.paints, labels);
}

// A level's picture read and stretched ahead is what the window draws: it
// is taken by the drawing, here from a file that is gone by then.
TEST_F(RendererTest, APicturePaintedAheadIsTakenAtTheSizeItIsShown) {
  TempDir dir;
  const auto file = dir.path() / "Picture.png";
  std::string error;
  PixelImage picture(64, 64);
  for (size_t i = 0; i < picture.pixels.size(); i += 4)
    picture.pixels[i] = 200, picture.pixels[i + 3] = 255;
  ASSERT_TRUE(vajeh::render::WritePng(picture, file, error)) << error;
  engine::Object& shown = world.Create("Picture", &world.sceneRoot());
  shown.rect.sizeDelta = {301, 233};  // neither the file's size nor whole pixels at every scale
  shown.AddComponent<engine::Picture>().sprite = engine::Sprite{"Picture", file.string()};
  world.Step(1.0f / 60);
  auto view = vajeh::render::CanvasView::Fit(world.canvasSize(), 720, 1000);
  const vajeh::render::DrawList list = vajeh::render::CollectDrawList(world, view);
  vajeh::render::PaintedArt ahead;
  ahead.art = vajeh::render::PaintPicturesOf(list, dir.path());
  ASSERT_EQ(ahead.art.size(), 1u);
  std::filesystem::remove(file);

  vajeh::sdl::SurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormat(0, 720, 1000, 32, SDL_PIXELFORMAT_RGBA32));
  vajeh::sdl::RendererPtr software(SDL_CreateSoftwareRenderer(surface.get()));
  ASSERT_TRUE(software);
  vajeh::sdl::Renderer renderer(software.get(), log, {dir.path(), nullptr});
  renderer.Offer(std::move(ahead));
  renderer.Draw(list, view);
  for (const engine::LogLine& line : log.Lines())
    EXPECT_EQ(line.text.find("picture"), std::string::npos) << line.text;
  EXPECT_EQ(renderer.textures().artCount(), 1u);
}

TEST_F(RendererTest, ArtOfSizesNoLongerDrawnIsLetGoPastTheBudget) {
  vajeh::sdl::SurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32));
  vajeh::sdl::RendererPtr software(SDL_CreateSoftwareRenderer(surface.get()));
  ASSERT_TRUE(software);
  const size_t budget = 100 * 100 * 4 * 3;  // three 100x100 pictures
  vajeh::sdl::TextureStore store(software.get(), log, {}, budget);
  auto panel = [&](int side) {
    return store.Art(art::kPanel, vajeh::render::ArtSize{side, side, 1, 0});
  };
  SDL_Texture* kept = panel(100);
  for (int side = 101; side < 140; ++side) {
    store.BeginFrame();
    ASSERT_TRUE(panel(side));
    panel(100);  // still drawn every frame: stays
    EXPECT_LE(store.artBytes(), budget + 140 * 140 * 4);
  }
  EXPECT_EQ(panel(100), kept);
  EXPECT_LE(store.artCount(), 4u);
  // A size let go is painted again when it is shown again.
  EXPECT_TRUE(panel(101));
  // One frame's art is all kept, however far past the budget: letting it go
  // would paint it again every frame.
  store.BeginFrame();
  std::vector<SDL_Texture*> frame;
  for (int side = 200; side < 210; ++side) frame.push_back(panel(side));
  for (int side = 200; side < 210; ++side) EXPECT_EQ(panel(side), frame[side - 200]);
  EXPECT_GE(store.artCount(), 10u);
}

}  // namespace
