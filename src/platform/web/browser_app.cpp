#include "platform/web/browser_app.h"

#include <SDL.h>
#include <emscripten.h>

#include <memory>

#include "engine/log.h"
#include "engine/world.h"
#include "platform/sdl/audio.h"
#include "platform/sdl/frame_loop.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/sdl_handles.h"

namespace vajeh::web {
namespace {

// Everything the loop needs, alive for as long as the page.
struct Browser {
  engine::World* world = nullptr;
  engine::Log* log = nullptr;
  BrowserOptions options;
  sdl::WindowPtr window;
  sdl::RendererPtr sdlRenderer;
  std::unique_ptr<sdl::Renderer> renderer;
  std::unique_ptr<sdl::FrameLoop> loop;
  std::unique_ptr<sdl::SdlAudioOutput> audio;
};
Browser* browser = nullptr;

bool IsFirstTouch(const SDL_Event& event) {
  return event.type == SDL_FINGERDOWN || event.type == SDL_MOUSEBUTTONDOWN ||
         event.type == SDL_KEYDOWN;
}

void Frame(void*) {
  Browser& b = *browser;
  SDL_Event event;
  while (SDL_PollEvent(&event) == 1) {
    // Browsers let a page make sound only after the player touched it.
    if (!b.audio && IsFirstTouch(event)) {
      b.audio = std::make_unique<sdl::SdlAudioOutput>(*b.log, b.options.contentRoot);
      b.world->audio().SetOutput(b.audio.get());
    }
    b.loop->Take(event);
  }
  // For the page and its tests: the pictures drawn so far, and when the first
  // came (milliseconds since the page began to load).
  if (b.loop->Frame()) {
    long drawn = b.loop->stats().framesDrawn;
    EM_ASM(
        {
          Module.vajehFramesDrawn = $0;
          if ($0 == 1) Module.vajehFirstFrame = performance.now();
        },
        drawn);
  }
  if (b.options.afterFrame) b.options.afterFrame();
}

}  // namespace

int RunInBrowser(engine::World& world, engine::Log& log, BrowserOptions options) {
  auto b = std::make_unique<Browser>();
  b->world = &world;
  b->log = &log;
  b->options = std::move(options);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    log.Error(std::string("Window: cannot start video: ") + SDL_GetError());
    return 1;
  }
  // The page's style sizes the canvas (it fills a phone's screen) and SDL
  // follows it. The software renderer draws in CSS pixels: its frame buffer
  // knows nothing of the screen's pixel density.
  b->window.reset(SDL_CreateWindow("واژه", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 390,
                                   844, SDL_WINDOW_RESIZABLE));
  if (!b->window) {
    log.Error(std::string("Window: cannot open the canvas: ") + SDL_GetError());
    return 1;
  }
  b->sdlRenderer.reset(SDL_CreateRenderer(b->window.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!b->sdlRenderer) {
    log.Error(std::string("Window: cannot make a renderer: ") + SDL_GetError());
    return 1;
  }
  b->renderer = std::make_unique<sdl::Renderer>(
      b->sdlRenderer.get(), log, sdl::RendererOptions{b->options.contentRoot, b->options.labels});
  b->loop =
      std::make_unique<sdl::FrameLoop>(world, *b->renderer, b->window.get(), b->sdlRenderer.get());
  SDL_StartTextInput();
  browser = b.release();
  // The browser's animation frames pace the loop; a frame with nothing to
  // do returns at once, so an idle page costs next to nothing.
  emscripten_set_main_loop_arg(&Frame, nullptr, 0, false);
  return 0;
}

bool CanvasPointOnPage(float x, float y, float& pageX, float& pageY) {
  if (!browser || browser->loop->stats().framesDrawn == 0) return false;
  sdl::CanvasView view = browser->renderer->View(*browser->world);
  int pointsWide = 0, pointsHigh = 0;
  SDL_GetWindowSize(browser->window.get(), &pointsWide, &pointsHigh);
  if (view.outputWidth <= 0 || view.outputHeight <= 0) return false;
  engine::Vec2 pixel = view.ToPixels({x, y});
  pageX = pixel.x * static_cast<float>(pointsWide) / static_cast<float>(view.outputWidth);
  pageY = pixel.y * static_cast<float>(pointsHigh) / static_cast<float>(view.outputHeight);
  return true;
}

}  // namespace vajeh::web
