#pragma once
// Links on the desktop go to the system's browser. Every address handed over
// is logged ("Open link: <url>") first: SDL cannot tell whether a browser
// really came up, so the log is the one record of what the player asked for.
#include "core/services/link_opener.h"
#include "engine/log.h"

namespace vajeh::sdl {

class SdlLinkOpener : public LinkOpener {
 public:
  // Returns 0 when the address was handed on (SDL_OpenURL's contract).
  using UrlHandler = int (*)(const char* url);

  // `log` must outlive the opener; `handler` null means SDL_OpenURL.
  explicit SdlLinkOpener(engine::Log& log, UrlHandler handler = nullptr)
      : log_(log), handler_(handler) {}
  // Logs the address, then hands it to the handler; a failure is logged,
  // never shown.
  void Open(const std::string& url) override;

 private:
  engine::Log& log_;
  UrlHandler handler_;
};

}  // namespace vajeh::sdl
