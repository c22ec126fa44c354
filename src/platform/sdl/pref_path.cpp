/*
 * Asks SDL for the save folder and frees SDL's string once it is copied.
 */
#include "platform/sdl/pref_path.h"

#include <SDL.h>

namespace vajeh::sdl {

std::optional<std::filesystem::path> PrefPath() {
  char* pref = SDL_GetPrefPath("", "vajeh");
  if (!pref) return std::nullopt;
  std::filesystem::path dir(pref);
  SDL_free(pref);
  return dir;
}

}  // namespace vajeh::sdl
