#include "platform/web/browser_frontend.h"

#include <SDL.h>
#include <emscripten.h>

#include <utility>

#include "engine/log.h"
#include "platform/sdl/input.h"
#include "platform/web/browser_saves.h"
#include "platform/web/browser_speech.h"
#include "platform/web/page_pictures.h"

namespace vajeh::web {
namespace {

// The channel and the stores open in a tab of their own, which cannot reach
// back into the game's page (so the browser does not say whether it opened).
int OpenInNewTab(const char* url) {
  EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener"); }, url);
  return 0;
}

// How the page draws: WebGL unless the address asks for "?draw=software"
// (the software renderer on the canvas's pixels) or "?draw=css" (the
// software renderer at CSS pixels, blurred on a phone: for comparisons).
EM_JS(int, DrawingAsked, (), {
  var asked = new URLSearchParams(location.search).get("draw");
  return asked == "software" ? 1 : asked == "css" ? 2 : 0;
});
enum class Drawing { WebGl = 0, Software = 1, CssPixels = 2 };

// A phone may take the GPU from a page it does not show (another app needed
// the memory): WebGL then loses its context and everything made with it,
// and gives a new one back later. Until it does nothing can be drawn; then
// the renderer starts again.
EM_JS(void, WatchWebGlContext, (), {
  if (Module.vajehWatchingContext) return;
  Module.vajehWatchingContext = true;
  Module.canvas.addEventListener(
      "webglcontextlost", function(event) {
        event.preventDefault();  // asks the browser to give the context back
      });
  Module.canvas.addEventListener(
      "webglcontextrestored", function() {
        Module.vajehContextRestored = true;
        if (Module.vajehWake) Module.vajehWake();
      });
});

EM_JS(bool, TakeRestoredContext, (), {
  var restored = !!Module.vajehContextRestored;
  Module.vajehContextRestored = false;
  return restored;
});

bool redrawAsked = false;

SDL_Window* OpenCanvas(Uint32 flags) {
  return SDL_CreateWindow("واژه", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 390, 844,
                          flags);
}

}  // namespace

void RedrawSoon() { redrawAsked = true; }

BrowserFrontend::BrowserFrontend(engine::Log& log, std::filesystem::path contentRoot,
                                 render::LabelPainter* labels)
    : SoundAndLinks(log, &OpenInNewTab),
      log_(log),
      contentRoot_(std::move(contentRoot)),
      labels_(labels) {
  video_ = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
  if (!video_) {
    log.Error(std::string("Window: cannot start video: ") + SDL_GetError());
    return;
  }
  // The page's style sizes the canvas (it fills a phone's screen) and SDL
  // keeps its backing store at that size times the device pixel ratio, so
  // the game draws at the screen's real pixels, as on a HiDPI desktop.
  auto drawing = static_cast<Drawing>(DrawingAsked());
  Uint32 flags = SDL_WINDOW_RESIZABLE;
  if (drawing != Drawing::CssPixels) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
  if (drawing == Drawing::WebGl) {
    // Drawing with the phone's GPU costs the main thread about a seventh of
    // what the software renderer needs at three device pixels a CSS pixel.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    windowFlags_ = flags | SDL_WINDOW_OPENGL;
    window_.reset(OpenCanvas(windowFlags_));
    if (window_)
      sdlRenderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
    if (sdlRenderer_) {
      WatchWebGlContext();
    } else {
      log.Warning(std::string("Window: no WebGL (") + SDL_GetError() + "), drawing in software");
      window_.reset();
    }
  }
  if (!sdlRenderer_) {
    window_.reset(OpenCanvas(flags));
    if (!window_) {
      log.Error(std::string("Window: cannot open the canvas: ") + SDL_GetError());
      return;
    }
    pixels_ = std::make_unique<CanvasPixels>();
    if (!pixels_->Fit()) {
      log.Error(std::string("Window: cannot make a renderer: ") + SDL_GetError());
      return;
    }
  }
  MakeRenderer();
  SDL_StartTextInput();
}

BrowserFrontend::~BrowserFrontend() {
  if (renderer_) SDL_StopTextInput();
  audio_.reset();
  renderer_.reset();
  pixels_.reset();
  sdlRenderer_.reset();
  window_.reset();
  if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

DrawableSize BrowserFrontend::pageSize() const {
  DrawableSize size;
  if (window_) SDL_GetWindowSize(window_.get(), &size.width, &size.height);
  return size;
}

SDL_Renderer* BrowserFrontend::drawingRenderer() const {
  return pixels_ ? pixels_->renderer() : sdlRenderer_.get();
}

void BrowserFrontend::MakeRenderer() {
  renderer_.reset();
  if (drawingRenderer()) {
    // A phone taller than the canvas's 9:16 is filled to its edges, the
    // layout in the middle: no bars.
    renderer_ = std::make_unique<sdl::Renderer>(
        drawingRenderer(), log_, render::RendererOptions{contentRoot_, labels_, true});
    renderer_->textures().UsePictureFiles(&ThePagePictures());
  }
}

DrawableSize BrowserFrontend::drawableSize() const {
  DrawableSize size;
  if (drawingRenderer()) SDL_GetRendererOutputSize(drawingRenderer(), &size.width, &size.height);
  return size;
}

void BrowserFrontend::Present(const render::DrawList& list, const render::CanvasView& view) {
  if (!renderer_) return;
  // What a step saved reaches IndexedDB before the player sees its effect
  // (a win's panel, a bought hint): a tab closed on seeing it keeps it.
  KeepSaves();
  if (HoldFrameForSaves()) {
    frameHeld_ = true;
    return;
  }
  frameHeld_ = false;
  renderer_->Draw(list, view);
  if (pixels_) {
    SDL_RenderFlush(pixels_->renderer());
    pixels_->Show();
  } else {
    SDL_RenderPresent(sdlRenderer_.get());
  }
  // For the page's tests: the pictures that really reached the screen, where
  // the frame loop's count also holds the ones held back for the saves.
  EM_ASM({ Module.vajehFramesShown = (Module.vajehFramesShown || 0) + 1; });
}

std::vector<FrontendEvent> BrowserFrontend::PollEvents(double) {
  // The browser's own loop paces the frames: nothing here ever waits.
  std::vector<FrontendEvent> events;
  // A frame held for the saves, or a level picture that came, is drawn now.
  const bool pictureCame = ThePagePictures().TakeNews();
  const bool asked = std::exchange(redrawAsked, false);
  if ((frameHeld_ && !HoldFrameForSaves()) || pictureCame || asked)
    events.push_back(FrontendEvent{FrontendEvent::Kind::Redraw, {}, {}, {}});
  // The canvas's backing store follows its CSS size and the pixel ratio
  // (SDL resizes it); the surface drawn into follows the backing store.
  if (pixels_ && pixels_->Fit()) {
    MakeRenderer();
    events.push_back(FrontendEvent{FrontendEvent::Kind::Redraw, {}, {}, {}});
  }
  if (sdlRenderer_ && TakeRestoredContext()) {
    // A new renderer needs a new context, and Emscripten lets go of the
    // canvas's input handlers with the old one: the canvas opens anew.
    log_.Info("Window: WebGL's context is back, drawing again");
    renderer_.reset();
    sdlRenderer_.reset();
    window_.reset();  // first: closing a canvas empties it
    window_.reset(OpenCanvas(windowFlags_));
    if (window_)
      sdlRenderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
    if (!sdlRenderer_) log_.Error(std::string("Window: cannot draw again: ") + SDL_GetError());
    MakeRenderer();
    events.push_back(FrontendEvent{FrontendEvent::Kind::Redraw, {}, {}, {}});
  }
  SDL_Event event;
  while (SDL_PollEvent(&event) == 1) {
    if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                          event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                          event.window.event == SDL_WINDOWEVENT_SHOWN ||
                                          event.window.event == SDL_WINDOWEVENT_RESTORED))
      events.push_back(FrontendEvent{FrontendEvent::Kind::Redraw, {}, {}, {}});
    sdl::PointerMapping mapping;
    DrawableSize size = drawableSize();
    mapping.view.outputWidth = size.width;
    mapping.view.outputHeight = size.height;
    DrawableSize page = pageSize();
    mapping.windowWidth = page.width;
    mapping.windowHeight = page.height;
    FrontendEvent input;
    if (!sdl::ToFrontendEvent(event, mapping, input)) continue;
    // Browsers let a page make sound only after the player touched it; the
    // page wakes the sound at the touch's end (see index.html).
    if (!audio_ &&
        (input.kind == FrontendEvent::Kind::PointerDown || input.kind == FrontendEvent::Kind::Key))
      audio_ = std::make_unique<sdl::SdlAudioOutput>(log_, contentRoot_);
    events.push_back(std::move(input));
  }
  return events;
}

// The browser speaks texts itself; samples (none are made in the page today)
// would go to SDL_mixer. One voice at a time: each cuts the other.
void BrowserFrontend::PlayVoice(std::shared_ptr<const engine::PcmSound> sound, float volume) {
  StopVoice();
  if (!sound) return;
  if (!sound->samples.empty())
    sdl::SoundAndLinks::PlayVoice(std::move(sound), volume);
  else if (!sound->text.empty())
    SayInPage(sound->text, volume);
}

void BrowserFrontend::StopVoice() {
  StopSayingInPage();
  sdl::SoundAndLinks::StopVoice();
}

bool BrowserFrontend::voicePlaying() const {
  return SayingInPage() || sdl::SoundAndLinks::voicePlaying();
}

}  // namespace vajeh::web
