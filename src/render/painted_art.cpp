#include "render/painted_art.h"

#include <cmath>
#include <utility>

#include "engine/ui.h"
#include "render/art_painter.h"
#include "render/frame_plan.h"

namespace vajeh::render {

std::unordered_map<std::string, PixelImage> PaintBuiltinArtOf(const DrawList& list,
                                                              const CanvasView& view) {
  std::unordered_map<std::string, PixelImage> art;
  const ArtPalette& palette = list.look.palette();
  for (const DrawItem& item : list.items) {
    if (!item.picture) continue;
    const engine::Picture& picture = *item.picture;
    const std::string& key = picture.sprite.path;
    if (!IsBuiltinArt(key) || FlatFillOf(item, palette)) continue;
    ArtSize size = CachedArtSize(
        key, {static_cast<int>(std::lround(item.width)), static_cast<int>(std::lround(item.height)),
              view.scale, picture.cornerRadius * view.scale});
    std::string id = CachedArtId(key, size, palette);
    if (!art.count(id)) art.emplace(std::move(id), PaintArt(key, size, palette));
  }
  return art;
}

std::vector<PaintedArt::Label> PaintLabelsOf(const DrawList& list, const CanvasView& view,
                                             LabelPainter& labels) {
  std::vector<PaintedArt::Label> painted;
  for (const DrawItem& item : list.items) {
    if (!item.label) continue;
    LabelLook look = LookOf(*item.label, item.text, item.fontSize, item.color, view.scale,
                            item.width, item.height);
    LabelImage image = labels.Paint(look);
    painted.push_back({item.label, std::move(look), std::move(image)});
  }
  return painted;
}

PaintedArt PaintArtOf(const DrawList& list, const CanvasView& view, LabelPainter* labels) {
  PaintedArt painted;
  painted.art = PaintBuiltinArtOf(list, view);
  if (labels) painted.labels = PaintLabelsOf(list, view, *labels);
  return painted;
}

}  // namespace vajeh::render
