#include "platform/sdl/texture_store.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/log.h"

namespace vajeh::sdl {

TextureStore::TextureStore(SDL_Renderer* renderer, engine::Log& log,
                           std::filesystem::path contentRoot)
    : renderer_(renderer), log_(log), contentRoot_(std::move(contentRoot)) {}

SDL_Texture* TextureStore::Art(const std::string& key, ArtSize size, const ArtPalette& palette) {
  size = CachedArtSize(key, size);
  std::string id = CachedArtId(key, size);
  if (&palette != &palette::kStandardPalette) id += "|contrast";
  auto found = art_.find(id);
  if (found != art_.end()) return found->second.get();
  PixelImage image = PaintArt(key, size, palette);
  TexturePtr texture = TextureFromImage(renderer_, image);
  if (!texture) log_.Warning("Renderer: no texture for art " + key + ": " + SDL_GetError());
  bool opaque = !image.Empty();
  for (size_t i = 3; opaque && i < image.pixels.size(); i += 4) opaque = image.pixels[i] == 255;
  if (texture && opaque) opaque_.insert(texture.get());
  return art_.emplace(id, std::move(texture)).first->second.get();
}

SDL_Texture* TextureStore::File(const std::string& path) {
  auto found = files_.find(path);
  if (found != files_.end()) return found->second.get();
  std::filesystem::path file(path);
  if (file.is_relative()) file = contentRoot_ / file;
  TexturePtr texture(IMG_LoadTexture(renderer_, file.string().c_str()));
  if (texture) {
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  } else {
    log_.Warning("Renderer: cannot load picture " + file.string() + ": " + IMG_GetError());
  }
  return files_.emplace(path, std::move(texture)).first->second.get();
}

}  // namespace vajeh::sdl
