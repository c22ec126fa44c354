#pragma once
// Messages put in front of the player (too few coins, a hint that cannot be
// used, no internet, ...): a title, a message and one "باشه" button. Showing
// one never blocks the game and never reports back; each call is a new,
// independent dialog, the later on top.
#include <string>

#include "engine/world.h"

namespace vajeh {

class AlertService {
 public:
  virtual ~AlertService();
  // An empty title shows no title line.
  virtual void ShowNativeAlert(const std::string& title, const std::string& message) = 0;
};

// Shows the alert through the world's AlertService. Without one, the alert is
// only logged as a warning: the caller's own work goes on either way.
void ShowNativeAlert(engine::World& world, const std::string& title, const std::string& message);

}  // namespace vajeh
