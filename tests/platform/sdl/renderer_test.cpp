// The renderer's cheap paths must look exactly like the plain ones: dimming
// and curtains filled rather than stretched, the clear left out under an
// opaque background, the backdrop of a dialog kept, rounded art's middle
// copied from a texture of its own, and art of old sizes let go.
#include "platform/sdl/renderer.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/art.h"
#include "core/palette.h"
#include "platform/headless/headless_frontend.h"
#include "platform/sdl/screenshot.h"
#include "render/opaque_inside.h"
#include "render/pixel_renderer.h"
#include "render/render_test_support.h"
#include "render/sample_screen.h"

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

TEST_F(RendererTest, ATintedPictureLooksTheSameWithItsTintPaintedIn) {
  sample_screen::Build(world);
  // Over the sample screen, a big tinted backdrop and a small tinted tile,
  // both with their tint painted into their art, and a translucent tile
  // tinted at the copy.
  FullScreen("Backdrop", art::kPanel).GetComponent<engine::Picture>()->color = art::kAccent;
  engine::Object& tile = world.Create("Tile", &world.sceneRoot());
  tile.rect.sizeDelta = {200, 200};
  tile.AddComponent<engine::Picture>().sprite = art::Builtin(art::kLetterTile);
  tile.GetComponent<engine::Picture>()->color = art::kAccent;
  engine::Object& faded = world.Create("Faded", &world.sceneRoot());
  faded.rect.sizeDelta = {120, 120};
  faded.rect.anchoredPosition = {0, 300};
  faded.AddComponent<engine::Picture>().sprite = art::Builtin(art::kLetterTile);
  engine::Color fadedTint = art::kHint;
  fadedTint.a = 0.5f;
  faded.GetComponent<engine::Picture>()->color = fadedTint;
  world.Step(1.0f / 60);
  for (auto [w, h] : {std::pair{540, 960}, {720, 1000}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    PixelImage window = vajeh::sdl::RenderWorldImage(world, w, h, {});
    PixelImage headless = vajeh::DrawWorldImage(world, w, h, {});
    ASSERT_EQ(window.pixels.size(), headless.pixels.size());
    int differ = 0;
    for (size_t i = 0; i < window.pixels.size(); i += 4)
      differ += std::memcmp(&window.pixels[i], &headless.pixels[i], 3) != 0;
    EXPECT_EQ(differ, 0);
    // The backdrop shows its tint: the centre is the accent colour.
    Rgba accent{static_cast<uint8_t>(art::kAccent.r * 255 + 0.5f),
                static_cast<uint8_t>(art::kAccent.g * 255 + 0.5f),
                static_cast<uint8_t>(art::kAccent.b * 255 + 0.5f), 255};
    EXPECT_TRUE(render_probe::Near(window.At(w / 2, h / 4), accent, 12)) << window.At(w / 2, h / 4);
  }
}

TEST_F(RendererTest, NoPixelOfTheLastFrameSurvivesWhenTheClearIsLeftOut) {
  sample_screen::Build(world);
  world.Step(1.0f / 60);
  // Odd sizes put the canvas edge between pixels.
  for (auto [w, h] : {std::pair{540, 960}, {541, 960}, {1001, 961}, {540, 1203}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    vajeh::sdl::SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    vajeh::sdl::RendererPtr software(SDL_CreateSoftwareRenderer(surface.get()));
    ASSERT_TRUE(software);
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 255, 0, 255, 255));
    vajeh::sdl::Renderer renderer(software.get(), log, {});
    auto view = renderer.View(world);
    renderer.Draw(vajeh::render::CollectDrawList(world, view), view);
    SDL_RenderPresent(software.get());
    int stale = 0;
    for (int y = 0; y < h; ++y) {
      auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
      for (int x = 0; x < w; ++x)
        stale += row[x * 4] == 255 && row[x * 4 + 1] == 0 && row[x * 4 + 2] == 255;
    }
    EXPECT_EQ(stale, 0);
  }
}

// Frames drawn over the kept backdrop of a dialog look exactly like frames
// drawn in full, whatever changes over it or under it.
TEST_F(RendererTest, AKeptBackdropDrawsWhatAFullDrawingDraws) {
  sample_screen::Screen screen = sample_screen::Build(world);
  engine::Object& dialog = FullScreen("Dialog", art::kOverlay);
  engine::Object& card = world.Create("Card", &dialog);
  card.rect.sizeDelta = {700, 500};
  card.AddComponent<engine::Picture>().sprite = art::Builtin(art::kPanel);
  engine::Object& text = world.Create("Text", &card);
  text.rect.anchorMin = {0, 0};
  text.rect.anchorMax = {1, 1};
  text.rect.sizeDelta = {0, 0};
  auto& label = text.AddComponent<engine::Label>();
  label.text = "پاداش تا ۵ ثانیه دیگر";
  label.fontSize = 60;
  label.color = art::kText;
  const int w = 540, h = 1000;  // bars above and below the canvas
  vajeh::sdl::SurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
  vajeh::sdl::RendererPtr software(SDL_CreateSoftwareRenderer(surface.get()));
  ASSERT_TRUE(software);
  vajeh::sdl::Renderer kept(software.get(), log, {});
  auto frame = [&](vajeh::sdl::Renderer& renderer) {
    world.Step(1.0f / 60);
    auto view = renderer.View(world);
    renderer.Draw(vajeh::render::CollectDrawList(world, view), view);
    SDL_RenderPresent(software.get());
    auto* p = static_cast<const uint8_t*>(surface->pixels);
    return std::vector<uint8_t>(p, p + static_cast<size_t>(surface->pitch) * h);
  };
  auto full = [&] {
    vajeh::sdl::Renderer fresh(software.get(), log, {});
    return frame(fresh);
  };
  struct Step {
    const char* what;
    std::function<void()> change;
    bool fromKept;  // drawn over the kept backdrop
  };
  for (const Step& step : {
           Step{"first frame", [] {}, false},
           Step{"second frame, the backdrop kept", [] {}, false},
           Step{"still", [] {}, true},
           Step{"the text over it changes", [&] { label.text = "پاداش تا ۴ ثانیه دیگر"; }, true},
           Step{"the card moves",
                [&] {
                  card.rect.anchoredPosition = {0, 40};
                },
                true},
           Step{"a second dialog over it",
                [&] {
                  engine::Object& top = world.Create("Card", &FullScreen("Second", art::kOverlay));
                  top.rect.sizeDelta = {500, 300};
                  top.AddComponent<engine::Picture>().sprite = art::Builtin(art::kPanel);
                },
                false},
           Step{"both kept", [] {}, false},
           Step{"still under both", [] {}, true},
           Step{"the second closes",
                [&] { world.sceneRoot().FindChild("Second")->SetActive(false); }, false},
           Step{"a tile under the dimming changes",
                [&] { screen.tiles[0]->GetComponent<engine::Picture>()->color = art::kAccent; },
                false},
           Step{"kept again", [] {}, false},
           Step{"the dimming lightens",
                [&] { dialog.GetComponent<engine::Picture>()->color.a = 0.5f; }, false},
           Step{"the dimming fades on, what lies under it kept",
                [&] { dialog.GetComponent<engine::Picture>()->color.a = 0.4f; }, true},
           Step{"and on", [&] { dialog.GetComponent<engine::Picture>()->color.a = 0.3f; }, true},
           Step{"the dialog closes", [&] { dialog.SetActive(false); }, false},
           Step{"a curtain starts to fade in over it",
                [&] {
                  engine::Object& curtain = FullScreen("Curtain", art::kFill);
                  curtain.GetComponent<engine::Picture>()->color = {0.1f, 0.2f, 0.3f, 0.25f};
                  // what stays shown over the curtain, as the coins do
                  engine::Object& coins = world.Create("Coins", &world.sceneRoot());
                  coins.rect.sizeDelta = {200, 80};
                  coins.AddComponent<engine::Picture>().sprite = art::Builtin(art::kPanel);
                },
                true},
           Step{"the curtain darkens over the kept screen",
                [&] {
                  world.sceneRoot().FindChild("Curtain")->GetComponent<engine::Picture>()->color.a =
                      0.7f;
                },
                true},
           Step{"the curtain goes",
                [&] {
                  world.sceneRoot().FindChild("Curtain")->SetActive(false);
                  world.sceneRoot().FindChild("Coins")->SetActive(false);
                },
                false},
           Step{"a plain screen over everything, hiding it",
                [&] {
                  FullScreen("Advertisement", art::kFill).GetComponent<engine::Picture>()->color =
                      art::kAccent;
                },
                false},
           Step{"the screen goes",
                [&] { world.sceneRoot().FindChild("Advertisement")->SetActive(false); }, false},
       }) {
    SCOPED_TRACE(step.what);
    step.change();
    int before = kept.keptBackdropFrames();
    std::vector<uint8_t> drawn = frame(kept);
    EXPECT_EQ(kept.keptBackdropFrames() - before, step.fromKept ? 1 : 0);
    EXPECT_TRUE(drawn == full());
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

TEST_F(RendererTest, AWholeFramePaintedAheadShowsOnceAndTheNextFrameDrawsWithItsArt) {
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
  // The pixel drawing's frame, marked so it shows where it is shown, with
  // the art and labels it painted; `signature` as it was drawn or not.
  auto ahead = [&](bool sameSignature) {
    auto view = vajeh::render::CanvasView::Fit(world.canvasSize(), w, h);
    vajeh::render::DrawList list = vajeh::render::CollectDrawList(world, view);
    vajeh::render::PixelRenderer drawing(log, options);
    vajeh::render::PaintedFrame painted{list.signature + (sameSignature ? 0 : 1), view, {}};
    drawing.Draw(list, view, painted.pixels);
    EXPECT_EQ(painted.pixels.width, w);
    for (size_t i = 0; i < painted.pixels.pixels.size(); i += 4)
      painted.pixels.pixels[i] = 255, painted.pixels.pixels[i + 1] = 0,
      painted.pixels.pixels[i + 2] = 255;
    vajeh::render::PaintedArt art = drawing.TakePainted();
    EXPECT_FALSE(art.art.empty());
    EXPECT_FALSE(art.labels.empty());
    art.frame = std::move(painted);
    return art;
  };

  vajeh::sdl::Renderer taking(software.get(), log, options);
  taking.Offer(ahead(true));
  painter.paints = 0;
  std::vector<uint8_t> first = frame(taking);
  int magenta = 0;
  for (size_t i = 0; i < first.size(); i += 4)
    magenta += first[i] == 255 && first[i + 1] == 0 && first[i + 2] == 255;
  EXPECT_EQ(magenta, w * h) << "the frame painted ahead is shown as it stands";
  EXPECT_TRUE(frame(taking) == expected) << "the next frame draws itself";
  EXPECT_EQ(painter.paints, 0) << "with the labels painted ahead";

  // A frame painted ahead for another list is not shown.
  vajeh::sdl::Renderer other(software.get(), log, options);
  other.Offer(ahead(false));
  EXPECT_TRUE(frame(other) == expected);
}

// A frame painted ahead in the window's byte order shows its colours in a
// window, and in a surface of ours, which takes the usual order.
TEST_F(RendererTest, AFramePaintedAheadBlueFirstShowsItsColours) {
  sample_screen::Build(world);
  world.Step(1.0f / 60);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
  const int w = 540, h = 960;
  vajeh::sdl::WindowPtr window(SDL_CreateWindow("ahead", 0, 0, w, h, SDL_WINDOW_HIDDEN));
  ASSERT_TRUE(window) << SDL_GetError();
  vajeh::sdl::SurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
  for (auto [what, output] :
       {std::pair{"window", SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE)},
        {"surface", SDL_CreateSoftwareRenderer(surface.get())}}) {
    SCOPED_TRACE(what);
    vajeh::sdl::RendererPtr software(output);
    ASSERT_TRUE(software);
    vajeh::sdl::Renderer renderer(software.get(), log, {});
    auto view = renderer.View(world);
    vajeh::render::DrawList list = vajeh::render::CollectDrawList(world, view);
    vajeh::render::PaintedFrame painted{list.signature, view, vajeh::render::PixelImage(w, h)};
    // Each row its own shade, so a row shown in another's place shows.
    for (size_t i = 0; i < painted.pixels.pixels.size(); i += 4)
      painted.pixels.pixels[i] = static_cast<uint8_t>(i / 4 / w % 251),
      painted.pixels.pixels[i + 1] = 100, painted.pixels.pixels[i + 2] = 200,
      painted.pixels.pixels[i + 3] = 255;
    painted.blueFirst = true;
    vajeh::render::PaintedArt art;
    art.frame = std::move(painted);
    renderer.Offer(std::move(art));
    renderer.Draw(list, view);
    std::vector<uint8_t> shown(static_cast<size_t>(w) * h * 4);
    ASSERT_EQ(
        SDL_RenderReadPixels(software.get(), nullptr, SDL_PIXELFORMAT_RGBA32, shown.data(), w * 4),
        0);
    int right = 0;
    for (size_t i = 0; i < shown.size(); i += 4)
      right += shown[i] == 200 && shown[i + 1] == 100 && shown[i + 2] == i / 4 / w % 251;
    EXPECT_EQ(right, w * h);
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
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

// A software renderer copies rounded art's opaque middle from a texture in
// the window's own format, row by row; its bytes count with the art's, and a
// store for a renderer on a graphics card makes none.
TEST_F(RendererTest, TheOpaqueMiddleOfRoundedArtIsKeptInTheWindowsOwnFormat) {
  vajeh::sdl::SurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32));
  vajeh::sdl::RendererPtr software(SDL_CreateSoftwareRenderer(surface.get()));
  ASSERT_TRUE(software);
  constexpr int kW = 120, kH = 80;
  for (bool middles : {true, false}) {
    SCOPED_TRACE(middles ? "software" : "graphics card");
    vajeh::sdl::TextureStore store(software.get(), log, {},
                                   vajeh::sdl::TextureStore::kArtBudgetBytes, middles);
    SDL_Texture* panel = store.Art(art::kPanel, vajeh::render::ArtSize{kW, kH, 1, 16});
    ASSERT_TRUE(panel);
    ASSERT_FALSE(store.IsOpaque(panel));
    const vajeh::render::PixelRect inside = store.OpaqueInside(panel);
    ASSERT_TRUE(vajeh::render::MostlyOpaqueInside(inside, kW, kH));
    SDL_Texture* middle = store.OpaqueMiddle(panel);
    if (!middles) {
      EXPECT_EQ(middle, nullptr);
      EXPECT_EQ(store.artBytes(), static_cast<size_t>(kW * kH * 4));
      continue;
    }
    ASSERT_TRUE(middle);
    Uint32 format = 0;
    int w = 0, h = 0;
    SDL_QueryTexture(middle, &format, nullptr, &w, &h);
    EXPECT_EQ(format, vajeh::sdl::TextureFormatsFor(software.get()).opaque);
    EXPECT_EQ(w, inside.w);
    EXPECT_EQ(h, inside.h);
    EXPECT_EQ(store.artBytes(), static_cast<size_t>((kW * kH + inside.w * inside.h) * 4));
  }
}

}  // namespace
