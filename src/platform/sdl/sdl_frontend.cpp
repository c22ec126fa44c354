#include "platform/sdl/sdl_frontend.h"

#include <SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <cmath>
#include <cstdlib>

#include "engine/log.h"
#include "platform/sdl/input.h"
#include "platform/sdl/window_size.h"

namespace vajeh::sdl {
namespace {

constexpr int kSmallestWidth = 180, kSmallestHeight = 320;

}  // namespace

bool WantsAcceleration(bool asked, const char* renderDriver) {
  if (asked) return true;
  return renderDriver && *renderDriver && SDL_strcasecmp(renderDriver, "software") != 0;
}

SdlFrontend::SdlFrontend(engine::Log& log, const SdlFrontendOptions& options)
    : SoundAndLinks(log), log_(log) {
#ifdef __GLIBC__
  // Textures and label images of a few megabytes come and go as the window
  // is resized. glibc raises its threshold for giving such blocks their own
  // mapping each time one is freed, after which they stay in the heap and
  // the heap only grows; a fixed threshold hands them back to the system.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
  bool accelerated = WantsAcceleration(options.accelerated, std::getenv("SDL_RENDER_DRIVER"));
  if (!accelerated)
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  events_ = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0;
  video_ = events_ && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (!video_) {
    log.TellPlayer(engine::LogLevel::Error,
                   std::string("Window: cannot start video: ") + SDL_GetError());
    return;
  }
  WindowSize size{options.width, options.height};
  SDL_Rect usable{};
  if (options.fitDisplay && SDL_GetDisplayUsableBounds(0, &usable) == 0)
    size = FitWindowToDisplay(size, {usable.w, usable.h}, {kSmallestWidth, kSmallestHeight});
  window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                 SDL_WINDOWPOS_CENTERED, size.width, size.height,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window_) {
    log.TellPlayer(engine::LogLevel::Error,
                   std::string("Window: cannot open a window: ") + SDL_GetError());
    return;
  }
  if (accelerated)
    sdlRenderer_.reset(SDL_CreateRenderer(window_.get(), -1,
                                          SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  if (!sdlRenderer_)
    sdlRenderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!sdlRenderer_) {
    log.TellPlayer(engine::LogLevel::Error,
                   std::string("Window: cannot make a renderer: ") + SDL_GetError());
    return;
  }
  // Opening the sound device is slow, so it waits until the first frame shows.
  if (options.sound)
    audio_ = std::make_unique<SdlAudioOutput>(log, options.contentRoot,
                                              SdlAudioOutput::Opening::InBackground);
  renderer_ = std::make_unique<Renderer>(
      sdlRenderer_.get(), log, render::RendererOptions{options.contentRoot, options.labels});
  SDL_StartTextInput();
}

SdlFrontend::~SdlFrontend() {
  if (renderer_) SDL_StopTextInput();
  audio_.reset();
  renderer_.reset();
  sdlRenderer_.reset();
  window_.reset();
  if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (events_) SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

DrawableSize SdlFrontend::drawableSize() const {
  DrawableSize size;
  if (sdlRenderer_) SDL_GetRendererOutputSize(sdlRenderer_.get(), &size.width, &size.height);
  return size;
}

void SdlFrontend::Present(const render::DrawList& list, const render::CanvasView& view) {
  if (!renderer_) return;
  renderer_->Draw(list, view);
  SDL_RenderPresent(sdlRenderer_.get());
  presented_ = true;
}

std::vector<FrontendEvent> SdlFrontend::PollEvents(double seconds) {
  // What the first frame does not need waits until it is on screen and the
  // game has time to wait. Sound opens on a thread of its own: the mixer's
  // thirty libraries then load while the player takes the screen in, not
  // beside the first frame or a close that follows it at once (the program
  // ends without waiting for them; see EndProgram). The window's smallest
  // size is told to the window manager, a round trip to the display.
  if (presented_ && seconds > 0) {
    if (audio_) audio_->BeginOpening();
    if (!smallestSizeSet_ && window_)
      SDL_SetWindowMinimumSize(window_.get(), kSmallestWidth, kSmallestHeight);
    smallestSizeSet_ = true;
  }
  std::vector<FrontendEvent> events;
  SDL_Event event;
  bool have;
  if (std::isinf(seconds)) {
    have = SDL_WaitEvent(&event) == 1;
  } else {
    int ms = static_cast<int>(std::ceil(seconds * 1000));
    have = ms > 0 ? SDL_WaitEventTimeout(&event, ms) == 1 : SDL_PollEvent(&event) == 1;
  }
  SDL_Window* window = window_.get();
  while (have) {
    if (event.type == SDL_QUIT)
      events.push_back(FrontendEvent{FrontendEvent::Kind::Quit, {}, {}, {}});
    if (window && event.type == SDL_WINDOWEVENT &&
        event.window.windowID == SDL_GetWindowID(window) &&
        (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
         event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
         event.window.event == SDL_WINDOWEVENT_SHOWN ||
         event.window.event == SDL_WINDOWEVENT_RESTORED))
      events.push_back(FrontendEvent{FrontendEvent::Kind::Redraw, {}, {}, {}});
    PointerMapping mapping;
    DrawableSize size = drawableSize();
    mapping.view.outputWidth = size.width;
    mapping.view.outputHeight = size.height;
    if (window) SDL_GetWindowSize(window, &mapping.windowWidth, &mapping.windowHeight);
    FrontendEvent input;
    if (ToFrontendEvent(event, mapping, input)) events.push_back(std::move(input));
    have = SDL_PollEvent(&event) == 1;
  }
  return events;
}

}  // namespace vajeh::sdl
