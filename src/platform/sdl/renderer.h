#pragma once
// Draws a world's pictures and labels with an SDL renderer, the GPU's where
// there is one and SDL's software one otherwise: the canvas letterboxed into
// the renderer's output, built-in art and PNG pictures as textures copied
// over each object's rectangle with its tint, one-colour art as fills, and
// labels from a per-label texture that is remade only when the label's text
// or look changes. Every frame is drawn whole.
#include <SDL.h>

#include <vector>

#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/texture_store.h"
#include "render/canvas_view.h"
#include "render/draw_list.h"
#include "render/label_cache.h"
#include "render/label_painter.h"
#include "render/painted_art.h"
#include "render/renderer_options.h"

namespace engine {
class Log;
class World;
}  // namespace engine

namespace vajeh::sdl {

class Renderer {
 public:
  Renderer(SDL_Renderer* renderer, engine::Log& log, render::RendererOptions options);

  // The view of the world's canvas in the renderer's current output size.
  render::CanvasView View(const engine::World& world) const;
  // Clears the output (bars in the deep background colour, the canvas in the
  // background colour) and draws the list. Does not present.
  void Draw(const render::DrawList& list, const render::CanvasView& view);

  // Art and labels painted ahead for the next frame (see PaintArtOf): what it
  // draws of them is taken rather than painted again, the rest let go.
  void Offer(render::PaintedArt painted);
  // The painter of labels from now on (none: placeholder bars), for a window
  // that opened before its fonts were loaded.
  void UseLabels(render::LabelPainter* labels) { options_.labels = labels; }

  size_t labelTextureCount() const { return labels_.size(); }
  int labelPaints() const { return labels_.paints(); }  // label images made so far
  TextureStore& textures() { return textures_; }

 private:
  void DrawPicture(const render::DrawItem& item, const render::CanvasView& view);
  void DrawLabel(const render::DrawItem& item, const render::CanvasView& view);
  // Copies `texture` over the part (x, y, w, h) of the item's rectangle, in
  // the rectangle's own pixels from its top-left corner.
  void Copy(SDL_Texture* texture, const render::DrawItem& item, float x, float y, float w, float h);

  SDL_Renderer* renderer_;
  render::RendererOptions options_;
  TextureStore textures_;
  render::PlaceholderLabelPainter placeholder_;
  // The palette of the frame being drawn.
  const ArtPalette* palette_ = &palette::kStandardPalette;
  // The painted labels' sizes and origins; their pixels live in the textures.
  render::LabelCache<TexturePtr> labels_;
  std::vector<render::PaintedArt::Label> offeredLabels_;
};

}  // namespace vajeh::sdl
