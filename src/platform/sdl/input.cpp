/*
 * Turns SDL mouse, touch, text and key events into front-end events and queues them for the world.
 * Mouse positions arrive in window points and touches as fractions of the window; both become
 * output pixels, so one unit reaches the front end's QueueInput along with the view that explains
 * it. The canvas tests of PointerMapping share these conversions, but event translation does not
 * use them, so a press on the letterbox bars is still translated.
 */
#include "platform/sdl/input.h"

#include "engine/world.h"

namespace vajeh::sdl {
namespace {

// Points on any of the four edges count as inside. A point outside is still written to `canvas`;
// only a view without a positive scale leaves it untouched.
bool InsideCanvas(const render::CanvasView& view, engine::Vec2 pixel, engine::Vec2& canvas) {
  if (view.scale <= 0) return false;
  canvas = view.ToCanvas(pixel);
  return canvas.x >= 0 && canvas.y >= 0 && canvas.x <= view.canvas.x && canvas.y <= view.canvas.y;
}

// A window point in output pixels (a HiDPI output has more pixels than the
// window has points).
engine::Vec2 WindowToOutput(const PointerMapping& mapping, float x, float y) {
  // In a window 800 points wide with 1600 output pixels, x = 100 becomes 200. The division needs
  // positive window sizes, so callers check them first.
  return {
      x * static_cast<float>(mapping.view.outputWidth) / static_cast<float>(mapping.windowWidth),
      y * static_cast<float>(mapping.view.outputHeight) / static_cast<float>(mapping.windowHeight)};
}

// A touch point, 0 to 1 across the window, in output pixels.
engine::Vec2 TouchToOutput(const render::CanvasView& view, float x, float y) {
  return {x * static_cast<float>(view.outputWidth), y * static_cast<float>(view.outputHeight)};
}

}  // namespace

bool PointerMapping::WindowToCanvas(float x, float y, engine::Vec2& canvas) const {
  if (windowWidth <= 0 || windowHeight <= 0) return false;
  return InsideCanvas(view, WindowToOutput(*this, x, y), canvas);
}

bool PointerMapping::TouchToCanvas(float x, float y, engine::Vec2& canvas) const {
  return InsideCanvas(view, TouchToOutput(view, x, y), canvas);
}

// Use `out` only after true: a held Escape, for one, sets kind and key and then returns false.
// Only the fields that belong to the kind are written, the rest stay as they were.
bool ToFrontendEvent(const SDL_Event& event, const PointerMapping& mapping, FrontendEvent& out) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
        return false;
      if (mapping.windowWidth <= 0 || mapping.windowHeight <= 0) return false;
      out.kind = event.type == SDL_MOUSEBUTTONDOWN ? FrontendEvent::Kind::PointerDown
                                                   : FrontendEvent::Kind::PointerUp;
      out.pointer = engine::kMousePointer;
      out.pixel = WindowToOutput(mapping, static_cast<float>(event.button.x),
                                 static_cast<float>(event.button.y));
      return true;
    case SDL_MOUSEMOTION:
      // Only a drag: a mouse passing over the window is no input.
      if (event.motion.which == SDL_TOUCH_MOUSEID || !(event.motion.state & SDL_BUTTON_LMASK))
        return false;
      if (mapping.windowWidth <= 0 || mapping.windowHeight <= 0) return false;
      out.kind = FrontendEvent::Kind::PointerMove;
      out.pointer = engine::kMousePointer;
      out.pixel = WindowToOutput(mapping, static_cast<float>(event.motion.x),
                                 static_cast<float>(event.motion.y));
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      out.kind = event.type == SDL_FINGERDOWN     ? FrontendEvent::Kind::PointerDown
                 : event.type == SDL_FINGERMOTION ? FrontendEvent::Kind::PointerMove
                                                  : FrontendEvent::Kind::PointerUp;
      // SDL keeps a finger's id from down to up, so its moves and release can be matched to its
      // press while other fingers are on the screen.
      out.pointer = static_cast<engine::PointerId>(event.tfinger.fingerId);
      out.pixel = TouchToOutput(mapping.view, event.tfinger.x, event.tfinger.y);
      return true;
    case SDL_TEXTINPUT:
      if (event.text.text[0] == '\0') return false;
      out.kind = FrontendEvent::Kind::Text;
      out.text = event.text.text;
      return true;
    case SDL_KEYDOWN: {
      // Backspace, Tab and the arrows pass on the system's key repeats; Escape, Enter and Space
      // count once a press. Holding Left gives a stream of events, holding Enter gives one.
      bool repeat = event.key.repeat != 0;
      out.kind = FrontendEvent::Kind::Key;
      switch (event.key.keysym.sym) {
        case SDLK_BACKSPACE:
          out.key = engine::Key::Backspace;
          return true;
        case SDLK_ESCAPE:
          out.key = engine::Key::Escape;
          return !repeat;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
          out.key = engine::Key::Enter;
          return !repeat;
        case SDLK_LEFT:
          out.key = engine::Key::Left;
          return true;
        case SDLK_RIGHT:
          out.key = engine::Key::Right;
          return true;
        case SDLK_UP:
          out.key = engine::Key::Up;
          return true;
        case SDLK_DOWN:
          out.key = engine::Key::Down;
          return true;
        case SDLK_TAB:
          out.key = (event.key.keysym.mod & KMOD_SHIFT) ? engine::Key::BackTab : engine::Key::Tab;
          return true;
        case SDLK_SPACE:
          out.key = engine::Key::Space;
          return !repeat;
        default:
          return false;
      }
    }
    default:
      return false;
  }
}

bool QueueInput(const SDL_Event& event, engine::World& world, const PointerMapping& mapping) {
  FrontendEvent input;
  // The && keeps an event that was not translated from being queued half filled. The front end's
  // own answer then decides the result, so a translated event can still give false.
  return ToFrontendEvent(event, mapping, input) && vajeh::QueueInput(input, world, mapping.view);
}

}  // namespace vajeh::sdl
