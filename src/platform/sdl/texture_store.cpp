/*
 * Turns built-in art and PNG files into SDL textures and hands out borrowed pointers to them. A
 * request is looked up first; on a miss its pixels are taken from an offer, painted or read, then
 * uploaded and measured for their opaque part. Art and stretched pictures share one cache with a
 * byte budget, while file images and unstretched file textures stay as long as the store. The
 * opacity and middle tables are keyed by texture address, so an entry must go when its texture
 * does.
 */
#include "platform/sdl/texture_store.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "render/frame_plan.h"
#include "render/opaque_inside.h"
#include "render/png_file.h"

namespace vajeh::sdl {

TextureStore::TextureStore(SDL_Renderer* renderer, engine::Log& log,
                           std::filesystem::path contentRoot, size_t artBudgetBytes,
                           bool opaqueMiddles)
    : renderer_(renderer),
      log_(log),
      contentRoot_(std::move(contentRoot)),
      art_(artBudgetBytes),
      makeMiddles_(opaqueMiddles) {}

SDL_Texture* TextureStore::Art(const std::string& key, render::ArtSize size,
                               const ArtPalette& palette, std::optional<render::Rgba> tint) {
  // Rounded before the id is built, so the id and the painted image agree on the size.
  size = render::CachedArtSize(key, size);
  std::string id = render::CachedArtId(key, size, palette, tint);
  if (auto* found = art_.Find(id)) return found->art.get();
  render::PixelImage image;
  // The id covers the tint too, so an offered image already has it and must not be tinted again.
  // It is moved out, since the cached texture serves from here on.
  if (auto offered = offered_.find(id); offered != offered_.end()) {
    image = std::move(offered->second);
    offered_.erase(offered);
  } else {
    image = render::PaintArt(key, size, palette);
    if (tint) render::TintImage(image, *tint);
  }
  TexturePtr texture = TextureFromImage(renderer_, image);
  if (!texture) log_.Warning("Renderer: no texture for art " + key + ": " + SDL_GetError());
  return KeepArt(id, std::move(texture), image);
}

// Replaces the earlier offer whole, including images not yet taken from it.
void TextureStore::Offer(std::unordered_map<std::string, render::PixelImage> painted) {
  offered_ = std::move(painted);
}

void TextureStore::NoteOpacity(SDL_Texture* texture, const render::PixelImage& image) {
  if (!texture) return;
  render::PixelRect inside = render::OpaqueInside(image);
  // A texture with no opaque part gets no entry; the lookups read that as an empty rectangle.
  if (inside.w * inside.h > 0) opaqueInside_[texture] = inside;
}

SDL_Texture* TextureStore::KeepArt(const std::string& id, TexturePtr texture,
                                   const render::PixelImage& image) {
  // Must come first: IsOpaque and OpaqueInside below read the entry made here.
  NoteOpacity(texture.get(), image);
  bool opaque = IsOpaque(texture.get());
  size_t bytes = image.pixels.size();
  const render::PixelRect inside = OpaqueInside(texture.get());
  if (makeMiddles_ && texture && !opaque &&
      render::MostlyOpaqueInside(inside, image.width, image.height)) {
    // Cuts the middle out row by row. With art 100 wide and a middle at (10, 5), the first row
    // starts at byte (5 * 100 + 10) * 4 = 2040.
    render::PixelImage middle(inside.w, inside.h);
    const size_t row = static_cast<size_t>(inside.w) * 4;
    for (int y = 0; y < inside.h; ++y)
      std::copy_n(&image.pixels[(static_cast<size_t>(inside.y + y) * image.width + inside.x) * 4],
                  row, &middle.pixels[static_cast<size_t>(y) * row]);
    if (TexturePtr made = TextureFromImage(renderer_, middle)) {
      // The middle counts towards the budget with its art: 100 x 100 art with an 80 x 90 middle is
      // 40000 + 28800 = 68800 bytes.
      bytes += middle.pixels.size();
      middles_[texture.get()] = std::move(made);
    }
  }
  // When art is dropped its side entries go too; otherwise a later texture at the same address
  // would inherit the wrong opacity and middle.
  return art_
      .Add(id, std::move(texture), bytes, opaque,
           [this](const render::ArtCache<TexturePtr>::Entry& dropped) {
             opaqueInside_.erase(dropped.art.get());
             middles_.erase(dropped.art.get());
           })
      .art.get();
}

SDL_Texture* TextureStore::OpaqueMiddle(SDL_Texture* texture) const {
  auto found = middles_.find(texture);
  return found == middles_.end() ? nullptr : found->second.get();
}

bool TextureStore::IsOpaque(SDL_Texture* texture) const {
  auto found = opaqueInside_.find(texture);
  if (found == opaqueInside_.end()) return false;
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  // Opaque means the noted rectangle is the whole texture: for 64 x 64 art, (0, 0, 64, 64) passes
  // and (1, 0, 63, 64) does not.
  return found->second == render::PixelRect{0, 0, w, h};
}

render::PixelRect TextureStore::OpaqueInside(SDL_Texture* texture) const {
  auto found = opaqueInside_.find(texture);
  return found == opaqueInside_.end() ? render::PixelRect{} : found->second;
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
  // A failed read is stored as an empty image, so the file is not tried again. The returned
  // pointer stays valid as the map grows, because unordered_map does not move its elements.
  const render::PixelImage& stored = fileImages_.emplace(path, std::move(image)).first->second;
  return stored.Empty() ? nullptr : &stored;
}

SDL_Texture* TextureStore::File(const std::string& path) {
  auto found = files_.find(path);
  if (found != files_.end()) return found->second.get();
  const render::PixelImage* image = FileImage(path);
  TexturePtr texture = image ? TextureFromImage(renderer_, *image) : nullptr;
  if (image && !texture) log_.Warning("Renderer: no texture for " + path + ": " + SDL_GetError());
  if (image) NoteOpacity(texture.get(), *image);
  // A null texture is stored as well, which keeps a failure from being retried and logged on every
  // frame.
  return files_.emplace(path, std::move(texture)).first->second.get();
}

SDL_Texture* TextureStore::File(const std::string& path, int width, int height) {
  const render::PixelImage* image = FileImage(path);
  if (!image) return nullptr;
  // Nothing to stretch, or a side over 2048: the unstretched texture serves, and 2048 itself is
  // still stretched.
  if (width <= 0 || height <= 0 || (width == image->width && height == image->height) ||
      width > 2048 || height > 2048)
    return File(path);
  // Stretched once at the size it is shown at, the way a stretched copy does
  // it (bilinear, then drawn unscaled), rather than every frame.
  std::string id = "file:" + path + '|' + std::to_string(width) + 'x' + std::to_string(height);
  if (auto* found = art_.Find(id)) return found->art.get();
  render::PixelImage stretched(width, height);
  // Both surfaces borrow their pixels rather than own them: `from` reads the stored file image,
  // and stretching into `to` writes straight into `stretched`.
  SurfacePtr from(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image->pixels.data()),
                                                     image->width, image->height, 32,
                                                     image->width * 4, SDL_PIXELFORMAT_RGBA32));
  SurfacePtr to(SDL_CreateRGBSurfaceWithFormatFrom(stretched.pixels.data(), width, height, 32,
                                                   width * 4, SDL_PIXELFORMAT_RGBA32));
  // If stretching fails, the picture is still returned at its own size.
  if (!from || !to || SDL_SoftStretchLinear(from.get(), nullptr, to.get(), nullptr) != 0)
    return File(path);
  return KeepArt(id, TextureFromImage(renderer_, stretched), stretched);
}

}  // namespace vajeh::sdl
