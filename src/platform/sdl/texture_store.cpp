/*
 * Turns art keys and picture paths into textures through one shared cache. A request looks for its
 * id in the cache, then among the images offered ahead, and only then paints or reads the picture.
 * The image is uploaded and kept under that id, even when the upload gave no texture, so a failed
 * one is not tried again while its entry stays.
 */
#include "platform/sdl/texture_store.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "render/png_file.h"
#include "render/stretch.h"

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
  // Asked after the upload, which may have swapped red and blue in the image; that swap leaves the
  // alpha bytes in place.
  const bool opaque = texture && image.Opaque();
  if (opaque) opaque_.insert(texture.get());
  // The budget is charged with the image's bytes, so 100x50 pixels at four bytes each count as
  // 20,000. A dropped texture's address leaves the opaque set too, or a later translucent texture
  // given the same address would be taken for opaque.
  return art_
      .Add(id, std::move(texture), image.pixels.size(), opaque,
           [this](const render::ArtCache<TexturePtr>::Entry& dropped) {
             opaque_.erase(dropped.art.get());
           })
      .art.get();
}

SDL_Texture* TextureStore::File(const std::string& path, int width, int height) {
  // Kept by path alone, so a file that failed at one size is not read again at another.
  if (unreadable_.count(path)) return nullptr;
  const std::string id = render::PictureAtSizeId(path, width, height);
  if (auto* found = art_.Find(id)) return found->art.get();
  render::PixelImage image;
  if (auto offered = offered_.find(id); offered != offered_.end()) {
    image = std::move(offered->second);
    offered_.erase(offered);
  } else {
    std::filesystem::path file(path);
    if (file.is_relative()) file = contentRoot_ / file;
    // Read with the game's own PNG reader, as the software drawing does: the
    // window then needs no image library (and its codecs) at start.
    std::string error;
    bool waiting = false;
    image =
        pictureFiles_ ? pictureFiles_->Read(file, error, waiting) : render::ReadPng(file, error);
    // Must come before the empty check: a picture on its way is empty too, and would be marked
    // unreadable and not asked for again.
    if (waiting) return nullptr;  // drawn once it has come
    if (image.Empty()) {
      log_.Warning("Renderer: cannot load picture " + file.string() + ": " + error);
      unreadable_.insert(path);
      return nullptr;
    }
    image = render::AtSize(std::move(image), width, height);
  }
  TexturePtr texture = TextureFromImage(renderer_, image);
  if (!texture) log_.Warning("Renderer: no texture for " + path + ": " + SDL_GetError());
  return KeepArt(id, std::move(texture), image);
}

}  // namespace vajeh::sdl
