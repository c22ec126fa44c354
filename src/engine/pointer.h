#pragma once
// One finger (or the mouse) on the screen, the way a phone player expects.
//
// A button under the finger shows pressed while the finger is down and
// clicks when the finger lifts on it. The finger leaving the button cancels
// the press for good, and so does a drag that a drag receiver takes. A drag
// begins once the finger is further than `kDragSlop` from where it went
// down: the nearest DragReceiver on or above the object it went down on that
// wants a drag that way takes it; when none does (a sideways pager and an
// upward drag) the gesture stays a press, so a sloppy tap still taps.
//
// One pointer at a time: a second finger going down takes over from the
// first (whose press or drag is cancelled), and the other finger's moves and
// lifts are ignored.
#include <cstdint>
#include <deque>

#include "engine/math.h"
#include "engine/ref.h"

namespace engine {

class World;
class Object;
class Button;
class Component;

using PointerId = std::int64_t;
inline constexpr PointerId kMousePointer = -1;

// Canvas units a finger may wander before a drag begins: about 8 dp of a
// 360 dp wide phone on the 1080 wide canvas.
inline constexpr float kDragSlop = 24;

struct PointerDrag {
  Vec2 start;     // where the finger went down, canvas units
  Vec2 position;  // where it is now
  // Canvas units a second over the last tenth of a second: a flick is fast
  // even when it is short.
  Vec2 velocity;
  Vec2 moved() const { return position - start; }
};

// A component that takes drags: a pager, a scroller. Implemented beside
// Component (found with dynamic_cast among an object's components).
class DragReceiver {
 public:
  virtual ~DragReceiver() = default;
  // Asked once, when the finger first passes the slop, with how far it moved.
  virtual bool WantsDrag(Vec2 moved) const = 0;
  virtual void OnDragBegin(const PointerDrag& drag) = 0;
  virtual void OnDrag(const PointerDrag& drag) = 0;
  // The finger lifted.
  virtual void OnDragEnd(const PointerDrag& drag) = 0;
  // The drag ended without a lift (another finger took over): go back.
  virtual void OnDragCancel() = 0;
};

class PointerRouting {
 public:
  explicit PointerRouting(World& world) : world_(world) {}

  void Down(PointerId pointer, Vec2 point);
  void Move(PointerId pointer, Vec2 point);
  // Clicks the pressed button when the finger lifts on it.
  void Up(PointerId pointer, Vec2 point);

  bool held() const { return held_; }
  // The button shown pressed, while the finger is down on it.
  Button* pressed() const;
  bool dragging() const { return receiver_.get() != nullptr; }

 private:
  DragReceiver* Receiver() const;
  void TryBeginDrag();
  void EndDrag(bool cancelled);
  void Record(Vec2 point);
  PointerDrag Drag() const;

  struct TrailPoint {
    double time;
    Vec2 point;
  };

  World& world_;
  bool held_ = false;
  PointerId pointer_ = kMousePointer;
  Vec2 start_;
  Ref<Object> downOn_;            // the object the finger went down on
  Ref<Button> pressed_;           // until cancelled
  Ref<Component> receiver_;       // the drag's receiver, once one took it
  bool dragDecided_ = false;      // the slop was passed: a drag or a press for good
  std::deque<TrailPoint> trail_;  // recent positions, for the velocity
};

}  // namespace engine
