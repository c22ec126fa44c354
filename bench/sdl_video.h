#pragma once
// SDL's video held open for a whole benchmark, so the game's and the bare
// program's windows are measured without the subsystem's own start-up.
#include <SDL.h>

namespace bench {

struct Video {
  bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  ~Video() {
    if (ok) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  Video() = default;
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
};

}  // namespace bench
