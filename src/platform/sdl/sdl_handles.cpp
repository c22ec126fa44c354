#include "platform/sdl/sdl_handles.h"

#include <cstring>
#include <vector>

namespace vajeh::sdl {

TextureFormats TextureFormatsFor(SDL_Renderer* renderer) {
  SDL_Window* window = renderer ? SDL_RenderGetWindow(renderer) : nullptr;
  // Drawing into a surface of ours, which is in the images' own order and keeps alpha.
  if (!window) return {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGBA32};
  Uint32 output = SDL_GetWindowPixelFormat(window);
  if (output == SDL_PIXELFORMAT_BGR888 || output == SDL_PIXELFORMAT_ABGR8888)
    return {SDL_PIXELFORMAT_BGR888, SDL_PIXELFORMAT_ABGR8888};
  // X11's usual window, and native to every SDL renderer.
  return {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888};
}

TexturePtr TextureFromImage(SDL_Renderer* renderer, render::PixelImage& image) {
  if (image.Empty()) return nullptr;
  TextureFormats formats = TextureFormatsFor(renderer);
  Uint32 format = image.Opaque() ? formats.opaque : formats.translucent;
  TexturePtr texture(
      SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, image.width, image.height));
  if (!texture) return nullptr;
  const int pitch = image.width * 4;
  const bool sameBytes = format == SDL_PIXELFORMAT_RGBA32 ||
                         (SDL_BYTEORDER == SDL_LIL_ENDIAN && format == SDL_PIXELFORMAT_BGR888);
  const bool blueFirst = SDL_BYTEORDER == SDL_LIL_ENDIAN &&
                         (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888);
  if (sameBytes) {
    SDL_UpdateTexture(texture.get(), nullptr, image.pixels.data(), pitch);
  } else if (blueFirst) {
    // Red and blue swapped in place a word at a time, which the compiler
    // turns into vector shuffles: SDL's own conversion, into a buffer of its
    // own, takes some 15 ms for a full-screen picture at 1080x1920, on the
    // way to the first frame.
    uint8_t* p = image.pixels.data();
    for (size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
      Uint32 v;
      std::memcpy(&v, p + i, 4);
      v = (v & 0xFF00FF00u) | ((v & 0xFFu) << 16) | ((v >> 16) & 0xFFu);
      std::memcpy(p + i, &v, 4);
    }
    SDL_UpdateTexture(texture.get(), nullptr, p, pitch);
  } else {
    std::vector<Uint32> ordered(image.pixels.size() / 4);
    SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), pitch,
                      format, ordered.data(), pitch);
    SDL_UpdateTexture(texture.get(), nullptr, ordered.data(), pitch);
  }
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

}  // namespace vajeh::sdl
