#pragma once
// Screen objects: the tree the game is made of.
//
// Children are ordered. Creating an object under a parent makes it the last
// child; moving it to a sibling position shifts the siblings from there on.
// Objects are created and removed through World (World::Create,
// World::Instantiate, World::Remove, World::RemoveNow).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/rect.h"
#include "engine/ref.h"

namespace engine {

class World;

class Object : public Lifetime {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object();

  std::string name;
  std::string tag;
  Rect rect;
  // Draw and hit-test order among roots (higher on top): the scene root and
  // every object that survives scene loads. Ignored elsewhere.
  int sortOrder = 0;

  World& world() const { return *world_; }

  // Activation: the own flag, and whether it and all its ancestors are active.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  // Tree.
  Object* parent() const { return parent_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Object& child(int index) const { return *children_.at(static_cast<size_t>(index)); }
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  // Moves this object under `newParent` as its last child. The rectangle's
  // local values are kept (its place in the new parent follows from them).
  void SetParent(Object& newParent);
  Object* FindChild(const std::string& childName) const;  // direct children only
  // This object or the first of its descendants named `name`, depth first;
  // with `shownOnly`, hidden objects and what lies under them are passed over.
  Object* FindDescendant(const std::string& name, bool shownOnly = false);
  bool IsAncestorOf(const Object& other) const;  // or the same object
  // Removal was asked for and happens at the end of the frame. Until then the
  // object keeps its place, name, tag and components.
  bool removalPending() const { return removalPending_; }
  // Grows whenever a child is added, taken out or moved among its siblings,
  // in whatever phase of the frame: a watcher that compares it with the value
  // it saw last notices changes that leave the number of children the same.
  std::uint64_t childrenVersion() const { return childrenVersion_; }

  // Components.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *owned;
    Attach(std::move(owned));
    return added;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  // This object first (whatever its activation), then its descendants depth
  // first: shown ones only unless includeInactive.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (auto* t = GetComponent<T>()) return t;
    for (auto& child : children_) {
      if (!includeInactive && !child->activeSelf_) continue;
      if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto& child : children_) {
      if (!includeInactive && !child->activeSelf_) continue;
      child->GetComponentsInChildren(out, includeInactive);
    }
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Geometry, in this object's own space unless named otherwise.
  Vec2 size() const;          // width and height of the rectangle
  Vec2 localRectMin() const;  // bottom-left corner of the rectangle
  Affine LocalToParent() const;
  Affine LocalToWorld() const;
  // World corners: bottom-left, top-left, top-right, bottom-right.
  std::array<Vec2, 4> WorldCorners() const;
  Vec2 WorldCenter() const;
  Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
  Vec2 InverseTransformPoint(Vec2 world) const { return LocalToWorld().Inverse().Apply(world); }
  // Sets the width or height while keeping the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float value);
  // The world position of the pivot, and placing the pivot at a world point.
  Vec2 WorldPosition() const { return TransformPoint({0, 0}); }
  void SetWorldPosition(Vec2 world);

 private:
  friend class World;
  explicit Object(World& world) : world_(&world) {}
  void Attach(std::unique_ptr<Component> component);
  Vec2 ParentSize() const;
  Vec2 ParentRectMin() const;

  World* world_;
  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool removalPending_ = false;
  bool destroying_ = false;
  std::uint64_t childrenVersion_ = 0;
};

template <class T>
void InstantiateMap::Remap(Ref<T>& ref) const {
  T* target = ref.get();
  if (!target) return;
  if constexpr (std::is_base_of_v<Object, T>) {
    if (Object* copy = Find(static_cast<const Object*>(target)))
      ref = Ref<T>(static_cast<T*>(copy));
  } else {
    if (Component* copy = Find(static_cast<const Component*>(target)))
      ref = Ref<T>(dynamic_cast<T*>(copy));
  }
}

}  // namespace engine
