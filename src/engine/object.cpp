/*
 * Keeps the object tree in order and works out where each rectangle lies. A parent owns its
 * children through `children_`, and moves within the tree raise `childrenVersion_` and then tell
 * the world. Geometry is not stored: size and the transforms are computed on each call from `rect`
 * and the chain of parents, so a changed rectangle shows at once in everything below it. An object
 * without a parent is a root and is sized by `sizeDelta` alone.
 */
#include "engine/object.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/world.h"

namespace engine {

Object::~Object() = default;

bool Object::activeInHierarchy() const {
  for (const Object* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return true;
}

void Object::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  world_->RefreshActivation(*this);
}

int Object::siblingIndex() const {
  if (!parent_) return 0;
  auto& siblings = parent_->children_;
  for (size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return static_cast<int>(i);
  return -1;
}

void Object::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  int from = siblingIndex();
  int last = static_cast<int>(siblings.size()) - 1;
  // The index is the final place, counted after the object is taken out. Moving A to 2 in A B C D
  // leaves B C D, then gives B C A D.
  int to = std::clamp(index, 0, last);
  if (from == to) return;
  auto moved = std::move(siblings[static_cast<size_t>(from)]);
  siblings.erase(siblings.begin() + from);
  siblings.insert(siblings.begin() + to, std::move(moved));
  ++parent_->childrenVersion_;
  world_->TreeChanged();
}

void Object::SetParent(Object& newParent) {
  // Refuses a root, whose owner is not a parent, and a move under itself or its own descendant,
  // which would close the tree into a loop.
  if (&newParent == parent_ || IsAncestorOf(newParent) || !parent_) return;
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [this](const std::unique_ptr<Object>& c) { return c.get() == this; });
  // Ownership is taken out first; erasing the slot while it still held the pointer would destroy
  // this object.
  std::unique_ptr<Object> self = std::move(*it);
  siblings.erase(it);
  ++parent_->childrenVersion_;
  parent_ = &newParent;
  newParent.children_.push_back(std::move(self));
  ++newParent.childrenVersion_;
  world_->TreeChanged();
  // The new ancestors may be active where the old ones were not, or the reverse.
  world_->RefreshActivation(*this);
}

Object* Object::FindChild(const std::string& childName) const {
  for (auto& c : children_)
    if (c->name == childName) return c.get();
  return nullptr;
}

Object* Object::FindDescendant(const std::string& wanted, bool shownOnly) {
  // Tests the own flag only, so hidden ancestors of the object the search starts from do not
  // matter.
  if (shownOnly && !activeSelf()) return nullptr;
  if (name == wanted) return this;
  for (auto& c : children_)
    if (Object* found = c->FindDescendant(wanted, shownOnly)) return found;
  return nullptr;
}

bool Object::IsAncestorOf(const Object& other) const {
  for (const Object* o = &other; o; o = o->parent_)
    if (o == this) return true;
  return false;
}

void Object::Attach(std::unique_ptr<Component> component) {
  component->object_ = this;
  // Stays valid after the move below, which hands over the pointer and not the component.
  Component& added = *component;
  components_.push_back(std::move(component));
  world_->TreeChanged();
  world_->OnComponentAttached(added);
}

Vec2 Object::ParentSize() const { return parent_ ? parent_->size() : world_->canvasSize(); }

Vec2 Object::ParentRectMin() const { return parent_ ? parent_->localRectMin() : Vec2{0, 0}; }

Vec2 Object::size() const {
  if (!parent_) return rect.sizeDelta;
  Vec2 p = ParentSize();
  // Anchors are fractions of the parent. From 0 to 1 in a parent 1000 wide, a `sizeDelta.x` of -40
  // gives 960; with equal anchors `sizeDelta` is the size.
  return {(rect.anchorMax.x - rect.anchorMin.x) * p.x + rect.sizeDelta.x,
          (rect.anchorMax.y - rect.anchorMin.y) * p.y + rect.sizeDelta.y};
}

Vec2 Object::localRectMin() const {
  Vec2 s = size();
  // The pivot is the origin of local space: width 200 and pivot 0.5 put the left edge at -100.
  return {-rect.pivot.x * s.x, -rect.pivot.y * s.y};
}

Affine Object::LocalToParent() const {
  Vec2 position = rect.anchoredPosition;
  if (parent_) {
    Vec2 p = ParentSize();
    Vec2 pmin = ParentRectMin();
    // The pivot's fraction picks a point between the anchors. With anchors 0 and 0.5 and pivot
    // 0.5, ax is 0.25; a parent 1000 wide with its left edge at -500 gives -250, to which the
    // anchored position is added.
    float ax = rect.anchorMin.x + (rect.anchorMax.x - rect.anchorMin.x) * rect.pivot.x;
    float ay = rect.anchorMin.y + (rect.anchorMax.y - rect.anchorMin.y) * rect.pivot.y;
    position = {pmin.x + ax * p.x + position.x, pmin.y + ay * p.y + position.y};
  }
  float radians = rect.rotationZ * std::numbers::pi_v<float> / 180.0f;
  float cs = std::cos(radians), sn = std::sin(radians);
  float sx = rect.localScale.x, sy = rect.localScale.y;
  // Scales first, then rotates, then moves.
  return {cs * sx, sn * sx, -sn * sy, cs * sy, position.x, position.y};
}

Affine Object::LocalToWorld() const {
  Affine m = LocalToParent();
  // The outer map goes on the left because Affine's product applies its right side first.
  for (const Object* o = parent_; o; o = o->parent_) m = o->LocalToParent() * m;
  return m;
}

std::array<Vec2, 4> Object::WorldCorners() const {
  Affine m = LocalToWorld();
  Vec2 lo = localRectMin();
  Vec2 s = size();
  return {m.Apply(lo), m.Apply({lo.x, lo.y + s.y}), m.Apply({lo.x + s.x, lo.y + s.y}),
          m.Apply({lo.x + s.x, lo.y})};
}

Vec2 Object::WorldCenter() const {
  auto c = WorldCorners();
  // The midpoint of opposite corners holds under rotation too, and differs from the pivot unless
  // that is centred.
  return {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
}

void Object::SetSizeWithCurrentAnchors(Axis axis, float value) {
  Vec2 p = ParentSize();
  // ParentSize gives a root the canvas, but size() ignores anchors there, so this must as well.
  if (!parent_) p = {0, 0};
  if (axis == Axis::Horizontal)
    rect.sizeDelta.x = value - (rect.anchorMax.x - rect.anchorMin.x) * p.x;
  else
    rect.sizeDelta.y = value - (rect.anchorMax.y - rect.anchorMin.y) * p.y;
}

void Object::SetWorldPosition(Vec2 world) {
  Vec2 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  // Local (0, 0) is the pivot. The difference can be added directly because the anchored position
  // is in the parent's units, before this object's own scale and rotation.
  Vec2 now = parent_ ? LocalToParent().Apply({0, 0}) : rect.anchoredPosition;
  rect.anchoredPosition = rect.anchoredPosition + (inParent - now);
}

}  // namespace engine
