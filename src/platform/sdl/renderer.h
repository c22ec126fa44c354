#pragma once
// Draws a world's pictures and labels with an SDL renderer: the canvas
// letterboxed into the renderer's output, built-in art and PNG pictures as
// tinted textures over each object's rectangle, labels from a per-label
// texture that is remade only when the label's text or look changes.
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/texture_store.h"
#include "render/canvas_view.h"
#include "render/draw_list.h"
#include "render/label_painter.h"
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

  size_t labelTextureCount() const { return labels_.size(); }
  int labelPaints() const { return labelPaints_; }  // label images made so far
  TextureStore& textures() { return textures_; }

 private:
  struct LabelEntry {
    std::weak_ptr<char> alive;
    render::LabelLook look;
    render::LabelImage meta;  // sizes and origin; the pixels live in the texture
    TexturePtr texture;
  };
  void DrawPicture(const render::DrawItem& item, const render::CanvasView& view);
  SDL_Texture* PictureTexture(const render::DrawItem& item, const render::CanvasView& view);
  void DrawLabel(const render::DrawItem& item, const render::CanvasView& view);
  // Draws `texture` over the part (x, y, w, h) of the item's rectangle, in the
  // rectangle's own pixels from its top-left corner.
  void CopyInto(SDL_Texture* texture, const render::DrawItem& item, float x, float y, float w,
                float h);
  void DropDeadLabels();

  SDL_Renderer* renderer_;
  engine::Log& log_;
  render::RendererOptions options_;
  TextureStore textures_;
  render::PlaceholderLabelPainter placeholder_;
  // The palette of the frame being drawn.
  const render::ArtPalette* palette_ = &render::palette::kStandardPalette;
  std::unordered_map<const engine::Label*, LabelEntry> labels_;
  int labelPaints_ = 0;
};

}  // namespace vajeh::sdl
