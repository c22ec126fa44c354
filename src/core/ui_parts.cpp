/*
 * Sets an object's rectangle to fill its parent, or to hang at a fixed size from one point of it.
 */
#include "core/ui_parts.h"

#include "engine/object.h"

namespace vajeh {

void Stretch(engine::Object& object) {
  object.rect.anchorMin = {0, 0};
  object.rect.anchorMax = {1, 1};
  object.rect.pivot = {0.5f, 0.5f};
  object.rect.anchoredPosition = {0, 0};
  object.rect.sizeDelta = {0, 0};
}

void Place(engine::Object& object, engine::Vec2 anchor, engine::Vec2 pivot, engine::Vec2 position,
           engine::Vec2 size) {
  // Equal anchors span nothing of the parent, so sizeDelta below is the whole size.
  object.rect.anchorMin = anchor;
  object.rect.anchorMax = anchor;
  object.rect.pivot = pivot;
  object.rect.anchoredPosition = position;
  object.rect.sizeDelta = size;
}

void Place(engine::Object& object, engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size) {
  Place(object, anchor, {0.5f, 0.5f}, position, size);
}

}  // namespace vajeh
