#pragma once
// Desktop and touch input into the engine's input routing: presses in canvas
// units, typed text as UTF-8, and the editing keys the game reacts to.
#include <SDL.h>

#include "platform/frontend.h"
#include "render/canvas_view.h"

namespace engine {
class World;
}

namespace vajeh::sdl {

// How window coordinates (mouse positions are in window points, which are
// not pixels on a HiDPI screen) reach the canvas drawn into the output.
struct PointerMapping {
  render::CanvasView view;                // the canvas in output pixels
  int windowWidth = 0, windowHeight = 0;  // window size in points

  // The canvas point under a window point; false on the letterbox bars.
  bool WindowToCanvas(float x, float y, engine::Vec2& canvas) const;
  // The canvas point under a touch (normalised 0 to 1 across the window).
  bool TouchToCanvas(float x, float y, engine::Vec2& canvas) const;
};

// The front-end event one SDL event stands for: the left mouse button or a
// finger going down, dragging and lifting, in drawable pixels (mouse events
// SDL makes up from touches are skipped, so a tap presses once),
// SDL_TEXTINPUT text, Backspace (repeats while held), Escape, Enter and the
// arrow keys. False for anything else.
bool ToFrontendEvent(const SDL_Event& event, const PointerMapping& mapping, FrontendEvent& out);

// The event, translated, queued as the world's input. True when it became
// input.
bool QueueInput(const SDL_Event& event, engine::World& world, const PointerMapping& mapping);

}  // namespace vajeh::sdl
