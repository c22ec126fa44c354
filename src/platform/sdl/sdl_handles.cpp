#include "platform/sdl/sdl_handles.h"

#include <atomic>

namespace vajeh::sdl {

TexturePtr TextureFromImage(SDL_Renderer* renderer, const render::PixelImage& image) {
  if (image.Empty()) return nullptr;
  TexturePtr texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       image.width, image.height));
  if (!texture) return nullptr;
  SDL_UpdateTexture(texture.get(), nullptr, image.pixels.data(), image.width * 4);
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  static std::atomic<std::uintptr_t> made{0};
  // The user data holds the serial itself; it is never followed as a pointer.
  // NOLINTNEXTLINE(performance-no-int-to-ptr)
  SDL_SetTextureUserData(texture.get(), reinterpret_cast<void*>(++made));
  return texture;
}

std::uintptr_t TextureSerial(SDL_Texture* texture) {
  return texture ? reinterpret_cast<std::uintptr_t>(SDL_GetTextureUserData(texture)) : 0;
}

}  // namespace vajeh::sdl
