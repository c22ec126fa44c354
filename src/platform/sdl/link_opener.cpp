#include "platform/sdl/link_opener.h"

#include <SDL.h>

namespace vajeh::sdl {

void SdlLinkOpener::Open(const std::string& url) {
  // Only the game's own addresses come here (build settings and the store
  // pages made from them), never text a player typed.
  log_.Info("Open link: " + url);
  UrlHandler handler = handler_ ? handler_ : &SDL_OpenURL;
  if (handler(url.c_str()) != 0)
    log_.TellPlayer(engine::LogLevel::Error, "Could not open " + url + ": " + SDL_GetError());
}

}  // namespace vajeh::sdl
