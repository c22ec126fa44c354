#pragma once
// A translucent fill over a kept backdrop, worked out in one pass: what
// SDL's software renderer gives for a blended rectangle fill, to the pixel,
// at a fraction of its cost. A scene change's curtain fades in over the
// whole screen this way every frame.
#include <SDL.h>

#include <cstddef>
#include <cstdint>

namespace vajeh::sdl {

// How `colour` blends over pixels of `format` (32 bits, 8 per channel).
struct Dimming {
  Dimming(const SDL_PixelFormat& format, SDL_Color colour);
  // `count` pixels from `from`, dimmed, into `to`.
  void Apply(const Uint32* from, Uint32* to, size_t count) const;

 private:
  Uint32 keep_;  // 255 - alpha
  Uint32 add_;   // the colour times its alpha, in the format's channels
  Uint32 mask_;  // channels kept; a channel the format lacks comes out 0, as SDL writes it
};

}  // namespace vajeh::sdl
