#pragma once
// Weak references to screen objects and components.
//
// Game code keeps references to objects that other code may remove (a letter
// button, the loading indicator of a scene that was unloaded). A Ref turns
// null once its target is destroyed, so "is it still alive?" is a plain test
// instead of a dangling pointer.
#include <cstddef>
#include <memory>

namespace engine {

// Base of everything a Ref can point to. Copying a Lifetime gives the copy a
// token of its own: a copied object is a new object.
class Lifetime {
 public:
  Lifetime() : token_(std::make_shared<char>(0)) {}
  Lifetime(const Lifetime&) : token_(std::make_shared<char>(0)) {}
  Lifetime& operator=(const Lifetime&) { return *this; }
  std::weak_ptr<char> LifetimeToken() const { return token_; }

 private:
  std::shared_ptr<char> token_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {  // NOLINT: implicit on purpose, like a pointer
    if (target) {
      target_ = target;
      token_ = target->LifetimeToken();
    }
  }
  // Null once the target is destroyed.
  T* get() const { return token_.expired() ? nullptr : target_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }
  void reset() { *this = Ref(); }

 private:
  T* target_ = nullptr;
  std::weak_ptr<char> token_;
};

}  // namespace engine
