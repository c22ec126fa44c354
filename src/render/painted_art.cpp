/*
 * Paints a draw list's built-in art and labels into images before the frame is drawn. PaintArtOf
 * runs the two halves one after the other and leaves `frame` unset. Art is shared between items
 * through its id, while each label item gets its own painting and keeps a borrowed pointer to its
 * label.
 */
#include "render/painted_art.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/ui.h"
#include "render/art_painter.h"
#include "render/frame_plan.h"

namespace vajeh::render {

void SwapRedAndBlue(PixelImage& image) {
  uint8_t* p = image.pixels.data();
  const size_t size = image.pixels.size() / 4 * 4;
  if constexpr (std::endian::native == std::endian::little) {
    // A word at a time, which the compiler turns into vector shuffles: a
    // whole screen's worth is on the way to the first frame.
    for (size_t i = 0; i < size; i += 4) {
      uint32_t v;
      // Copying through memcpy avoids reading bytes through a pointer of another type.
      std::memcpy(&v, p + i, 4);
      // Green and alpha stay in place: bytes 11 22 33 44 load as 0x44332211 and become 0x44112233,
      // stored as 33 22 11 44.
      v = (v & 0xFF00FF00u) | ((v & 0xFFu) << 16) | ((v >> 16) & 0xFFu);
      std::memcpy(p + i, &v, 4);
    }
  } else {
    for (size_t i = 0; i < size; i += 4) std::swap(p[i], p[i + 2]);
  }
}

std::unordered_map<std::string, PixelImage> PaintBuiltinArtOf(const DrawList& list,
                                                              const CanvasView& view) {
  std::unordered_map<std::string, PixelImage> art;
  const ArtPalette& palette = list.look.palette();
  for (const DrawItem& item : list.items) {
    if (!item.picture) continue;
    const engine::Picture& picture = *item.picture;
    const std::string& key = picture.sprite.path;
    // Flat art is drawn as a fill and needs no image, but a turned flat picture gets no fill and
    // so is painted here.
    if (!IsBuiltinArt(key) || FlatFillOf(item, palette)) continue;
    ArtSize size = CachedArtSize(
        key, {static_cast<int>(std::lround(item.width)), static_cast<int>(std::lround(item.height)),
              view.scale, picture.cornerRadius * view.scale});
    std::optional<Rgba> tint = BakedTint(item);
    // The tint is part of the id, so one art in two tints makes two images. The id is looked up
    // before painting, so repeated items cost no second painting.
    std::string id = CachedArtId(key, size, palette, tint);
    if (art.count(id)) continue;
    PixelImage image = PaintArt(key, size, palette);
    if (tint) TintImage(image, *tint);
    art.emplace(std::move(id), std::move(image));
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
    // `look` is moved only now, after Paint has read it.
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
