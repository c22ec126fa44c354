// From a tap to what it brings on screen, in the game's own window loop
// (software renderer, sound on as a player has it):
//   BM_TapToFrame     a letter button of level 1 tapped: the first frame
//                     that answers it
//   BM_TapToNewScene  level 1's button on the idle level select tapped: the
//                     first frame that answers it, and the first frame of
//                     the level complete (the 0.6 s of the scene transition
//                     and whatever the loop adds to them)
// The tap is a mouse press pushed from another thread while the loop sleeps,
// as a player's comes. Each game run is paired, alternating, with a bare SDL
// loop that waits for the same pushed press, presents a cleared frame at
// once, then (for the new scene) frames for 0.6 s and the last one.
// Needs a display (bench/run-all starts Xvfb).
#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/game_session.h"
#include "app/label_fonts.h"
#include "app/stepped_game.h"
#include "app/window_run.h"
#include "engine/log.h"
#include "engine/world.h"
#include "pairs.h"
#include "platform/sdl/display.h"
#include "puzzle/level.h"
#include "render/canvas_view.h"
#include "scratch_game.h"
#include "screens/levels.h"
#include "screens/scene_transition.h"
#include "sdl_video.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;  // the window, as it opens
constexpr double kIdleBeforeTap = 1.5;      // seconds: the screen has gone quiet
constexpr double kAfterTap = 2;             // the new scene settles well within

double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bench::ScratchGame Game(const std::string& scene) {
  bench::ScratchGame game("vajeh-bench-tap", engine::WallTime{1798014600LL * 1000000, 210});
  game->world().LoadSceneNow(scene);
  game->Step();  // the screen's controllers start and make their buttons
  return game;
}

// Pushes a left press and its release at `pixel` of the only window,
// `after` seconds from now, and gives the moment the press went in.
std::thread TapLater(double after, engine::Vec2 pixel, std::atomic<double>& tappedAt) {
  return std::thread([=, &tappedAt] {
    std::this_thread::sleep_for(std::chrono::duration<double>(after));
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = SDL_PRESSED;
    event.button.clicks = 1;
    event.button.x = static_cast<int>(pixel.x);
    event.button.y = static_cast<int>(pixel.y);
    tappedAt = Now();
    SDL_PushEvent(&event);
    event.type = SDL_MOUSEBUTTONUP;
    event.button.state = SDL_RELEASED;
    SDL_PushEvent(&event);
  });
}

struct Answer {
  double toFrame = -1;  // ms from the tap to the first frame after it
  double toScene = -1;  // ms from the tap to the first frame of the new scene complete
};

struct Shown {
  double at;
  std::string scene;
  std::uint64_t signature;
};

// Taps `target` of the game's window once its screen is quiet. With
// `newScene`, also when the frames of that scene reached what it settles to.
Answer GameTap(vajeh::SteppedGame& game, const engine::Object& target,
               const std::string& newScene) {
  engine::World& world = game.world();
  auto labels = vajeh::MakeLabelPainter(VAJEH_SOURCE_DIR, game.log());
  vajeh::WindowOptions options;
  options.contentRoot = VAJEH_SOURCE_DIR "/content";
  options.labels = labels.get();
  options.closeAfterSeconds = kIdleBeforeTap + kAfterTap;
  std::vector<Shown> shown;
  options.onPresent = [&](const vajeh::FrameStats& stats) {
    shown.push_back({Now(), world.activeSceneName(), stats.shownSignature});
  };
  const auto view = vajeh::render::CanvasView::Fit(world.canvasSize(), kWidth, kHeight);
  std::atomic<double> tappedAt{-1};
  std::thread tapper = TapLater(kIdleBeforeTap, view.ToPixels(target.WorldCenter()), tappedAt);
  const int failed = vajeh::RunWindow(world, game.log(), options);
  tapper.join();
  Answer answer;
  if (failed || shown.empty()) return answer;
  const double tap = tappedAt;
  size_t first = 0;
  while (first < shown.size() && shown[first].at < tap) ++first;
  // Quiet before the tap, or the tap did not find the loop asleep.
  if (first == 0 || first == shown.size() || tap - shown[first - 1].at < 0.25) return answer;
  answer.toFrame = (shown[first].at - tap) * 1000;
  if (newScene.empty()) return answer;
  const Shown& settled = shown.back();
  if (settled.scene != newScene) return answer;
  for (size_t i = first; i < shown.size(); ++i)
    if (shown[i].scene == newScene && shown[i].signature == settled.signature) {
      answer.toScene = (shown[i].at - tap) * 1000;
      break;
    }
  return answer;
}

// The bare yardstick: a window that sleeps for events, presents a cleared
// frame on the press and, holding `hold` seconds, frames until then and one
// more after.
Answer BareTap(double hold) {
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        kWidth, kHeight, SDL_WINDOW_RESIZABLE);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  Answer answer;
  if (!renderer) return answer;
  SDL_SetRenderDrawColor(renderer, 245, 238, 220, 255);
  auto present = [&] {
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
  };
  present();
  std::atomic<double> tappedAt{-1};
  std::thread tapper = TapLater(0.3, {kWidth / 2.0f, kHeight / 2.0f}, tappedAt);
  SDL_Event event;
  const double start = Now();
  double pressed = -1;
  while (Now() - start < 5) {
    int ms = pressed < 0 ? 100 : 16;
    if (SDL_WaitEventTimeout(&event, ms) == 1 && event.type == SDL_MOUSEBUTTONDOWN && pressed < 0) {
      present();
      pressed = Now();
      answer.toFrame = (pressed - tappedAt) * 1000;
      if (hold <= 0) break;
      continue;
    }
    if (pressed < 0) continue;
    present();
    if (Now() - pressed >= hold) {
      answer.toScene = (Now() - tappedAt) * 1000;
      break;
    }
  }
  tapper.join();
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  return answer;
}

void BM_TapToFrame(benchmark::State& state) {
  bench::Video video;
  bench::Pairs pairs;
  for (auto _ : state)
    pairs = bench::Alternate(
        static_cast<int>(state.range(0)),
        [] {
          auto game = Game("1");
          auto* level = game->world().FindComponent<vajeh::Level>();
          if (!level || !level->GetLettersParent()) return -1.0;
          return GameTap(*game, level->GetLettersParent()->child(0), "").toFrame;
        },
        [] { return BareTap(0).toFrame; });
  pairs.Report(state);
}
BENCHMARK(BM_TapToFrame)->Arg(10)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_TapToNewScene(benchmark::State& state) {
  bench::Video video;
  bench::Pairs frame, scene;
  for (auto _ : state)
    for (int i = 0; i < state.range(0); ++i) {
      Answer game, bare;
      auto tapGame = [&] {
        auto levels = Game("Levels");
        auto* select = levels->world().FindComponent<vajeh::Levels>();
        if (select && !select->levels.empty() && select->levels[0])
          game = GameTap(*levels, *select->levels[0].get(), "1");
      };
      auto tapBare = [&] { bare = BareTap(vajeh::kTransitionSeconds); };
      if (i % 2 == 0) {
        tapGame();
        tapBare();
      } else {
        tapBare();
        tapGame();
      }
      frame.Add(game.toFrame, bare.toFrame);
      scene.Add(game.toScene, bare.toScene);
    }
  scene.Report(state);
  state.counters["frameGame"] = bench::Median(frame.game);
  state.counters["frameBare"] = bench::Median(frame.bare);
  state.counters["sceneWorst"] = *std::max_element(scene.game.begin(), scene.game.end());
  state.counters["sceneBest"] = *std::min_element(scene.game.begin(), scene.game.end());
}
BENCHMARK(BM_TapToNewScene)->Arg(10)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
