// What an open window costs the machine, measured in the game's own window
// loop (software renderer, sound on as a player has it):
//   BM_IdleCpu       a level left alone for 10 s: share of one core
//   BM_FadeCpu       scene-change curtains fading one after another
//   BM_SceneChangeMemory  resident memory over 1,000 scene changes
//   BM_AllLevelsMemory    resident memory over every level of the pack won
//                         in one window
// (earlyMiB after a tenth of the steps, lateMiB after the last). Each CPU
// figure is paired, alternating, with the same span of a bare SDL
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
#include <sstream>
#include <string>

#include "app/game_session.h"
#include "app/label_fonts.h"
#include "app/log_file.h"
#include "app/script_runner.h"
#include "app/stepped_game.h"
#include "app/window_run.h"
#include "app/winning_script.h"
#include "core/level_pack.h"
#include "engine/log.h"
#include "engine/resources.h"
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

// The game's window drawing frames of `game`, its log kept as the window
// keeps it.
struct Window {
  explicit Window(vajeh::SteppedGame& game) : game(game) {
    game.log().KeepAtMost(vajeh::kKeptLogLines);
    options.contentRoot = VAJEH_SOURCE_DIR "/content";
    options.labels = labels.get();
    frontend = std::make_unique<vajeh::sdl::SdlFrontend>(game.log(), options);
  }
  void Frames(int n) {
    engine::World& world = game.world();
    for (int i = 0; i < n; ++i) {
      frontend->PollEvents(0);
      world.Step(1.0f / 60);
      auto view = vajeh::ViewOf(*frontend, world);
      frontend->Present(vajeh::render::CollectDrawList(world, view), view);
    }
  }
  vajeh::SteppedGame& game;
  std::unique_ptr<vajeh::render::LabelPainter> labels =
      vajeh::MakeLabelPainter(VAJEH_SOURCE_DIR, game.log());
  vajeh::sdl::SdlFrontendOptions options;
  std::unique_ptr<vajeh::sdl::SdlFrontend> frontend;
};

// Resident memory after the first tenth of `steps` (everything made once by
// then) and after all of them: flat when the two are about the same.
// `step` gives what went wrong, empty when nothing did.
void Resident(benchmark::State& state, int steps, const std::function<std::string(int)>& step) {
  double early = -1;
  for (auto _ : state)
    for (int i = 0; i < steps; ++i) {
      if (const std::string failed = step(i); !failed.empty()) {
        state.SkipWithError(failed.c_str());
        return;
      }
      if (i + 1 == steps / 10) early = ResidentMiB();
    }
  state.counters["earlyMiB"] = early;
  state.counters["lateMiB"] = ResidentMiB();
}

// The menu, the level select and level 1 in turn, a few frames each.
void BM_SceneChangeMemory(benchmark::State& state) {
  auto game = Game("Menu");
  Window window(*game);
  if (!window.frontend->ok()) {
    state.SkipWithError("no window (no display?)");
    return;
  }
  const char* scenes[] = {"Menu", "Levels", "1"};
  Resident(state, static_cast<int>(state.range(0)), [&](int i) {
    game->world().LoadSceneNow(scenes[i % 3]);
    window.Frames(3);
    return std::string();
  });
}
BENCHMARK(BM_SceneChangeMemory)->Arg(1000)->Iterations(1)->Unit(benchmark::kSecond);

// Every level of the pack won in turn in one window, as a player plays
// them: the level, its answer tapped in, the win panel with its picture.
void BM_AllLevelsMemory(benchmark::State& state) {
  auto game = Game("1");
  Window window(*game);
  if (!window.frontend->ok()) {
    state.SkipWithError("no window (no display?)");
    return;
  }
  engine::Resources content(VAJEH_SOURCE_DIR "/content");
  const vajeh::LevelPack pack = vajeh::LoadLevelPack(content);
  std::ostringstream said;
  vajeh::ScriptRunner script(*game, said, said);
  Resident(state, static_cast<int>(pack.levels.size()), [&](int i) {
    const vajeh::LevelData& level = pack.levels[static_cast<size_t>(i)];
    game->world().LoadSceneNow(std::to_string(level.number));
    window.Frames(3);
    std::istringstream lines(vajeh::WinningScript(level));
    said.str("");
    if (script.Run(lines, "level " + std::to_string(level.number)) != 0) return said.str();
    window.Frames(30);
    return std::string();
  });
}
BENCHMARK(BM_AllLevelsMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
