#include "platform/sdl/window_app.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>

#include "engine/log.h"
#include "engine/world.h"
#include "platform/sdl/audio.h"
#include "platform/sdl/frame_pacer.h"
#include "platform/sdl/input.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/sdl_handles.h"
#include "render/draw_list.h"

namespace vajeh::sdl {
namespace {

// Frames stepped after the last change, so end-of-frame removals, delayed
// layouts and the last frame of an animation all reach the screen.
constexpr int kSettleFrames = 3;

double Seconds(Uint64 ticks) {
  return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency());
}

struct VideoSession {
  bool ok = false;
  VideoSession() { ok = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0; }
  ~VideoSession() {
    if (ok) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
};

}  // namespace

bool WantsAcceleration(bool asked, const char* renderDriver) {
  if (asked) return true;
  return renderDriver && *renderDriver && SDL_strcasecmp(renderDriver, "software") != 0;
}

bool DisplayAvailable() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver && *driver) return true;
  auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
  };
  return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

int RunWindow(engine::World& world, engine::Log& log, const WindowOptions& options) {
  bool accelerated = WantsAcceleration(options.accelerated, std::getenv("SDL_RENDER_DRIVER"));
  if (!accelerated)
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  VideoSession video;
  if (!video.ok) {
    log.Error(std::string("Window: cannot start video: ") + SDL_GetError());
    return 1;
  }
  WindowPtr window(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                    SDL_WINDOWPOS_CENTERED, options.width, options.height,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window) {
    log.Error(std::string("Window: cannot open a window: ") + SDL_GetError());
    return 1;
  }
  SDL_SetWindowMinimumSize(window.get(), 180, 320);
  RendererPtr sdlRenderer;
  if (accelerated)
    sdlRenderer.reset(
        SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  if (!sdlRenderer) sdlRenderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!sdlRenderer) {
    log.Error(std::string("Window: cannot make a renderer: ") + SDL_GetError());
    return 1;
  }
  // Sound opens in the background once the first frame is on screen.
  std::unique_ptr<SdlAudioOutput> audio;
  if (options.sound) {
    audio = std::make_unique<SdlAudioOutput>(log, options.contentRoot,
                                             SdlAudioOutput::Opening::InBackground);
    world.audio().SetOutput(audio.get());
  }
  Renderer renderer(sdlRenderer.get(), log, RendererOptions{options.contentRoot, options.labels});
  SDL_StartTextInput();

  WindowStats stats;
  stats.window = window.get();
  Uint64 opened = SDL_GetPerformanceCounter();
  Uint64 lastFrame = opened;
  std::uint64_t shownSignature = 0;
  bool redraw = true;
  int settle = kSettleFrames;
  bool running = true;
  while (running) {
    double untilTimer = world.NextTimerDue() - world.time();
    bool busy = redraw || settle > 0 || world.NeedsFrameNow();
    double wait =
        FramePacer::WaitSeconds(busy, Seconds(SDL_GetPerformanceCounter() - lastFrame), untilTimer);
    if (options.closeAfterSeconds > 0)
      wait = std::min(wait, std::max(0.0, options.closeAfterSeconds -
                                              Seconds(SDL_GetPerformanceCounter() - opened)));
    SDL_Event event;
    bool have;
    if (std::isinf(wait)) {
      have = SDL_WaitEvent(&event) == 1;
    } else {
      int ms = static_cast<int>(std::ceil(wait * 1000));
      have = ms > 0 ? SDL_WaitEventTimeout(&event, ms) == 1 : SDL_PollEvent(&event) == 1;
    }
    bool activity = false;
    SDL_Window* sdlWindow = window.get();
    while (have) {
      if (event.type == SDL_QUIT) running = false;
      if (event.type == SDL_WINDOWEVENT && event.window.windowID == SDL_GetWindowID(sdlWindow) &&
          (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
           event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
           event.window.event == SDL_WINDOWEVENT_SHOWN ||
           event.window.event == SDL_WINDOWEVENT_RESTORED))
        redraw = true;
      PointerMapping mapping;
      mapping.view = renderer.View(world);
      SDL_GetWindowSize(sdlWindow, &mapping.windowWidth, &mapping.windowHeight);
      if (QueueInput(event, world, mapping)) activity = true;
      have = SDL_PollEvent(&event) == 1;
    }
    if (options.closeAfterSeconds > 0 &&
        Seconds(SDL_GetPerformanceCounter() - opened) >= options.closeAfterSeconds)
      running = false;
    if (!running) break;

    Uint64 now = SDL_GetPerformanceCounter();
    double elapsed = Seconds(now - lastFrame);
    bool woke = busy || activity || redraw || elapsed + 1e-3 >= untilTimer;
    if (!woke) continue;  // an event that is not input (mouse motion, focus): nothing to do
    lastFrame = now;
    world.Step(static_cast<float>(FramePacer::Step(elapsed, !busy, untilTimer)));
    ++stats.framesStepped;

    CanvasView view = renderer.View(world);
    DrawList list = CollectDrawList(world, view);
    if (redraw || list.signature != shownSignature) {
      renderer.Draw(list, view);
      SDL_RenderPresent(sdlRenderer.get());
      ++stats.framesDrawn;
      shownSignature = list.signature;
      redraw = false;
      settle = kSettleFrames;
      if (options.onPresent) options.onPresent(stats);
      if (stats.framesDrawn == 1) {
        if (audio) audio->BeginOpening();
        if (options.exitAfterFirstFrame) running = false;
      }
    } else if (activity) {
      settle = kSettleFrames;
    } else if (settle > 0) {
      --settle;
    }
  }
  SDL_StopTextInput();
  if (audio) world.audio().SetOutput(nullptr);
  if (options.stats) *options.stats = stats;
  return 0;
}

}  // namespace vajeh::sdl
