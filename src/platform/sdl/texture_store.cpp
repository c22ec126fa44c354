#include "platform/sdl/texture_store.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "render/frame_plan.h"
#include "render/png_file.h"

namespace vajeh::sdl {

TextureStore::TextureStore(SDL_Renderer* renderer, engine::Log& log,
                           std::filesystem::path contentRoot, size_t artBudgetBytes)
    : renderer_(renderer),
      log_(log),
      contentRoot_(std::move(contentRoot)),
      artBudgetBytes_(artBudgetBytes) {}

SDL_Texture* TextureStore::Art(const std::string& key, render::ArtSize size,
                               const render::ArtPalette& palette,
                               std::optional<render::Rgba> tint) {
  size = render::CachedArtSize(key, size);
  std::string id = render::CachedArtId(key, size, palette, tint);
  auto found = art_.find(id);
  if (found != art_.end()) {
    found->second.lastUse = frame_;
    return found->second.texture.get();
  }
  render::PixelImage image = render::PaintArt(key, size, palette);
  if (tint) render::TintImage(image, *tint);
  TexturePtr texture = TextureFromImage(renderer_, image);
  if (!texture) log_.Warning("Renderer: no texture for art " + key + ": " + SDL_GetError());
  bool opaque = !image.Empty();
  for (size_t i = 3; opaque && i < image.pixels.size(); i += 4) opaque = image.pixels[i] == 255;
  if (texture && opaque) opaque_.insert(texture.get());
  ArtEntry entry{std::move(texture), image.pixels.size(), frame_};
  artBytes_ += entry.bytes;
  SDL_Texture* made = art_.emplace(id, std::move(entry)).first->second.texture.get();
  if (artBytes_ > artBudgetBytes_) TrimArt();
  return made;
}

void TextureStore::TrimArt() {
  while (artBytes_ > artBudgetBytes_) {
    auto oldest = art_.end();
    for (auto it = art_.begin(); it != art_.end(); ++it)
      if (it->second.lastUse < frame_ &&
          (oldest == art_.end() || it->second.lastUse < oldest->second.lastUse))
        oldest = it;
    if (oldest == art_.end()) return;  // all of it is on screen now
    opaque_.erase(oldest->second.texture.get());
    artBytes_ -= oldest->second.bytes;
    art_.erase(oldest);
  }
}

const render::PixelImage* TextureStore::FileImage(const std::string& path) {
  auto found = fileImages_.find(path);
  if (found != fileImages_.end()) return found->second.Empty() ? nullptr : &found->second;
  std::filesystem::path file(path);
  if (file.is_relative()) file = contentRoot_ / file;
  // Read with the game's own PNG reader, as the software drawing does: the
  // window then needs no image library (and its codecs) at start.
  std::string error;
  render::PixelImage image = render::ReadPng(file, error);
  if (image.Empty()) log_.Warning("Renderer: cannot load picture " + file.string() + ": " + error);
  const render::PixelImage& stored = fileImages_.emplace(path, std::move(image)).first->second;
  return stored.Empty() ? nullptr : &stored;
}

SDL_Texture* TextureStore::File(const std::string& path) {
  auto found = files_.find(path);
  if (found != files_.end()) return found->second.get();
  const render::PixelImage* image = FileImage(path);
  TexturePtr texture = image ? TextureFromImage(renderer_, *image) : nullptr;
  if (image && !texture) log_.Warning("Renderer: no texture for " + path + ": " + SDL_GetError());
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
  auto found = art_.find(id);
  if (found != art_.end()) {
    found->second.lastUse = frame_;
    return found->second.texture.get();
  }
  render::PixelImage stretched(width, height);
  SurfacePtr from(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image->pixels.data()),
                                                     image->width, image->height, 32,
                                                     image->width * 4, SDL_PIXELFORMAT_RGBA32));
  SurfacePtr to(SDL_CreateRGBSurfaceWithFormatFrom(stretched.pixels.data(), width, height, 32,
                                                   width * 4, SDL_PIXELFORMAT_RGBA32));
  if (!from || !to || SDL_SoftStretchLinear(from.get(), nullptr, to.get(), nullptr) != 0)
    return File(path);
  ArtEntry entry{TextureFromImage(renderer_, stretched), stretched.pixels.size(), frame_};
  artBytes_ += entry.bytes;
  SDL_Texture* made = art_.emplace(id, std::move(entry)).first->second.texture.get();
  if (artBytes_ > artBudgetBytes_) TrimArt();
  return made;
}

}  // namespace vajeh::sdl
