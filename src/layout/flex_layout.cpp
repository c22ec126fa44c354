#include "layout/flex_layout.h"

#include <algorithm>
#include <cmath>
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
      shrinkToFit(other.shrinkToFit),
      placeOrder(other.placeOrder),
      rect(other.rect) {}

void FlexLayout::OnEnable() {
  rect = &object();
  ScheduleRebuild();
}

void FlexLayout::Start() { DoRebuild(); }

void FlexLayout::Update() {
  int count = object().childCount();
  std::uint64_t version = object().childrenVersion();
  // The count alone misses a child put in the place of one removed in the
  // same frame, as the hints do with the letter buttons.
  if (count == lastChildCount && version == lastChildrenVersion) return;
  lastChildCount = count;
  lastChildrenVersion = version;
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
  DoRebuild();
}

void FlexLayout::DoRebuild() {
  pendingRebuild = false;
  if (!rect) return;
  ++rebuildCount_;
  const auto placements = Arrange();
  for (auto& [child, at] : placements) child->rect.anchoredPosition = at;
  if (shrinkToFit) FitWidth(placements);
}

void FlexLayout::FitWidth(const std::vector<std::pair<engine::Object*, engine::Vec2>>& placements) {
  engine::Object& container = *rect;
  const float width = container.size().x;
  float left = 0, right = width;
  for (const auto& [child, at] : placements) {
    const float w = child->size().x;
    left = std::min(left, at.x - w * child->rect.pivot.x);
    right = std::max(right, at.x + w * (1 - child->rect.pivot.x));
  }
  // About the pivot: the row's widest reach on either side must come back
  // inside the container's edge on that side.
  const float pivot = width * container.rect.pivot.x;
  float scale = 1;
  if (left < 0 && pivot > 0) scale = std::min(scale, pivot / (pivot - left));
  if (right > width && pivot < width) scale = std::min(scale, (width - pivot) / (right - pivot));
  container.rect.localScale.x = scale;
  container.rect.localScale.y = scale;
}

bool FlexLayout::IsLaidOut() const {
  for (const auto& [child, at] : Arrange()) {
    engine::Vec2 now = child->rect.anchoredPosition;
    if (std::abs(now.x - at.x) > 0.01f || std::abs(now.y - at.y) > 0.01f) return false;
  }
  return true;
}

std::vector<std::pair<engine::Object*, engine::Vec2>> FlexLayout::Arrange() const {
  std::vector<std::pair<engine::Object*, engine::Vec2>> placements;
  engine::Object* container = rect.get();
  if (!container) return placements;
  const float width = container->size().x;

  // Rows as runs of `placed`: row k is placed[rowStarts[k] .. rowStarts[k+1]).
  std::vector<engine::Object*> placed;
  std::vector<std::size_t> rowStarts;
  float x = 0;
  for (int i = 0; i < container->childCount(); ++i) {
    engine::Object& child = container->child(i);
    if (!child.activeSelf() || child.removalPending()) continue;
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
      placements.emplace_back(&child, engine::Vec2{right + s.x * child.rect.pivot.x,
                                                   -top - s.y * (1 - child.rect.pivot.y)});
      right -= horizontalGap;
    }
    top += rowHeight + verticalGap;
  }
  DealPlaces(placements);
  return placements;
}

void FlexLayout::DealPlaces(
    std::vector<std::pair<engine::Object*, engine::Vec2>>& placements) const {
  const std::size_t count = placements.size();
  if (placeOrder.size() != count) return;
  std::vector<bool> seen(count, false);
  for (int place : placeOrder) {
    if (place < 0 || static_cast<std::size_t>(place) >= count ||
        seen[static_cast<std::size_t>(place)])
      return;
    seen[static_cast<std::size_t>(place)] = true;
  }
  std::vector<engine::Vec2> places;
  places.reserve(count);
  for (const auto& placement : placements) places.push_back(placement.second);
  for (std::size_t k = 0; k < count; ++k)
    placements[k].second = places[static_cast<std::size_t>(placeOrder[k])];
}

}  // namespace vajeh
