#pragma once
// Owning handles for SDL objects, so every exit path frees what it made.
#include <SDL.h>

#include <memory>

#include "render/pixel_image.h"

namespace vajeh::sdl {

struct SdlDeleter {
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using WindowPtr = std::unique_ptr<SDL_Window, SdlDeleter>;

// The pixel layouts textures take: the output's own colour order, so that a
// software renderer copies an opaque texture row by row (a texture in
// another order costs it a conversion of every pixel, every frame) and
// blends a translucent one with the same formula whatever it draws into,
// the one the shared software drawing follows to the pixel.
struct TextureFormats {
  Uint32 opaque, translucent;
};
TextureFormats TextureFormatsFor(SDL_Renderer* renderer);

// A blending, smoothly scaled texture with the image's pixels; null (with
// SDL_GetError set) when the renderer refuses it. The image's bytes may be
// left in the texture's colour order: it is the texture's from then on.
TexturePtr TextureFromImage(SDL_Renderer* renderer, render::PixelImage& image);

}  // namespace vajeh::sdl
