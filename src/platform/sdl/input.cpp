#include "platform/sdl/input.h"

#include "engine/world.h"

namespace vajeh::sdl {
namespace {

bool InsideCanvas(const CanvasView& view, engine::Vec2 pixel, engine::Vec2& canvas) {
  if (view.scale <= 0) return false;
  canvas = view.ToCanvas(pixel);
  return canvas.x >= 0 && canvas.y >= 0 && canvas.x <= view.canvas.x && canvas.y <= view.canvas.y;
}

}  // namespace

bool PointerMapping::WindowToCanvas(float x, float y, engine::Vec2& canvas) const {
  if (windowWidth <= 0 || windowHeight <= 0) return false;
  engine::Vec2 pixel{x * view.outputWidth / windowWidth, y * view.outputHeight / windowHeight};
  return InsideCanvas(view, pixel, canvas);
}

bool PointerMapping::TouchToCanvas(float x, float y, engine::Vec2& canvas) const {
  return InsideCanvas(view, {x * view.outputWidth, y * view.outputHeight}, canvas);
}

bool QueueInput(const SDL_Event& event, engine::World& world, const PointerMapping& mapping) {
  engine::Vec2 point;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
        return false;
      if (!mapping.WindowToCanvas(static_cast<float>(event.button.x),
                                  static_cast<float>(event.button.y), point))
        return false;
      world.QueuePress(point);
      return true;
    case SDL_FINGERDOWN:
      if (!mapping.TouchToCanvas(event.tfinger.x, event.tfinger.y, point)) return false;
      world.QueuePress(point);
      return true;
    case SDL_TEXTINPUT:
      if (event.text.text[0] == '\0') return false;
      world.QueueText(event.text.text);
      return true;
    case SDL_KEYDOWN: {
      bool repeat = event.key.repeat != 0;
      switch (event.key.keysym.sym) {
        case SDLK_BACKSPACE:
          world.QueueKey(engine::Key::Backspace);
          return true;
        case SDLK_ESCAPE:
          if (repeat) return false;
          world.QueueKey(engine::Key::Escape);
          return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
          if (repeat) return false;
          world.QueueKey(engine::Key::Enter);
          return true;
        case SDLK_LEFT:
          world.QueueKey(engine::Key::Left);
          return true;
        case SDLK_RIGHT:
          world.QueueKey(engine::Key::Right);
          return true;
        default:
          return false;
      }
    }
    default:
      return false;
  }
}

}  // namespace vajeh::sdl
