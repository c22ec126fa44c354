// What an open window costs the machine, measured in the game's own window
// loop (software renderer, sound on as a player has it):
//   BM_IdleCpu       a level left alone for 10 s: share of one core
//   BM_AdCountdownCpu the stand-in advertisement counting down: share of one core
//   BM_FadeCpu       scene-change curtains fading one after another
//   BM_ResizeMemory  resident memory before and after 100 window resizes
// Each CPU figure is paired, alternating, with the same span of a bare SDL
// loop that sleeps in SDL_WaitEventTimeout, the least a window can cost.
// Needs a display (bench/run-all starts Xvfb).
#include <SDL.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "app/game_session.h"
#include "app/label_fonts.h"
#include "app/stepped_game.h"
#include "app/window_run.h"
#include "engine/log.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "pairs.h"
#include "platform/frontend.h"
#include "platform/sdl/display.h"
#include "platform/sdl/sdl_frontend.h"
#include "platform/sdl/sdl_handles.h"
#include "render/draw_list.h"
#include "scratch_game.h"
#include "screens/scene_transition.h"
#include "sdl_video.h"

namespace {

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto s = [](timeval t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return s(usage.ru_utime) + s(usage.ru_stime);
}

double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double ResidentMiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024;
  return -1;
}

bench::ScratchGame Game(const std::string& scene) {
  // Noon in Tehran, when free coins are offered.
  bench::ScratchGame game("vajeh-bench-load", engine::WallTime{1798014600LL * 1000000, 210});
  game->world().LoadSceneNow(scene);
  return game;
}

// Calls `mark` once, `after` seconds into the world's run (the loop sleeps
// when idle, so the moment is a timer of the world's own).
struct Marker : engine::Cloneable<Marker, engine::Behaviour> {
  std::function<void()> mark;
  float after = 1;
  void Start() override { Invoke(after, mark); }
};

// Runs the game's window for `settle` + `seconds` and gives the CPU share
// of one core over the last `seconds`. `during` (optional) runs every frame.
double WindowCpuShare(vajeh::SteppedGame& game, double settle, double seconds,
                      std::function<void()> during = {}) {
  engine::World& world = game.world();
  auto labels = vajeh::MakeLabelPainter(VAJEH_SOURCE_DIR, game.log());
  vajeh::WindowOptions options;
  options.contentRoot = VAJEH_SOURCE_DIR "/content";
  options.labels = labels.get();
  options.closeAfterSeconds = settle + seconds;
  double cpuAt = -1, wallAt = 0;
  auto& marker = world.Create("BenchMarker").AddComponent<Marker>();
  marker.after = static_cast<float>(settle);
  marker.mark = [&] { cpuAt = CpuSeconds(), wallAt = Now(); };
  struct Every : engine::Cloneable<Every, engine::Behaviour> {
    std::function<void()> call;
    void Update() override {
      if (call) call();
    }
  };
  if (during) world.Create("BenchEveryFrame").AddComponent<Every>().call = during;
  if (vajeh::RunWindow(world, game.log(), options) != 0 || cpuAt < 0) return -1;
  return 100 * (CpuSeconds() - cpuAt) / (Now() - wallAt);
}

// The bare yardstick: an SDL window that only waits for events.
double BareCpuShare(double seconds) {
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540,
                                        960, SDL_WINDOW_RESIZABLE);
  if (!window) return -1;
  double cpu = CpuSeconds(), start = Now();
  SDL_Event event;
  while (Now() - start < seconds)
    if (SDL_WaitEventTimeout(&event, 100) == 1 && event.type == SDL_QUIT) break;
  double share = 100 * (CpuSeconds() - cpu) / (Now() - start);
  SDL_DestroyWindow(window);
  return share;
}

void Report(benchmark::State& state, const bench::Pairs& pairs) {
  state.counters["gamePercent"] = bench::Median(pairs.game);
  state.counters["barePercent"] = bench::Median(pairs.bare);
  state.counters["pairs"] = static_cast<double>(pairs.game.size());
}

void BM_IdleCpu(benchmark::State& state) {
  bench::Video video;
  const double seconds = static_cast<double>(state.range(1));
  for (auto _ : state) {
    bench::Pairs pairs = bench::Alternate(
        static_cast<int>(state.range(0)), [&] { return WindowCpuShare(*Game("1"), 1, seconds); },
        [&] { return BareCpuShare(seconds); });
    Report(state, pairs);
  }
}
BENCHMARK(BM_IdleCpu)->Args({10, 10})->Iterations(1)->Unit(benchmark::kSecond);

void BM_AdCountdownCpu(benchmark::State& state) {
  bench::Video video;
  const double seconds = 3;  // of the five the countdown runs
  auto countdown = [&] {
    auto game = Game("Menu");
    // As a player gets there: the coin panel, free coins, the advertisement.
    const std::string script = (game.folder() / "to-the-advertisement.vjs").string();
    std::ofstream(script) << "tap ChannelPanel/CloseButton\ntap CoinButton\n"
                             "tap FreeCoinButton\nwait 1.6\n"
                             "expect active Advertisement true\n";
    if (vajeh::PlayScript(*game, script) != 0) return -1.0;
    return WindowCpuShare(*game, 0.5, seconds);
  };
  for (auto _ : state) {
    bench::Pairs pairs = bench::Alternate(static_cast<int>(state.range(0)), countdown,
                                          [&] { return BareCpuShare(seconds); });
    Report(state, pairs);
  }
}
BENCHMARK(BM_AdCountdownCpu)->Arg(10)->Iterations(1)->Unit(benchmark::kSecond);

void BM_FadeCpu(benchmark::State& state) {
  bench::Video video;
  const double seconds = 3;
  auto fading = [&] {
    auto game = Game("1");
    engine::World& world = game->world();
    engine::Object* curtain = world.FindWithTag(vajeh::kTransitionTag, true);
    if (!curtain) return -1.0;
    auto* animator = curtain->GetComponent<engine::Animator>();
    auto* picture = curtain->GetComponent<engine::Picture>();
    // A new fade as soon as one ends, the curtain lifted in between.
    return WindowCpuShare(*game, 0.5, seconds, [animator, picture] {
      if (animator->playing()) return;
      picture->color.a = 0;
      animator->SetTrigger(vajeh::kCloseTrigger);
    });
  };
  for (auto _ : state) {
    bench::Pairs pairs = bench::Alternate(static_cast<int>(state.range(0)), fading,
                                          [&] { return BareCpuShare(seconds); });
    Report(state, pairs);
  }
}
BENCHMARK(BM_FadeCpu)->Arg(10)->Iterations(1)->Unit(benchmark::kSecond);

// A level in the game's window resized to 100 different sizes, a frame
// drawn at each.
void BM_ResizeMemory(benchmark::State& state) {
  auto game = Game("1");
  engine::World& world = game->world();
  auto labels = vajeh::MakeLabelPainter(VAJEH_SOURCE_DIR, game->log());
  vajeh::sdl::SdlFrontendOptions options;
  options.contentRoot = VAJEH_SOURCE_DIR "/content";
  options.labels = labels.get();
  vajeh::sdl::SdlFrontend frontend(game->log(), options);
  if (!frontend.ok()) {
    state.SkipWithError("no window (no display?)");
    return;
  }
  auto frame = [&] {
    frontend.PollEvents(0);
    world.Step(1.0f / 60);
    auto view = vajeh::ViewOf(frontend, world);
    frontend.Present(vajeh::render::CollectDrawList(world, view), view);
  };
  for (int i = 0; i < 5; ++i) frame();
  const double before = ResidentMiB();
  const int resizes = static_cast<int>(state.range(0));
  for (auto _ : state) {
    for (int i = 0; i < resizes; ++i) {
      SDL_SetWindowSize(frontend.window(), 400 + (i * 37) % 600, 700 + (i * 53) % 500);
      frame();
      frame();
    }
  }
  state.counters["beforeMiB"] = before;
  state.counters["afterMiB"] = ResidentMiB();
}
BENCHMARK(BM_ResizeMemory)->Arg(100)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
