#include "app/browser_page.h"

#include <emscripten.h>

#include <cmath>
#include <memory>

#include "app/frame_loop.h"

namespace vajeh::web {
namespace {

struct Page {
  engine::World* world;
  BrowserFrontend* frontend;
  std::function<void()> afterTurn;
  std::unique_ptr<FrameLoop> loop;
};
Page* page = nullptr;

// Asleep, the page asks for no animation frames at all: it wakes when the
// player touches, clicks or types, when the page is resized or shown, or when
// the world's next timer falls due.
constexpr double kSleepAfterSeconds = 0.1;
bool asleep = false;

EM_JS(void, WakeOn, (double ms), {
  if (!Module.vajehWake) {
    Module.vajehWake = function() {
      if (Module.vajehWakeTimer) clearTimeout(Module.vajehWakeTimer);
      Module.vajehWakeTimer = 0;
      _vajeh_wake();
    };
    [
      "pointerdown", "pointerup", "touchstart", "touchend", "mousedown", "keydown", "keypress",
      "resize", "focus", "visibilitychange"
    ]
        .forEach(function(kind) { window.addEventListener(kind, Module.vajehWake, true); });
  }
  if (Module.vajehWakeTimer) clearTimeout(Module.vajehWakeTimer);
  Module.vajehWakeTimer = ms >= 0 ? setTimeout(Module.vajehWake, ms) : 0;
});

void Turn(void*) {
  double began = emscripten_get_now();
  long drawn = page->loop->stats().framesDrawn;
  page->loop->Turn(false);
  // For the page's figures and tests: the turns the browser called for, and
  // the main thread's time spent on turns that drew.
  EM_ASM({ Module.vajehTurns = (Module.vajehTurns || 0) + 1; });
  if (page->loop->stats().framesDrawn != drawn)
    EM_ASM({ Module.vajehDrawMs = (Module.vajehDrawMs || 0) + $0; }, emscripten_get_now() - began);
  if (page->afterTurn) page->afterTurn();
  double wait = page->loop->WaitSeconds();
  if (wait > kSleepAfterSeconds) {
    asleep = true;
    emscripten_pause_main_loop();
    WakeOn(std::isinf(wait) ? -1 : wait * 1000);
  }
}

}  // namespace

void RunInBrowser(engine::World& world, BrowserFrontend& frontend,
                  std::function<void()> afterTurn) {
  page = new Page{&world, &frontend, std::move(afterTurn), nullptr};
  FrameLoopOptions options;
  // For the page and its tests: the pictures drawn so far, and when the first
  // came (milliseconds since the page began to load).
  options.onPresent = [](const FrameStats& stats) {
    EM_ASM(
        {
          Module.vajehFramesDrawn = $0;
          if ($0 == 1) {
            Module.vajehFirstFrame = performance.now();
            if (Module.vajehShown) Module.vajehShown();  // the loading bar goes
          }
        },
        stats.framesDrawn);
  };
  page->loop = std::make_unique<FrameLoop>(world, frontend, options);
  emscripten_set_main_loop_arg(&Turn, nullptr, 0, false);
}

bool CanvasPointOnPage(engine::Vec2 point, float& pageX, float& pageY) {
  if (!page || page->loop->stats().framesDrawn == 0) return false;
  render::CanvasView view = ViewOf(*page->frontend, *page->world);
  DrawableSize size = page->frontend->pageSize();
  if (view.outputWidth <= 0 || view.outputHeight <= 0) return false;
  engine::Vec2 pixel = view.ToPixels(point);
  pageX = pixel.x * static_cast<float>(size.width) / static_cast<float>(view.outputWidth);
  pageY = pixel.y * static_cast<float>(size.height) / static_cast<float>(view.outputHeight);
  return true;
}

}  // namespace vajeh::web

extern "C" EMSCRIPTEN_KEEPALIVE void vajeh_wake() {
  if (!vajeh::web::asleep) return;
  vajeh::web::asleep = false;
  emscripten_resume_main_loop();
}
