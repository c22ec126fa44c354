#pragma once
#include "engine/math.h"

namespace engine {

enum class Axis { Horizontal = 0, Vertical = 1 };

// The layout rectangle every screen object carries. Positions are in the
// parent's units with x to the right and y upwards.
//
// The anchors are fractions of the parent's rectangle; the pivot is a fraction
// of this rectangle (from its left and bottom edges); anchoredPosition is the
// pivot's offset from the anchor reference point; sizeDelta is the size beyond
// the anchors' spread (with both anchors at one point it is the real size).
struct Rect {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};
  Vec3 localScale{1, 1, 1};
  float rotationZ = 0;  // degrees, counter-clockwise

  bool operator==(const Rect&) const = default;
};

}  // namespace engine
