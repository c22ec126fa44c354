/*
 * Passes an address to the world's LinkOpener, or logs a warning when the world has none.
 */
#include "core/services/link_opener.h"

#include "engine/log.h"
#include "engine/world.h"

namespace vajeh {

void OpenWithLinkOpener(engine::World& world, const std::string& url) {
  if (LinkOpener* opener = world.Service<LinkOpener>()) {
    opener->Open(url);
    return;
  }
  world.log().Warning("No link opener to open " + url);
}

}  // namespace vajeh
