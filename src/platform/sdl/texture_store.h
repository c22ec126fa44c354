#pragma once
// The renderer's picture textures: built-in art painted once per key and
// pixel size, and PNG files read and stretched once per path and size.
// Failures are logged once per key or path and then draw nothing. Art and
// pictures no longer shown (after the window is resized, or the level
// select's other pages) are let go once they pass a memory budget, the
// least recently drawn first.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/sdl/sdl_handles.h"
#include "render/art_cache.h"
#include "render/art_painter.h"

namespace engine {
class Log;
}

namespace vajeh::sdl {

// Where picture files come from when not all of them are on the disk (the
// browser fetches level pictures the first time they are shown).
class PictureFiles {
 public:
  virtual ~PictureFiles() = default;
  // The picture at `file`, like render::ReadPng; `waiting` true, with an
  // empty picture, while it is still on its way (it is asked for again).
  virtual render::PixelImage Read(const std::filesystem::path& file, std::string& error,
                                  bool& waiting) = 0;
};

class TextureStore {
 public:
  // Relative file paths are looked up under `contentRoot`.
  static constexpr size_t kArtBudgetBytes = render::ArtCache<TexturePtr>::kDefaultBudgetBytes;
  TextureStore(SDL_Renderer* renderer, engine::Log& log, std::filesystem::path contentRoot,
               size_t artBudgetBytes = kArtBudgetBytes);

  // Built-in art for `key` at about `size` (sizes are rounded so a moving or
  // slightly resized picture reuses its texture).
  SDL_Texture* Art(const std::string& key, render::ArtSize size,
                   const ArtPalette& palette = palette::kStandardPalette);
  // Art and pictures painted ahead (by CachedArtId and PictureAtSizeId),
  // taken instead of
  // painting it when it is first asked for; what is left is let go by
  // DropOffered.
  void Offer(std::unordered_map<std::string, render::PixelImage> painted);
  void DropOffered() { offered_.clear(); }
  // A PNG file's picture stretched to `width` x `height` pixels once, so it
  // is drawn unscaled (as it is when larger than 2048 pixels a side); kept
  // with the art, under its budget. Null when it cannot be read.
  SDL_Texture* File(const std::string& path, int width, int height);

  // True for art and pictures with no translucent pixel: copied without
  // blending when their tint is opaque.
  bool IsOpaque(SDL_Texture* texture) const { return opaque_.count(texture) > 0; }

  size_t artCount() const { return art_.count(); }
  size_t artBytes() const { return art_.bytes(); }
  // Starts a frame: art drawn in it is never let go during it, however far
  // past the budget one screen's art may be.
  void BeginFrame() { art_.BeginFrame(); }
  // Picture files read through `files` from now on (null: from the disk).
  void UsePictureFiles(PictureFiles* files) { pictureFiles_ = files; }

 private:
  SDL_Renderer* renderer_;
  engine::Log& log_;
  std::filesystem::path contentRoot_;
  PictureFiles* pictureFiles_ = nullptr;
  // Keeps `texture` under `id` with the art, letting older art go past the budget.
  SDL_Texture* KeepArt(const std::string& id, TexturePtr texture, const render::PixelImage& image);

  render::ArtCache<TexturePtr> art_;
  std::unordered_map<std::string, render::PixelImage> offered_;
  std::unordered_set<std::string> unreadable_;  // files that failed, logged once
  std::unordered_set<SDL_Texture*> opaque_;
};

}  // namespace vajeh::sdl
