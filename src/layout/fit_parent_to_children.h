#pragma once
// Keeps a container exactly as wide and as high as the box around its active
// children, measured in the container's own space: each child's four world
// corners (so its position, rotation and scale count) are mapped back through
// the container's placement. The size is set along each axis keeping the
// current anchors; the container's anchored position and pivot stay, so it
// grows or shrinks around its pivot. Children are never moved.
//
// Runs when enabled and then every frame. With no own rectangle (never
// enabled), no children or no active child the size is left as it is, so
// hiding every child keeps the last size.
#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"

namespace vajeh {

struct FitParentToChildren : engine::Cloneable<FitParentToChildren, engine::Behaviour> {
  engine::Ref<engine::Object> rect;  // the own object, taken each time it is enabled

  void UpdateSize();

  void OnEnable() override;
  void Update() override { UpdateSize(); }
  void RemapReferences(const engine::InstantiateMap& map) override { map.Remap(rect); }
};

}  // namespace vajeh
