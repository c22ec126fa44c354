#include "platform/sdl/dimming.h"

namespace vajeh::sdl {
namespace {

// SDL's (a * b) / 255, rounded down.
Uint8 Times(unsigned a, unsigned b) { return static_cast<Uint8>(a * b / 255); }

// x / 255, rounded down, of both 16-bit halves at once (each at most 255 * 255).
Uint32 Div255Pairs(Uint32 x) {
  return ((x + 0x00010001u + ((x >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
}

}  // namespace

Dimming::Dimming(const SDL_PixelFormat& format, SDL_Color colour) : keep_(255u - colour.a) {
  const Uint8 a = colour.a;
  // A blended fill's colour is premultiplied; alpha itself adds as it is.
  add_ = SDL_MapRGBA(&format, Times(colour.r, a), Times(colour.g, a), Times(colour.b, a), a);
  mask_ = format.Amask ? ~Uint32{0} : format.Rmask | format.Gmask | format.Bmask;
}

void Dimming::Apply(const Uint32* __restrict from, Uint32* __restrict to, size_t count) const {
  const Uint32 keep = keep_, add = add_, mask = mask_;
  for (size_t i = 0; i < count; ++i) {
    const Uint32 p = from[i];
    // Two channels per multiplication: each product fits its 16 bits.
    const Uint32 even = Div255Pairs((p & 0x00ff00ffu) * keep);
    const Uint32 odd = Div255Pairs(((p >> 8) & 0x00ff00ffu) * keep);
    // No channel carries into the next: kept (at most 255 - alpha) plus added (at most alpha).
    to[i] = ((even | (odd << 8)) + add) & mask;
  }
}

}  // namespace vajeh::sdl
