#pragma once
// Links on the desktop go to the system's browser.
#include "core/services/link_opener.h"
#include "engine/log.h"

namespace vajeh::sdl {

class SdlLinkOpener : public LinkOpener {
 public:
  explicit SdlLinkOpener(engine::Log& log) : log_(log) {}
  // Hands `url` to SDL_OpenURL; a failure is logged, never shown.
  void Open(const std::string& url) override;

 private:
  engine::Log& log_;
};

}  // namespace vajeh::sdl
