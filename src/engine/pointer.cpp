#include "engine/pointer.h"

#include <algorithm>
#include <cmath>

#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace engine {
namespace {

// How far back the velocity looks: long enough to smooth a frame's jitter,
// short enough that a finger that stopped before lifting is not a flick.
constexpr double kVelocityWindow = 0.1;

bool Alive(const Component& component) {
  return component.enabled() && component.object().activeInHierarchy();
}

}  // namespace

Button* PointerRouting::pressed() const {
  Button* button = pressed_.get();
  return held_ && button && button->interactable && Alive(*button) ? button : nullptr;
}

DragReceiver* PointerRouting::Receiver() const {
  Component* component = receiver_.get();
  if (!component || !Alive(*component)) return nullptr;
  return dynamic_cast<DragReceiver*>(component);
}

void PointerRouting::Down(PointerId pointer, Vec2 point) {
  if (held_) {
    // A second finger, or a lift that never came (the window lost the
    // mouse): the old gesture ends without acting.
    pressed_.reset();
    EndDrag(true);
  }
  held_ = true;
  pointer_ = pointer;
  start_ = point;
  trail_.clear();
  Record(point);
  dragDecided_ = false;
  // Too soon after the screen changed there (see World::HoldPressesOn):
  // the finger presses nothing and drags nothing until it lifts.
  if (world_.PressHeldAt(point)) {
    downOn_.reset();
    pressed_.reset();
    return;
  }
  downOn_ = world_.HitTest(point);
  Button* button = world_.ButtonAt(point);
  pressed_ = button && button->interactable ? button : nullptr;
}

void PointerRouting::Move(PointerId pointer, Vec2 point) {
  if (!held_ || pointer != pointer_) return;
  Record(point);
  if (!dragDecided_) {
    Vec2 moved = point - start_;
    if (std::hypot(moved.x, moved.y) > kDragSlop) {
      dragDecided_ = true;
      TryBeginDrag();
    }
  }
  if (DragReceiver* receiver = Receiver()) {
    receiver->OnDrag(Drag());
    return;
  }
  // Sliding off the button lets it go; coming back does not press it again.
  if (pressed_ && world_.ButtonAt(point) != pressed_.get()) pressed_.reset();
}

void PointerRouting::Up(PointerId pointer, Vec2 point) {
  if (!held_ || pointer != pointer_) return;
  Record(point);
  held_ = false;
  if (receiver_) {
    EndDrag(false);
    pressed_.reset();
    return;
  }
  Button* button = pressed_.get();
  pressed_.reset();
  if (button && button->interactable && world_.ButtonAt(point) == button) button->Click();
}

void PointerRouting::TryBeginDrag() {
  Vec2 moved = trail_.back().point - start_;
  for (Object* o = downOn_.get(); o; o = o->parent()) {
    for (const auto& component : o->components()) {
      auto* receiver = dynamic_cast<DragReceiver*>(component.get());
      if (!receiver || !Alive(*component) || !receiver->WantsDrag(moved)) continue;
      receiver_ = component.get();
      pressed_.reset();
      receiver->OnDragBegin(Drag());
      return;
    }
  }
}

void PointerRouting::EndDrag(bool cancelled) {
  DragReceiver* receiver = Receiver();
  receiver_.reset();
  if (!receiver) return;
  if (cancelled)
    receiver->OnDragCancel();
  else
    receiver->OnDragEnd(Drag());
}

void PointerRouting::Record(Vec2 point) {
  const double now = world_.time();
  trail_.push_back({now, point});
  // Keep one point older than the window, to measure the window across.
  while (trail_.size() > 2 && trail_[1].time < now - kVelocityWindow) trail_.pop_front();
}

PointerDrag PointerRouting::Drag() const {
  PointerDrag drag;
  drag.start = start_;
  drag.position = trail_.back().point;
  const TrailPoint& last = trail_.back();
  // The oldest point inside the window.
  const TrailPoint* first = &last;
  for (const TrailPoint& p : trail_)
    if (p.time >= last.time - kVelocityWindow) {
      first = &p;
      break;
    }
  // Points that came in the same frame are a frame apart at the least.
  const double span = std::max(last.time - first->time, static_cast<double>(world_.deltaTime()));
  if (span > 0) drag.velocity = (last.point - first->point) * static_cast<float>(1 / span);
  return drag;
}

}  // namespace engine
