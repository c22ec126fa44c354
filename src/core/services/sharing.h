#pragma once
// Passing the game on: a text handed, with the game's address, to whatever
// the device shares with (the browser's share sheet, or its clipboard where
// it has none). Provided to the world by a front end that can share; without
// it the game offers no sharing.
#include <string>

namespace vajeh {

class Sharing {
 public:
  virtual ~Sharing() = default;
  virtual void Share(const std::string& text) = 0;
};

}  // namespace vajeh
