#pragma once
// Components: data (pictures, labels, buttons) and behaviours (controllers
// with a lifecycle) attached to screen objects.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/ref.h"
#include "engine/routine.h"

namespace engine {

class Object;
class World;
class Component;

// Maps originals to copies while Instantiate copies a subtree, so references
// that point inside the subtree can be pointed into the copy.
class InstantiateMap {
 public:
  void AddObject(const Object* original, Object* copy) { objects_[original] = copy; }
  void AddComponent(const Component* original, Component* copy) { components_[original] = copy; }
  Object* Find(const Object* original) const {
    auto it = objects_.find(original);
    return it == objects_.end() ? nullptr : it->second;
  }
  Component* Find(const Component* original) const {
    auto it = components_.find(original);
    return it == components_.end() ? nullptr : it->second;
  }
  // Points `ref` at the copy of its target when the target was copied too.
  template <class T>
  void Remap(Ref<T>& ref) const;

 private:
  std::unordered_map<const Object*, Object*> objects_;
  std::unordered_map<const Component*, Component*> components_;
};

class Component : public Lifetime {
 public:
  virtual ~Component() = default;
  Object& object() const { return *object_; }
  World& world() const;
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  // A fresh copy for Instantiate (see Cloneable). References inside the copied
  // subtree are fixed afterwards by RemapReferences.
  virtual std::unique_ptr<Component> Clone() const = 0;
  virtual void RemapReferences(const InstantiateMap&) {}

 protected:
  Component() = default;
  Component(const Component& other) : Lifetime(other), enabled_(other.enabled_) {}

 private:
  friend class Object;
  friend class World;
  Object* object_ = nullptr;
  bool enabled_ = true;
};

// Gives a component type its Clone() through its copy constructor.
template <class Derived, class Base = Component>
class Cloneable : public Base {
 public:
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }

 protected:
  using Base::Base;
};

using TaskId = std::uint64_t;

// A controller with a lifecycle:
//   Awake      when created (for an object that starts hidden: when first shown)
//   OnEnable   each time it becomes enabled with its object active
//   Start      once, in the frame after it was first enabled, before its first Update
//   Update     every frame while enabled and active
//   OnDisable  each time it stops being enabled-and-active
//   OnDestroy  when its object is destroyed
// Within one frame, Starts run by ExecutionOrder() (lower first), then in
// authoring order.
class Behaviour : public Component {
 public:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual int ExecutionOrder() const { return 0; }

  bool started() const { return started_; }
  bool isActiveAndEnabled() const { return signalledEnabled_; }

  // Calls `call` once after `seconds` of frame time, unless this behaviour is
  // destroyed first. Survives deactivation of the object.
  TaskId Invoke(float seconds, std::function<void()> call);
  // Starts a timed routine; its first pass runs now. The routine ends when this
  // behaviour is destroyed or its object is deactivated.
  TaskId StartRoutine(Routine routine);
  void StopRoutine(TaskId id);
  void StopAllRoutines();
  void CancelInvoke(TaskId id);

 protected:
  Behaviour() = default;
  Behaviour(const Behaviour& other) : Component(other) {}

 private:
  friend class World;
  bool awoken_ = false;
  bool signalledEnabled_ = false;
  bool started_ = false;
  bool startQueued_ = false;
};

}  // namespace engine
