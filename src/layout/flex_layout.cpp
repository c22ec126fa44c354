#include "layout/flex_layout.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/world.h"

namespace vajeh {

FlexLayout::FlexLayout(const FlexLayout& other)
    : Cloneable(other),
      horizontalGap(other.horizontalGap),
      verticalGap(other.verticalGap),
      wrap(other.wrap),
      center(other.center),
      rect(other.rect) {}

void FlexLayout::OnEnable() {
  rect = &object();
  ScheduleRebuild();
}

void FlexLayout::Start() { DoRebuild(); }

void FlexLayout::Update() {
  int count = object().childCount();
  if (count == lastChildCount) return;
  lastChildCount = count;
  ScheduleRebuild();
}

void FlexLayout::OnDisable() {
  // A hidden object loses its routines anyway; a disabled component keeps
  // them, so stop them here to keep the flag and the routines in step.
  StopAllRoutines();
  pendingRebuild = false;
}

void FlexLayout::ScheduleRebuild() {
  if (pendingRebuild) return;
  pendingRebuild = true;
  if (!object().activeInHierarchy()) {
    pendingRebuild = false;
    return;
  }
  StartRoutine(DelayedRebuild());
}

engine::Routine FlexLayout::DelayedRebuild() {
  co_await engine::NextFrame();
  world().UpdateLayoutNow();
  DoRebuild();
}

void FlexLayout::DoRebuild() {
  pendingRebuild = false;
  engine::Object* container = rect.get();
  if (!container) return;
  ++rebuildCount_;
  const float width = container->size().x;

  // Rows as runs of `placed`: row k is placed[rowStarts[k] .. rowStarts[k+1]).
  std::vector<engine::Object*> placed;
  std::vector<std::size_t> rowStarts;
  float x = 0;
  for (int i = 0; i < container->childCount(); ++i) {
    engine::Object& child = container->child(i);
    if (!child.activeSelf()) continue;
    float w = child.size().x;
    if (placed.empty() || (wrap && x > 0 && x + w > width)) {
      rowStarts.push_back(placed.size());
      x = 0;
    }
    placed.push_back(&child);
    x += w + horizontalGap;
  }
  rowStarts.push_back(placed.size());

  float top = 0;  // distance of the current row's top below the container's top
  for (std::size_t k = 0; k + 1 < rowStarts.size(); ++k) {
    float rowWidth = -horizontalGap;
    float rowHeight = 0;
    for (std::size_t i = rowStarts[k]; i < rowStarts[k + 1]; ++i) {
      engine::Vec2 s = placed[i]->size();
      rowWidth += s.x + horizontalGap;
      rowHeight = std::max(rowHeight, s.y);
    }
    float right = center ? (width + rowWidth) * 0.5f : width;
    for (std::size_t i = rowStarts[k]; i < rowStarts[k + 1]; ++i) {
      engine::Object& child = *placed[i];
      engine::Vec2 s = child.size();
      right -= s.x;
      child.rect.anchoredPosition = {right + s.x * child.rect.pivot.x,
                                     -top - s.y * (1 - child.rect.pivot.y)};
      right -= horizontalGap;
    }
    top += rowHeight + verticalGap;
  }
}

}  // namespace vajeh
