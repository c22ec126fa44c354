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

SDL_Texture* TextureStore::Art(const std::string& key, ArtSize size, const ArtPalette& palette,
                               std::optional<Rgba> tint) {
  size = CachedArtSize(key, size);
  std::string id = CachedArtId(key, size);
  if (&palette != &palette::kStandardPalette) id += "|contrast";
  if (tint)
    id += "|tint " + std::to_string(tint->r) + ',' + std::to_string(tint->g) + ',' +
          std::to_string(tint->b);
  auto found = art_.find(id);
  if (found != art_.end()) {
    found->second.lastUse = frame_;
    return found->second.texture.get();
  }
  PixelImage image = PaintArt(key, size, palette);
  if (tint) TintImage(image, *tint);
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

SDL_Texture* TextureStore::File(const std::string& path) {
  auto found = files_.find(path);
  if (found != files_.end()) return found->second.get();
  std::filesystem::path file(path);
  if (file.is_relative()) file = contentRoot_ / file;
  // Read with the game's own PNG reader, as the software drawing does: the
  // window then needs no image library (and its codecs) at start.
  std::string error;
  PixelImage image = ReadPng(file, error);
  TexturePtr texture;
  if (!image.Empty()) {
    texture = TextureFromImage(renderer_, image);
    if (!texture) error = SDL_GetError();
  }
  if (texture) {
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  } else {
    log_.Warning("Renderer: cannot load picture " + file.string() + ": " + error);
  }
  return files_.emplace(path, std::move(texture)).first->second.get();
}

}  // namespace vajeh::sdl
