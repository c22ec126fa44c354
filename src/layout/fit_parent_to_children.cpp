/*
 * Sizes a container to the bounding box of its active children, gathered corner by corner in one
 * pass.
 */
#include "layout/fit_parent_to_children.h"

#include <algorithm>
#include <limits>

namespace vajeh {

void FitParentToChildren::OnEnable() {
  rect = &object();
  UpdateSize();
}

void FitParentToChildren::UpdateSize() {
  engine::Object* container = rect.get();
  if (!container || container->childCount() == 0) return;
  constexpr float kHuge = std::numeric_limits<float>::max();
  // The bounds start inside out, so the first corner replaces all four.
  float minX = kHuge, minY = kHuge, maxX = -kHuge, maxY = -kHuge;
  bool anyActive = false;
  for (int i = 0; i < container->childCount(); ++i) {
    const engine::Object& child = container->child(i);
    if (!child.activeSelf()) continue;
    anyActive = true;
    for (engine::Vec2 corner : child.WorldCorners()) {
      engine::Vec2 local = container->InverseTransformPoint(corner);
      minX = std::min(minX, local.x);
      minY = std::min(minY, local.y);
      maxX = std::max(maxX, local.x);
      maxY = std::max(maxY, local.y);
    }
  }
  // Without an active child the bounds are still inside out and would give a meaningless size.
  if (!anyActive) return;
  // Corners from x = -30 to 50 give a width of 80.
  container->SetSizeWithCurrentAnchors(engine::Axis::Horizontal, maxX - minX);
  container->SetSizeWithCurrentAnchors(engine::Axis::Vertical, maxY - minY);
}

}  // namespace vajeh
