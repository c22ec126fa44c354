#pragma once
// Presses that come too soon after the screen changed under the finger.
//
// A quick double tap is two whole presses a tenth of a second apart. When the
// first one opens or closes a dialog, the second must not act on what the
// player has not yet seen: on the dialog that has just appeared, or on
// whatever a dialog that has just gone uncovered. A press that goes down
// over a hold goes to nothing, whatever lies there.
#include <vector>

#include "engine/math.h"
#include "engine/ref.h"

namespace engine {

class Object;

class PressHolds {
 public:
  // Holds presses over `object` until `until`, while it stays shown.
  void HoldOn(const Object& object, double until, double now);
  // Holds presses over the area `object` covers now until `until`, whether
  // it stays shown or not.
  void HoldOver(const Object& object, double until, double now);
  bool Held(Vec2 point, double now) const;
  void Clear() { holds_.clear(); }

 private:
  struct Hold {
    bool followsObject = false;  // false: the area as it was
    Ref<Object> object;
    Affine toLocal;  // the area, as it was when the hold began
    Vec2 rectMin;
    Vec2 size;
    double until = 0;
  };
  void Add(Hold hold, double now);

  std::vector<Hold> holds_;
};

}  // namespace engine
