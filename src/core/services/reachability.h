#pragma once
// Internet reachability as the game sees it: the platform's last known state,
// no connection attempted. The app provides it as world.Service<Reachability>().
namespace vajeh {

class Reachability {
 public:
  virtual ~Reachability();
  // False only when the platform reports the internet as not reachable.
  virtual bool Reachable() const = 0;
};

}  // namespace vajeh
