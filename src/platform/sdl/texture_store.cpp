#include "platform/sdl/texture_store.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "render/png_file.h"

namespace vajeh::sdl {

TextureStore::TextureStore(SDL_Renderer* renderer, engine::Log& log,
                           std::filesystem::path contentRoot, size_t artBudgetBytes)
    : renderer_(renderer), log_(log), contentRoot_(std::move(contentRoot)), art_(artBudgetBytes) {}

SDL_Texture* TextureStore::Art(const std::string& key, render::ArtSize size,
                               const ArtPalette& palette) {
  size = render::CachedArtSize(key, size);
  std::string id = render::CachedArtId(key, size, palette);
  if (auto* found = art_.Find(id)) return found->art.get();
  render::PixelImage image;
  if (auto offered = offered_.find(id); offered != offered_.end()) {
    image = std::move(offered->second);
    offered_.erase(offered);
  } else {
    image = render::PaintArt(key, size, palette);
  }
  TexturePtr texture = TextureFromImage(renderer_, image);
  if (!texture) log_.Warning("Renderer: no texture for art " + key + ": " + SDL_GetError());
  return KeepArt(id, std::move(texture), image);
}

void TextureStore::Offer(std::unordered_map<std::string, render::PixelImage> painted) {
  offered_ = std::move(painted);
}

SDL_Texture* TextureStore::KeepArt(const std::string& id, TexturePtr texture,
                                   const render::PixelImage& image) {
  const bool opaque = texture && image.Opaque();
  if (opaque) opaque_.insert(texture.get());
  return art_
      .Add(id, std::move(texture), image.pixels.size(), opaque,
           [this](const render::ArtCache<TexturePtr>::Entry& dropped) {
             opaque_.erase(dropped.art.get());
           })
      .art.get();
}

const render::PixelImage* TextureStore::FileImage(const std::string& path) {
  auto found = fileImages_.find(path);
  if (found != fileImages_.end()) return found->second.Empty() ? nullptr : &found->second;
  std::filesystem::path file(path);
  if (file.is_relative()) file = contentRoot_ / file;
  // Read with the game's own PNG reader, as the software drawing does: the
  // window then needs no image library (and its codecs) at start.
  std::string error;
  bool waiting = false;
  render::PixelImage image =
      pictureFiles_ ? pictureFiles_->Read(file, error, waiting) : render::ReadPng(file, error);
  if (waiting) return nullptr;  // drawn once it has come
  if (image.Empty()) log_.Warning("Renderer: cannot load picture " + file.string() + ": " + error);
  const render::PixelImage& stored = fileImages_.emplace(path, std::move(image)).first->second;
  return stored.Empty() ? nullptr : &stored;
}

SDL_Texture* TextureStore::File(const std::string& path) {
  auto found = files_.find(path);
  if (found != files_.end()) return found->second.get();
  const render::PixelImage* image = FileImage(path);
  if (!image && !fileImages_.contains(path)) return nullptr;  // still on its way
  TexturePtr texture = image ? TextureFromImage(renderer_, *image) : nullptr;
  if (image && !texture) log_.Warning("Renderer: no texture for " + path + ": " + SDL_GetError());
  if (texture && image->Opaque()) opaque_.insert(texture.get());
  return files_.emplace(path, std::move(texture)).first->second.get();
}

SDL_Texture* TextureStore::File(const std::string& path, int width, int height) {
  const render::PixelImage* image = FileImage(path);
  if (!image) return nullptr;
  if (width <= 0 || height <= 0 || (width == image->width && height == image->height) ||
      width > 2048 || height > 2048)
    return File(path);
  // Stretched once at the size it is shown at, the way a stretched copy does
  // it (bilinear, then drawn unscaled), rather than every frame.
  std::string id = "file:" + path + '|' + std::to_string(width) + 'x' + std::to_string(height);
  if (auto* found = art_.Find(id)) return found->art.get();
  render::PixelImage stretched(width, height);
  SurfacePtr from(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image->pixels.data()),
                                                     image->width, image->height, 32,
                                                     image->width * 4, SDL_PIXELFORMAT_RGBA32));
  SurfacePtr to(SDL_CreateRGBSurfaceWithFormatFrom(stretched.pixels.data(), width, height, 32,
                                                   width * 4, SDL_PIXELFORMAT_RGBA32));
  if (!from || !to || SDL_SoftStretchLinear(from.get(), nullptr, to.get(), nullptr) != 0)
    return File(path);
  return KeepArt(id, TextureFromImage(renderer_, stretched), stretched);
}

}  // namespace vajeh::sdl
