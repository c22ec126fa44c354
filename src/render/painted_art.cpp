/*
 * Paints ahead the images a draw list will need, keyed by the ids that drawing looks them up by.
 * Every function walks the list in order, only reads it and returns its own container, so they
 * meet nowhere but in their results. PaintArtOf joins the built-in art and the labels; pictures
 * from files are left to a separate call of PaintPicturesOf, which can be split among several
 * callers.
 */
#include "render/painted_art.h"

#include <cmath>
#include <unordered_set>
#include <utility>

#include "engine/ui.h"
#include "render/art_painter.h"
#include "render/frame_plan.h"
#include "render/stretch.h"

namespace vajeh::render {

std::unordered_map<std::string, PixelImage> PaintBuiltinArtOf(const DrawList& list,
                                                              const CanvasView& view) {
  std::unordered_map<std::string, PixelImage> art;
  const ArtPalette& palette = list.look.palette();
  for (const DrawItem& item : list.items) {
    if (!item.picture) continue;
    const engine::Picture& picture = *item.picture;
    const std::string& key = picture.sprite.path;
    // An item that comes out as a flat fill is drawn without an image, so painting one would be
    // wasted.
    if (!IsBuiltinArt(key) || FlatFillOf(item, palette)) continue;
    // The size goes through CachedArtSize before the id is made, as PixelRenderer::Art does it; an
    // id made from the raw size could miss when looked up.
    ArtSize size = CachedArtSize(
        key, {static_cast<int>(std::lround(item.width)), static_cast<int>(std::lround(item.height)),
              view.scale, picture.cornerRadius * view.scale});
    std::string id = CachedArtId(key, size, palette);
    // Looked up first because PaintArt, as an argument, would run even for an id already in the
    // map.
    if (!art.count(id)) art.emplace(std::move(id), PaintArt(key, size, palette));
  }
  return art;
}

std::unordered_map<std::string, PixelImage> PaintPicturesOf(
    const DrawList& list, const std::filesystem::path& contentRoot, int share, int shares) {
  std::unordered_map<std::string, PixelImage> painted;
  std::unordered_set<std::string> seen;
  for (const DrawItem& item : list.items) {
    if (!item.picture || IsBuiltinArt(item.picture->sprite.path)) continue;
    const std::string& path = item.picture->sprite.path;
    const int w = static_cast<int>(std::lround(item.width)),
              h = static_cast<int>(std::lround(item.height));
    std::string id = PictureAtSizeId(path, w, h);
    // Every new id is counted before its share is tested, so callers given the same list number
    // the pictures alike. With 3 shares, ids 0 and 3 go to share 0 and ids 1 and 4 to share 1.
    // `shares` must not be 0.
    if (!seen.insert(id).second || static_cast<int>(seen.size() - 1) % shares != share) continue;
    std::filesystem::path file(path);
    if (file.is_relative()) file = contentRoot / file;
    std::string error;
    // One that cannot be read is left to the drawing, which says so.
    if (PixelImage image = PictureAtSize(file, w, h, error); !image.Empty())
      painted.emplace(std::move(id), std::move(image));
  }
  return painted;
}

std::vector<PaintedArt::Label> PaintLabelsOf(const DrawList& list, const CanvasView& view,
                                             LabelPainter& labels) {
  std::vector<PaintedArt::Label> painted;
  for (const DrawItem& item : list.items) {
    if (!item.label) continue;
    LabelLook look = LookOf(*item.label, item.text, item.fontSize, item.color, view.scale,
                            item.width, item.height);
    LabelImage image = labels.Paint(look);
    // The entry holds a bare pointer to the label and does not keep it alive.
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
