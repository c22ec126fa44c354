#pragma once
// Draws a draw list into a pixel image with no graphics library at all: the
// front ends without a GPU of their own (screenshots, tests, the headless
// game) see the same art, pictures and labels the window shows, to within a
// step or two of each colour channel where blending and stretching round.
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "render/art_cache.h"
#include "render/art_painter.h"
#include "render/canvas_view.h"
#include "render/draw_list.h"
#include "render/frame_plan.h"
#include "render/label_cache.h"
#include "render/label_painter.h"
#include "render/pixel_image.h"
#include "render/renderer_options.h"

namespace engine {
class Log;
}

namespace vajeh::render {

class PixelRenderer {
 public:
  // Art of sizes no longer shown (after the window is resized, say) is let
  // go once the art passes `artBudgetBytes`, the least recently drawn first.
  PixelRenderer(engine::Log& log, RendererOptions options,
                size_t artBudgetBytes = ArtCache<PixelImage>::kDefaultBudgetBytes);

  // Makes `target` the view's output size, clears it (bars in the deep
  // background colour, the canvas in the background colour) and draws the
  // list over it.
  void Draw(const DrawList& list, const CanvasView& view, PixelImage& target);

  int labelPaints() const { return labels_.paints(); }  // label images made so far
  size_t artCount() const { return art_.count(); }
  size_t artBytes() const { return art_.bytes(); }

 private:
  struct Clip {
    int x0, y0, x1, y1;
  };
  void DrawPicture(const DrawItem& item, const CanvasView& view, PixelImage& target,
                   const Clip& clip);
  void DrawLabel(const DrawItem& item, const CanvasView& view, PixelImage& target,
                 const Clip& clip);
  // The picture's art or file image (null when there is none), and whether
  // it has no translucent pixel.
  const PixelImage* PictureImage(const DrawItem& item, const CanvasView& view, bool& opaque);
  static void Fill(PixelImage& target, const PixelRect& rect, Rgba colour, const Clip& clip);
  const ArtCache<PixelImage>::Entry* Art(const std::string& key, ArtSize size,
                                         const ArtPalette& palette);
  const PixelImage* File(const std::string& path);

  engine::Log& log_;
  RendererOptions options_;
  PlaceholderLabelPainter placeholder_;
  // The palette of the frame being drawn.
  const ArtPalette* palette_ = &palette::kStandardPalette;
  ArtCache<PixelImage> art_;  // opaque art is drawn without blending when untinted
  std::unordered_map<std::string, PixelImage> files_;  // empty images remember failures
  LabelCache<> labels_;
};

}  // namespace vajeh::render
