// CPU time of one frame of the first level's screen with SDL's software renderer
// at 540x960 (world step, display list, draw, present), beside a bare SDL
// clear-and-present of the same size as the yardstick.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <unistd.h>
#include "app/headless_game.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/world.h"
#include "platform/label_fonts.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/sdl_handles.h"
#include "render/draw_list.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;

struct SoftwareTarget {
  vajeh::sdl::SurfacePtr surface{
      SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32)};
  vajeh::sdl::RendererPtr renderer{SDL_CreateSoftwareRenderer(surface.get())};
};

void BareClearAndPresent(benchmark::State& state) {
  SoftwareTarget target;
  for (auto _ : state) {
    SDL_SetRenderDrawColor(target.renderer.get(), 245, 238, 220, 255);
    SDL_RenderClear(target.renderer.get());
    SDL_RenderPresent(target.renderer.get());
    benchmark::DoNotOptimize(target.surface->pixels);
  }
}
BENCHMARK(BareClearAndPresent)->MeasureProcessCPUTime()->UseRealTime();

void LevelScreenFrame(benchmark::State& state) {
  char folder[] = "/tmp/vajeh-bench-XXXXXX";
  if (!mkdtemp(folder)) std::abort();
  vajeh::HeadlessGame game(
      vajeh::GameOptions{folder, VAJEH_SOURCE_DIR "/content", 1, std::nullopt});
  game.world().LoadSceneNow("1");
  engine::World& world = game.world();
  engine::Log& log = game.log();
  auto labels = vajeh::sdl::MakeLabelPainter(VAJEH_SOURCE_DIR, log);
  SoftwareTarget target;
  vajeh::sdl::Renderer renderer(target.renderer.get(), log,
                                {VAJEH_SOURCE_DIR "/content", labels.get()});
  auto frame = [&] {
    world.Step(1.0f / 60);
    auto view = renderer.View(world);
    renderer.Draw(vajeh::sdl::CollectDrawList(world, view), view);
    SDL_RenderPresent(target.renderer.get());
  };
  frame();  // textures and label images are made once, before timing
  for (auto _ : state) {
    frame();
    benchmark::DoNotOptimize(target.surface->pixels);
  }
  state.counters["labelPaints"] = renderer.labelPaints();
}
BENCHMARK(LevelScreenFrame)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
