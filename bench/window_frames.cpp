// Software-rendered frames in a real 540x960 window (SDL's software
// renderer, as the game runs by default), each paired with the bare
// yardstick in the same window: one clear and present, what
// bench/bare/bare_sdl.c does. A game frame is a full redraw: world step,
// draw list, every picture and label, present.
//   BM_SceneFrame/<scene>  a still screen
//   BM_FadeFrame           frames of the scene-change curtain fading in
// Needs a display (bench/run-all starts Xvfb).
#include <SDL.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/headless_game.h"
#include "engine/log.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "pairs.h"
#include "platform/label_fonts.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/sdl_handles.h"
#include "render/draw_list.h"
#include "scratch_game.h"
#include "screens/scene_transition.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;

double Ms(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since)
      .count();
}

// The game on `scene` in a window of its own, drawn as the window loop does.
struct Session {
  bench::ScratchGame game{"vajeh-bench-frames"};
  std::unique_ptr<vajeh::render::LabelPainter> labels;
  vajeh::sdl::WindowPtr window;
  vajeh::sdl::RendererPtr sdl;
  std::unique_ptr<vajeh::sdl::Renderer> renderer;
  bool ok = false;

  explicit Session(const std::string& scene) {
    game->world().LoadSceneNow(scene);
    labels = vajeh::MakeLabelPainter(VAJEH_SOURCE_DIR, game->log());
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    window.reset(SDL_CreateWindow("bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                                  kHeight, SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) return;
    sdl.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!sdl) return;
    renderer = std::make_unique<vajeh::sdl::Renderer>(
        sdl.get(), game->log(),
        vajeh::render::RendererOptions{VAJEH_SOURCE_DIR "/content", labels.get()});
    for (int i = 0; i < 3; ++i) GameFrame();  // starts, textures and label images made once
    ok = true;
  }
  ~Session() {
    renderer.reset();
    sdl.reset();
    window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  double GameFrame() {
    auto start = std::chrono::steady_clock::now();
    engine::World& world = game->world();
    world.Step(1.0f / 60);
    auto view = renderer->View(world);
    renderer->Draw(vajeh::render::CollectDrawList(world, view), view);
    SDL_RenderPresent(sdl.get());
    return Ms(start);
  }
  double BareFrame() {
    auto start = std::chrono::steady_clock::now();
    SDL_SetRenderDrawColor(sdl.get(), 245, 238, 220, 255);
    SDL_RenderClear(sdl.get());
    SDL_RenderPresent(sdl.get());
    return Ms(start);
  }
};

void BM_SceneFrame(benchmark::State& state, const char* scene) {
  Session session(scene);
  if (!session.ok) {
    state.SkipWithError("no window (no display?)");
    return;
  }
  for (auto _ : state) {
    bench::Pairs pairs = bench::Alternate(
        200, [&] { return session.GameFrame(); }, [&] { return session.BareFrame(); });
    pairs.Report(state);
    state.SetIterationTime(bench::Median(pairs.game) / 1000);
  }
}
BENCHMARK_CAPTURE(BM_SceneFrame, Menu, "Menu")->Iterations(1)->UseManualTime();
BENCHMARK_CAPTURE(BM_SceneFrame, Levels, "Levels")->Iterations(1)->UseManualTime();
BENCHMARK_CAPTURE(BM_SceneFrame, Level1, "1")->Iterations(1)->UseManualTime();

// The curtain of a scene change: every frame of its half-second fade, over
// the level, each paired with a bare frame; then the curtain is lifted and
// the fade runs again.
void BM_FadeFrame(benchmark::State& state) {
  Session session("1");
  if (!session.ok) {
    state.SkipWithError("no window (no display?)");
    return;
  }
  engine::Object* curtain = session.game->world().FindWithTag(vajeh::kTransitionTag, true);
  if (!curtain) {
    state.SkipWithError("no curtain");
    return;
  }
  auto* animator = curtain->GetComponent<engine::Animator>();
  auto* picture = curtain->GetComponent<engine::Picture>();
  for (auto _ : state) {
    bench::Pairs pairs;
    for (int fade = 0; fade < 10; ++fade) {
      animator->SetTrigger(vajeh::kCloseTrigger);
      for (int frame = 0; frame < 30 && animator->playing(); ++frame) {
        double bare = session.BareFrame();
        pairs.Add(session.GameFrame(), bare);
      }
      picture->color.a = 0;
    }
    pairs.Report(state);
    state.SetIterationTime(bench::Median(pairs.game) / 1000);
  }
}
BENCHMARK(BM_FadeFrame)->Iterations(1)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
