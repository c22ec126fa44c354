#pragma once
// The renderer's picture textures: built-in art painted once per key and
// pixel size, and PNG files loaded once per path. Failures are logged once
// per key or path and then draw nothing. Art of sizes no longer shown (after
// the window is resized, say) is let go once the art passes a memory budget,
// the least recently drawn first.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/sdl/sdl_handles.h"
#include "render/art_cache.h"
#include "render/art_painter.h"
#include "render/frame_plan.h"

namespace engine {
class Log;
}

namespace vajeh::sdl {

class TextureStore {
 public:
  // Relative file paths are looked up under `contentRoot`.
  static constexpr size_t kArtBudgetBytes = render::ArtCache<TexturePtr>::kDefaultBudgetBytes;
  // `opaqueMiddles`: also keep the opaque middle of translucent art as a
  // texture of its own (see OpaqueMiddle), for a software renderer.
  TextureStore(SDL_Renderer* renderer, engine::Log& log, std::filesystem::path contentRoot,
               size_t artBudgetBytes = kArtBudgetBytes, bool opaqueMiddles = false);

  // Built-in art for `key` at about `size` (sizes are rounded so a moving or
  // slightly resized picture reuses its texture).
  // With `tint`, the art is painted with the tint multiplied in (and drawn
  // untinted).
  SDL_Texture* Art(const std::string& key, render::ArtSize size,
                   const ArtPalette& palette = palette::kStandardPalette,
                   std::optional<render::Rgba> tint = std::nullopt);
  // Art painted ahead (by CachedArtId, any tint painted in), taken instead of
  // painting it when it is first asked for; what is left is let go by
  // DropOffered.
  void Offer(std::unordered_map<std::string, render::PixelImage> painted);
  void DropOffered() { offered_.clear(); }
  // A PNG file's texture, or null when it cannot be read.
  SDL_Texture* File(const std::string& path);
  // The file's picture stretched to `width` x `height` pixels once, so it is
  // drawn unscaled; kept with the art, under its budget.
  SDL_Texture* File(const std::string& path, int width, int height);

  // True for art with no translucent pixel: drawn without blending when its
  // tint is opaque, which is what keeps software-rendered frames cheap.
  bool IsOpaque(SDL_Texture* texture) const;
  // The texture's opaque middle (render::OpaqueInside), in its pixels; empty
  // when it has none or is not one of these.
  render::PixelRect OpaqueInside(SDL_Texture* texture) const;
  // Art's opaque middle (OpaqueInside, when it is most of the art) as a
  // texture of its own in the window's opaque format: a software renderer
  // copies that row by row, where the same pixels taken from translucent art
  // are converted one by one. Null when there is none.
  SDL_Texture* OpaqueMiddle(SDL_Texture* texture) const;

  size_t artCount() const { return art_.count(); }
  size_t artBytes() const { return art_.bytes(); }
  // Starts a frame: art drawn in it is never let go during it, however far
  // past the budget one screen's art may be.
  void BeginFrame() { art_.BeginFrame(); }
  size_t fileCount() const { return files_.size(); }

 private:
  SDL_Renderer* renderer_;
  engine::Log& log_;
  std::filesystem::path contentRoot_;
  // Keeps `texture` under `id` with the art, letting older art go past the budget.
  SDL_Texture* KeepArt(const std::string& id, TexturePtr texture, const render::PixelImage& image);
  void NoteOpacity(SDL_Texture* texture, const render::PixelImage& image);

  render::ArtCache<TexturePtr> art_;
  std::unordered_map<std::string, render::PixelImage> offered_;
  const render::PixelImage* FileImage(const std::string& path);     // null when unreadable
  std::unordered_map<std::string, render::PixelImage> fileImages_;  // empty ones remember failures
  std::unordered_map<std::string, TexturePtr> files_;  // null entries remember failures
  std::unordered_map<SDL_Texture*, render::PixelRect> opaqueInside_;
  bool makeMiddles_;
  std::unordered_map<SDL_Texture*, TexturePtr> middles_;
};

}  // namespace vajeh::sdl
