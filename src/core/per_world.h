#pragma once
// State that belongs to one run of the app, which is one engine::World: the
// "set up once per run" flags of the shared controllers. Keyed by the world
// and tied to the lifetime of its surviving layer, so an entry dies with its
// world even when a later world is built at the same address (as tests do,
// one world after another).
#include <map>
#include <memory>

#include "engine/world.h"

namespace vajeh {

template <class T>
class PerWorld {
 public:
  // The value of `world`'s run, or null when this run has none yet.
  T* Find(const engine::World& world) {
    auto it = entries_.find(&world);
    if (it == entries_.end()) return nullptr;
    if (it->second.alive.expired()) {
      entries_.erase(it);
      return nullptr;
    }
    return &it->second.value;
  }
  // The value of `world`'s run, made from T{} on first use.
  T& Get(const engine::World& world) {
    if (T* found = Find(world)) return *found;
    DropEnded();
    Entry& entry = entries_[&world];
    entry.alive = world.persistentRoot().LifetimeToken();
    return entry.value;
  }

 private:
  struct Entry {
    std::weak_ptr<char> alive;
    T value{};
  };
  void DropEnded() {
    for (auto it = entries_.begin(); it != entries_.end();)
      it = it->second.alive.expired() ? entries_.erase(it) : std::next(it);
  }
  std::map<const engine::World*, Entry> entries_;
};

}  // namespace vajeh
