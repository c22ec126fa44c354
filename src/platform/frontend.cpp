/*
 * Fits the world's canvas to the drawable and turns front-end events into world input. The frame
 * loop takes a view from ViewOf for each event, and QueueInput maps pixels through it. The result
 * tells the loop whether the event counts as activity.
 */
#include "platform/frontend.h"

namespace vajeh {

render::CanvasView ViewOf(const Frontend& frontend, const engine::World& world) {
  DrawableSize size = frontend.drawableSize();
  return render::CanvasView::Fit(world.canvasSize(), size.width, size.height);
}

bool QueueInput(const FrontendEvent& event, engine::World& world, const render::CanvasView& view) {
  switch (event.kind) {
    case FrontendEvent::Kind::PointerDown: {
      if (view.scale <= 0) return false;
      engine::Vec2 canvas = view.ToCanvas(event.pixel);
      // The edges count as inside: on a canvas 1080 wide, x = 1080 is queued and 1081 is not.
      if (canvas.x < 0 || canvas.y < 0 || canvas.x > view.canvas.x || canvas.y > view.canvas.y)
        return false;
      world.QueuePointerDown(canvas, event.pointer);
      return true;
    }
    case FrontendEvent::Kind::PointerMove:
    case FrontendEvent::Kind::PointerUp: {
      if (view.scale <= 0) return false;
      engine::Vec2 canvas = view.ToCanvas(event.pixel);
      if (event.kind == FrontendEvent::Kind::PointerMove)
        world.QueuePointerMove(canvas, event.pointer);
      else
        world.QueuePointerUp(canvas, event.pointer);
      return true;
    }
    case FrontendEvent::Kind::Text:
      if (event.text.empty()) return false;
      world.QueueText(event.text);
      return true;
    case FrontendEvent::Kind::Key:
      world.QueueKey(event.key);
      return true;
    // Redraw and Quit queue nothing; the frame loop acts on them itself.
    default:
      return false;
  }
}

}  // namespace vajeh
