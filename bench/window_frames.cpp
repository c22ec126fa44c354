// Frames in a real window drawn by SDL's software renderer, as the game runs
// by default, each paired with the bare yardstick in the same window: one
// clear and present, what bench/bare/bare_sdl.c does. A game frame is a full
// redraw: world step, draw list, every picture and label, present.
//   BM_SceneFrame/<scene>/<size>[/Pixels]  a still screen
//   BM_MotionFrames/<motion>/<size>        300 frames while something moves:
//       letters flying to their slots and back, the wrong-answer shake, the
//       scene-change curtain fading, the win panel's confetti
// "/Pixels" draws the other way a window could: the shared pixel drawing
// (render/pixel_renderer.h) put on the screen through one streaming texture.
// Counters: the game's and the bare frame's median ("game", "bare") and
// slowest ("slowest", "bareSlowest"), in ms.
// Needs a display at least 1080x1920 (bench/run-all starts Xvfb).
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/label_fonts.h"
#include "app/script_runner.h"
#include "app/stepped_game.h"
#include "engine/log.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "pairs.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/sdl_handles.h"
#include "render/draw_list.h"
#include "render/pixel_renderer.h"
#include "scratch_game.h"
#include "screens/scene_transition.h"

namespace {

enum class Drawing { Sdl, Pixels };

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
  std::unique_ptr<vajeh::render::PixelRenderer> pixels;
  vajeh::render::PixelImage frame;
  vajeh::sdl::TexturePtr streamed;
  std::ostringstream said;
  vajeh::ScriptRunner script{*game, said, said};
  bool ok = false;

  Session(const std::string& scene, int width, int height, Drawing drawing = Drawing::Sdl) {
    game->world().LoadSceneNow(scene);
    labels = vajeh::MakeLabelPainter(VAJEH_SOURCE_DIR, game->log());
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    window.reset(SDL_CreateWindow("bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                  height, SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) return;
    sdl.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!sdl) return;
    const vajeh::render::RendererOptions options{VAJEH_SOURCE_DIR "/content", labels.get()};
    if (drawing == Drawing::Sdl) {
      renderer = std::make_unique<vajeh::sdl::Renderer>(sdl.get(), game->log(), options);
    } else {
      pixels = std::make_unique<vajeh::render::PixelRenderer>(game->log(), options);
      streamed.reset(SDL_CreateTexture(sdl.get(), SDL_PIXELFORMAT_RGBA32,
                                       SDL_TEXTUREACCESS_STREAMING, width, height));
      if (!streamed) return;
    }
    for (int i = 0; i < 3; ++i) GameFrame();  // starts, textures and label images made once
    ok = true;
  }
  ~Session() {
    renderer.reset();
    streamed.reset();
    sdl.reset();
    window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  double GameFrame() {
    auto start = std::chrono::steady_clock::now();
    engine::World& world = game->world();
    world.Step(1.0f / 60);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl.get(), &w, &h);
    auto view = vajeh::render::CanvasView::Fit(world.canvasSize(), w, h);
    auto list = vajeh::render::CollectDrawList(world, view);
    if (renderer) {
      renderer->Draw(list, view);
    } else {
      pixels->Draw(list, view, frame);
      SDL_UpdateTexture(streamed.get(), nullptr, frame.pixels.data(), frame.width * 4);
      SDL_RenderCopy(sdl.get(), streamed.get(), nullptr, nullptr);
    }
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
  // Script commands, one a line (app/script_runner.h); false when one failed.
  bool Play(const std::string& lines) {
    std::istringstream in(lines);
    for (std::string line; std::getline(in, line);)
      if (!script.RunLine(line).empty()) return false;
    return true;
  }
};

void Report(benchmark::State& state, const bench::Pairs& pairs) {
  pairs.Report(state);
  state.counters["slowest"] = *std::max_element(pairs.game.begin(), pairs.game.end());
  state.counters["bareSlowest"] = *std::max_element(pairs.bare.begin(), pairs.bare.end());
  state.SetIterationTime(bench::Median(pairs.game) / 1000);
}

void BM_SceneFrame(benchmark::State& state, const char* scene, int width, int height,
                   Drawing drawing) {
  Session session(scene, width, height, drawing);
  if (!session.ok) {
    state.SkipWithError("no window (no display?)");
    return;
  }
  for (auto _ : state)
    Report(state,
           bench::Alternate(
               100, [&] { return session.GameFrame(); }, [&] { return session.BareFrame(); }));
}

// A motion: what sets it going, then how many of the frames after it are
// timed; the rounds take turns until 300 frames are timed.
struct Round {
  std::function<bool(Session&)> start;
  int frames;
};

std::function<bool(Session&)> Commands(std::string lines) {
  return [lines](Session& s) { return s.Play(lines); };
}

std::vector<Round> MotionRounds(const std::string& motion) {
  if (motion == "LetterFlights")
    return {{Commands("tap-letter آ"), 24}, {Commands("tap-placed 0"), 24}};
  if (motion == "WrongShake")
    return {{Commands("tap-letter ب\ntap-letter ی\ntap-letter س"), 45},
            {Commands("tap-placed 2\ntap-placed 1\ntap-placed 0"), 24}};
  if (motion == "Fade")
    return {{[](Session& s) {
               engine::Object* curtain = s.game->world().FindWithTag(vajeh::kTransitionTag, true);
               auto* animator = curtain ? curtain->GetComponent<engine::Animator>() : nullptr;
               if (!animator) return false;
               curtain->GetComponent<engine::Picture>()->color.a = 0;
               animator->SetTrigger(vajeh::kCloseTrigger);
               return true;
             },
             30}};
  // The win: the answer tapped in, the panel rising with its confetti; the
  // level starts afresh for the next round.
  return {{[](Session& s) {
             s.game->world().LoadSceneNow("1");
             for (int i = 0; i < 3; ++i) s.game->Step();
             return s.Play("tap-letter آ\ntap-letter ب");
           },
           100}};
}

const char* MotionScene(const std::string& motion) { return motion == "WrongShake" ? "3" : "1"; }

void BM_MotionFrames(benchmark::State& state, const char* motion, int width, int height) {
  Session session(MotionScene(motion), width, height);
  if (!session.ok) {
    state.SkipWithError("no window (no display?)");
    return;
  }
  const std::vector<Round> rounds = MotionRounds(motion);
  for (auto _ : state) {
    bench::Pairs pairs;
    for (size_t round = 0; pairs.game.size() < 300; ++round) {
      const Round& r = rounds[round % rounds.size()];
      if (!r.start(session)) {
        state.SkipWithError("the motion did not start");
        return;
      }
      for (int f = 0; f < r.frames && pairs.game.size() < 300; ++f) {
        // The order in a pair flips every frame, as bench::Alternate does.
        if (f % 2) {
          double bare = session.BareFrame();
          pairs.Add(session.GameFrame(), bare);
        } else {
          double game = session.GameFrame();
          pairs.Add(game, session.BareFrame());
        }
      }
    }
    Report(state, pairs);
  }
}

void Register() {
  struct Still {
    const char* name;
    const char* scene;
    int width, height;
  };
  for (const Still& still : {Still{"Menu", "Menu", 540, 960}, Still{"Levels", "Levels", 540, 960},
                             Still{"Level1", "1", 540, 960}, Still{"Level1", "1", 1080, 1920}})
    for (Drawing drawing : {Drawing::Sdl, Drawing::Pixels}) {
      const std::string name = std::string("BM_SceneFrame/") + still.name + "/" +
                               std::to_string(still.width) + "x" + std::to_string(still.height) +
                               (drawing == Drawing::Pixels ? "/Pixels" : "");
      benchmark::RegisterBenchmark(name.c_str(), BM_SceneFrame, still.scene, still.width,
                                   still.height, drawing)
          ->Iterations(1)
          ->UseManualTime();
    }
  for (auto [width, height] : {std::pair{540, 960}, {1080, 1920}})
    for (const char* motion : {"LetterFlights", "WrongShake", "Fade", "Confetti"}) {
      const std::string name = std::string("BM_MotionFrames/") + motion + "/" +
                               std::to_string(width) + "x" + std::to_string(height);
      benchmark::RegisterBenchmark(name.c_str(), BM_MotionFrames, motion, width, height)
          ->Iterations(1)
          ->UseManualTime();
    }
}

}  // namespace

int main(int argc, char** argv) {
  Register();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
