#pragma once
// Lays the active children of a container out in rows, right to left, the way
// Persian reads: the first child stands at the right end of the first row.
//
// Rows are top-aligned and stacked downwards from the container's top edge;
// with `wrap` a child that would reach past the container's width starts a
// new row (the first child of a row always stays in it, however wide), and
// with `center` each row is centred in the width, otherwise it starts at the
// right edge. Children are expected to be anchored at the container's
// top-left corner (anchorMin = anchorMax = (0, 1)), so their anchored
// position is measured from that corner. Only children's anchored positions
// change; no size is touched. Inactive children keep their position and take
// no room.
//
// Timing: the layout is rebuilt at once when the component starts, and one
// frame after it is enabled or after the per-frame watch sees the children
// change: a child added, taken out (once its removal took effect at the end
// of a frame) or moved, in any phase of a frame, timers included, even when
// the count ends up the same. Any number of requests within a frame give one
// rebuild. A child whose removal is pending takes no room: it is gone by the
// end of the frame.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/routine.h"

namespace vajeh {

struct FlexLayout : engine::Cloneable<FlexLayout, engine::Behaviour> {
  // Authored per container.
  float horizontalGap = 10;  // between neighbours in a row
  float verticalGap = 10;    // between consecutive rows
  bool wrap = true;
  bool center = true;
  // Ours, off by default: a row wider than the container (without `wrap`, a
  // long word's letters) scales the container down about its pivot until the
  // row fits its width; otherwise its scale is 1.
  bool shrinkToFit = false;
  // Ours: where the children stand. The k-th child that takes room is put
  // in the place the layout would give the placeOrder[k]-th, so the places
  // are those of child order, dealt out anew (the letters' shuffle). Empty,
  // or not a permutation of the children that take room: child order.
  std::vector<int> placeOrder;
  // State, set only by code.
  engine::Ref<engine::Object> rect;  // the own object, taken when enabled
  std::int32_t lastChildCount = -1;  // child count seen by the last watch
  // The container's children version seen by the last watch; it changes
  // with every added, removed or moved child.
  std::uint64_t lastChildrenVersion = 0;
  bool pendingRebuild = false;  // a delayed rebuild is on its way

  FlexLayout() = default;
  // A copy keeps the settings and starts with fresh state: the original's
  // waiting rebuild does not belong to it.
  FlexLayout(const FlexLayout& other);

  // Places the children now. Does nothing before the component was first
  // enabled (no own rectangle).
  void DoRebuild();
  // Whether every child stands where a rebuild now would put it.
  bool IsLaidOut() const;
  // Asks for a rebuild in the next frame unless one is already on its way.
  // Asking while the object is hidden schedules nothing; enabling asks again.
  void ScheduleRebuild();

  // How many times DoRebuild has placed the children.
  int rebuildCount() const { return rebuildCount_; }

  void OnEnable() override;
  void Start() override;
  void Update() override;
  // Drops any waiting rebuild and clears `pendingRebuild`, so the next enable
  // schedules a fresh one instead of waiting for a change of the child count.
  void OnDisable() override;
  void RemapReferences(const engine::InstantiateMap& map) override { map.Remap(rect); }

 private:
  engine::Routine DelayedRebuild();
  // Where a rebuild would put each child that takes room, in child order.
  std::vector<std::pair<engine::Object*, engine::Vec2>> Arrange() const;
  void FitWidth(const std::vector<std::pair<engine::Object*, engine::Vec2>>& placements);
  // Applies placeOrder to the places of child order.
  void DealPlaces(std::vector<std::pair<engine::Object*, engine::Vec2>>& placements) const;
  int rebuildCount_ = 0;
};

}  // namespace vajeh
