/*
 * Keeps timed holds and tells whether a press at a point falls on one. A hold either follows a
 * live object, tested where it is at each query, or freezes an area as it was. Add drops expired
 * holds, while the const Held merely skips them.
 */
#include "engine/press_holds.h"

#include "engine/object.h"

namespace engine {
namespace {

bool Inside(Vec2 local, Vec2 rectMin, Vec2 size) {
  return local.x >= rectMin.x && local.x <= rectMin.x + size.x && local.y >= rectMin.y &&
         local.y <= rectMin.y + size.y;
}

}  // namespace

void PressHolds::HoldOn(const Object& object, double until, double now) {
  Hold hold;
  hold.followsObject = true;
  hold.object = const_cast<Object*>(&object);
  hold.until = until;
  Add(std::move(hold), now);
}

void PressHolds::HoldOver(const Object& object, double until, double now) {
  Hold hold;
  // Taken now, so later moves or the object's destruction leave the held area unchanged.
  hold.toLocal = object.LocalToWorld().Inverse();
  hold.rectMin = object.localRectMin();
  hold.size = object.size();
  hold.until = until;
  Add(std::move(hold), now);
}

void PressHolds::Add(Hold hold, double now) {
  // A hold ends exactly at `until`: one until 2.0 no longer counts at 2.0.
  std::erase_if(holds_, [now](const Hold& h) { return now >= h.until; });
  holds_.push_back(std::move(hold));
}

bool PressHolds::Held(Vec2 point, double now) const {
  for (const Hold& hold : holds_) {
    if (now >= hold.until) continue;
    if (!hold.followsObject) {
      if (Inside(hold.toLocal.Apply(point), hold.rectMin, hold.size)) return true;
      continue;
    }
    // A dialog hidden again before it settled holds nothing.
    const Object* object = hold.object.get();
    // A destroyed object reads as null here and holds nothing.
    if (object && object->activeInHierarchy() &&
        Inside(object->InverseTransformPoint(point), object->localRectMin(), object->size()))
      return true;
  }
  return false;
}

}  // namespace engine
