#pragma once
// Opens an address in the browser or in the app that handles it (the makers'
// channel, a store's web page). Reached through World::Service<LinkOpener>();
// a world without one opens nothing.

#include <string>
#include <vector>

namespace engine {
class World;
}

namespace vajeh {

class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  // Hands `url` over and returns; whether a browser really opened is not
  // reported back to the game.
  virtual void Open(const std::string& url) = 0;
};

// Hands `url` to the world's link opener; without one, logs a warning naming
// the address and opens nothing.
void OpenWithLinkOpener(engine::World& world, const std::string& url);

// Keeps every address it was asked to open, in order. For tests and tools.
class RecordingLinkOpener : public LinkOpener {
 public:
  void Open(const std::string& url) override { opened.push_back(url); }
  std::vector<std::string> opened;
};

}  // namespace vajeh
