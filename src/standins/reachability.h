#pragma once
// Reachability for builds without a network monitor (the desktop): a state
// fixed when the app starts. Desktop runs are reachable; "--offline" makes
// them unreachable so the refusal can be tried.
#include "core/services/reachability.h"

namespace vajeh {

class FixedReachability : public Reachability {
 public:
  explicit FixedReachability(bool reachable) : reachable_(reachable) {}
  bool Reachable() const override;
  void SetReachable(bool reachable) { reachable_ = reachable; }

 private:
  bool reachable_;
};

}  // namespace vajeh
