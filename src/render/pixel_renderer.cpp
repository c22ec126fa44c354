/*
 * Draws a frame in software, straight into the target's bytes. Draw clears the target and walks
 * the items; each picture becomes either a flat fill or an image from the art or file cache, and
 * each label an image from the label cache. Both kinds of image end in CopyInto, which brings them
 * to their shown size and then copies them upright through Blit or turns them pixel by pixel. Copy
 * decides how a source pixel meets the one below it, and the clip keeps items off the bars. Draw
 * must set the palette before any picture is drawn.
 */
#include "render/pixel_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/palette.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "render/art_painter.h"
#include "render/blended_fill.h"
#include "render/frame_plan.h"
#include "render/png_file.h"
#include "render/stretch.h"

namespace vajeh::render {
namespace {

// Clamping comes first, since a value above 1 would otherwise wrap round in the byte. 0.5 gives
// 127.5, which rounds to 128.
uint8_t Channel(float v) {
  return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// How a source pixel lands on the target: the tint multiplies it, then it
// replaces the target pixel or is blended over it.
struct Copy {
  Rgba tint{255, 255, 255, 255};
  bool blend = true;

  // Copied as it is: no blending, tint or fading.
  bool Plain() const {
    return !blend && tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
  }

  void Apply(const uint8_t* s, uint8_t* d) const {
    bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255;
    bool faded = tint.a != 255;
    if (blend && !tinted && !faded) {
      // The untinted blend, with its shifts by 8 rather than divisions by 255.
      unsigned a = s[3];
      if (a == 0) return;
      if (a == 255) {
        std::copy(s, s + 4, d);
        return;
      }
      // Each product is cut down on its own, so a result can land slightly low: 255 over 255 at
      // alpha 128 gives 127 + 126 = 253. Alpha 0 and 255 are handled above and stay exact.
      for (int i = 0; i < 3; ++i)
        d[i] = static_cast<uint8_t>(((s[i] * a) >> 8) + ((d[i] * (255 - a)) >> 8));
      d[3] = static_cast<uint8_t>(((255 * a) >> 8) + ((d[3] * (255 - a)) >> 8));
      return;
    }
    unsigned r = s[0], g = s[1], b = s[2], a = s[3];
    if (tinted) {
      r = r * tint.r / 255;
      g = g * tint.g / 255;
      b = b * tint.b / 255;
    }
    if (faded) a = a * tint.a / 255;
    // Without blending the colour is stored straight, not multiplied by its alpha, as PixelImage
    // keeps it.
    if (!blend) {
      d[0] = static_cast<uint8_t>(r), d[1] = static_cast<uint8_t>(g),
      d[2] = static_cast<uint8_t>(b);
      d[3] = static_cast<uint8_t>(a);
      return;
    }
    // Weighs the colour by its alpha, so that the sums below only add the target's remaining
    // share. Colour 100 at alpha 128 becomes 50; over a target of 200 that adds 99 and gives 149.
    if (a < 255) {
      r = r * a / 255;
      g = g * a / 255;
      b = b * a / 255;
    }
    d[0] = static_cast<uint8_t>(r + (255 - a) * d[0] / 255);
    d[1] = static_cast<uint8_t>(g + (255 - a) * d[1] / 255);
    d[2] = static_cast<uint8_t>(b + (255 - a) * d[2] / 255);
    d[3] = static_cast<uint8_t>(a + (255 - a) * d[3] / 255);
  }
};

// `src` copied with its top-left corner at (x, y), inside the clip.
template <class ClipT>
void Blit(const PixelImage& src, int x, int y, const Copy& copy, PixelImage& target,
          const ClipT& clip) {
  // The clip must lie within the target, as nothing else bounds the writes. Source pixels are
  // found from the unclipped corner: with x = -3 and a clip starting at 0, the first column copied
  // is source column 3.
  int x0 = std::max(x, clip.x0), y0 = std::max(y, clip.y0);
  int x1 = std::min(x + src.width, clip.x1), y1 = std::min(y + src.height, clip.y1);
  // A negative width would turn into a huge byte count below. An empty height needs no test, as
  // the loops then do not run.
  if (x0 >= x1) return;
  if (copy.Plain()) {
    // Opaque art as it was painted, the screen's backdrop among it: rows.
    const size_t bytes = static_cast<size_t>(x1 - x0) * 4;
    for (int ty = y0; ty < y1; ++ty)
      std::memcpy(&target.pixels[(static_cast<size_t>(ty) * target.width + x0) * 4],
                  &src.pixels[(static_cast<size_t>(ty - y) * src.width + (x0 - x)) * 4], bytes);
    return;
  }
  for (int ty = y0; ty < y1; ++ty)
    for (int tx = x0; tx < x1; ++tx)
      copy.Apply(&src.pixels[(static_cast<size_t>(ty - y) * src.width + (tx - x)) * 4],
                 &target.pixels[(static_cast<size_t>(ty) * target.width + tx) * 4]);
}

}  // namespace

PixelRenderer::PixelRenderer(engine::Log& log, RendererOptions options, size_t artBudgetBytes)
    : log_(log), options_(std::move(options)), art_(artBudgetBytes) {}

void PixelRenderer::Draw(const DrawList& list, const CanvasView& view, PixelImage& target) {
  // A target that already has the right size keeps its buffer from frame to frame.
  if (target.width != view.outputWidth || target.height != view.outputHeight)
    target = PixelImage(std::max(0, view.outputWidth), std::max(0, view.outputHeight));
  Clip whole{0, 0, target.width, target.height};
  art_.BeginFrame();
  const ArtPalette& colours = list.look.palette();
  // DrawPicture reads the palette through this pointer, so it is set before the items are walked,
  // and anew for each list.
  palette_ = &colours;
  FramePlan plan = PlanFrame(view);
  Fill(target, {0, 0, target.width, target.height}, colours.background, whole);
  // The bars go over the background and need the whole target as their clip, because the items'
  // clip leaves them out.
  for (const PixelRect& bar : plan.bars) Fill(target, bar, colours.backgroundDeep, whole);
  // Nothing is drawn on the bars.
  Clip clip{plan.clip.x, plan.clip.y, plan.clip.x + plan.clip.w, plan.clip.y + plan.clip.h};
  // Later items cover earlier ones, and an item with both a picture and a label gets its text on
  // top.
  for (const DrawItem& item : list.items) {
    if (item.picture) DrawPicture(item, view, target, clip);
    if (item.label) DrawLabel(item, view, target, clip);
  }
  labels_.DropDead();
}

void PixelRenderer::Fill(PixelImage& target, const PixelRect& rect, Rgba c, const Clip& clip) {
  int x0 = std::max(rect.x, clip.x0), y0 = std::max(rect.y, clip.y0);
  int x1 = std::min(rect.x + rect.w, clip.x1), y1 = std::min(rect.y + rect.h, clip.y1);
  if (x0 >= x1) return;
  // An opaque colour replaces what is there, so whole rows can be stored; any other has to be
  // mixed with the pixels below.
  if (c.a == 255) {
    for (int y = y0; y < y1; ++y) target.FillRow(y, x0, x1, c);
    return;
  }
  for (int y = y0; y < y1; ++y)
    FillBlendedRow(&target.pixels[(static_cast<size_t>(y) * target.width + x0) * 4], x1 - x0, c);
}

namespace {

// A part of an item's rectangle, in the rectangle's own pixels from its
// top-left corner.
struct Part {
  float x, y, w, h;
};

// Draws `image` stretched over the part of the item's rectangle.
template <class ClipT>
void CopyInto(const PixelImage& image, const DrawItem& item, const Part& part, const Copy& how,
              PixelImage& target, const ClipT& clip) {
  const float x = part.x, y = part.y, w = part.w, h = part.h;
  engine::Vec2 origin = item.corners[0];
  // The steps on the target for one pixel along the item's width and height. With corner 0 at (10,
  // 20), corner 1 at (110, 20), a width of 100 and an upright item, a 40 x 20 part at (30, 10) has
  // its centre at (60, 40) and its top-left corner at (40, 30).
  engine::Vec2 across = (item.corners[1] - item.corners[0]) * (1 / item.width);
  engine::Vec2 down = (item.corners[3] - item.corners[0]) * (1 / item.height);
  engine::Vec2 centre = origin + across * (x + w / 2) + down * (y + h / 2);
  float left = centre.x - w / 2, top = centre.y - h / 2;
  int ww = static_cast<int>(std::lround(w)), wh = static_cast<int>(std::lround(h));
  // A part that rounds to no pixels, such as one 0.4 wide, is not drawn.
  if (ww <= 0 || wh <= 0) return;
  const PixelImage* src = &image;
  // Declared out here because `src` may point to it until the end of the function. The stretched
  // copy is not kept, so an image of another size is stretched again on each call.
  PixelImage stretched;
  Copy copy = how;
  if (image.width != ww || image.height != wh) {
    stretched = Stretched(image, ww, wh);
    src = &stretched;
  }
  // At 0.01 degrees a point 1000 pixels from the centre moves by less than a fifth of a pixel, so
  // the turn would not show. A mirrored item takes the slower way even when upright, since Blit
  // cannot flip rows.
  if (std::fabs(item.angle) < 0.01f && !item.mirrored) {
    // Whole pixels: art made at its shown size is then copied, not resampled.
    Blit(*src, static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)), copy,
         target, clip);
    return;
  }
  // Turned about its centre (clockwise on screen), mirrored top to bottom:
  // each target pixel takes the source pixel under its centre.
  float rad = item.angle * 3.14159265f / 180;
  float cs = std::cos(rad), sn = std::sin(rad);
  // Half the diagonal covers the image at whatever angle it is turned, with one pixel to spare: 30
  // x 40 reaches 26 from its centre.
  float reach = std::hypot(static_cast<float>(ww), static_cast<float>(wh)) / 2 + 1;
  int x0 = std::max(clip.x0, static_cast<int>(std::floor(centre.x - reach)));
  int y0 = std::max(clip.y0, static_cast<int>(std::floor(centre.y - reach)));
  int x1 = std::min(clip.x1, static_cast<int>(std::ceil(centre.x + reach)));
  int y1 = std::min(clip.y1, static_cast<int>(std::ceil(centre.y + reach)));
  for (int ty = y0; ty < y1; ++ty)
    for (int tx = x0; tx < x1; ++tx) {
      float dx = static_cast<float>(tx) + 0.5f - centre.x,
            dy = static_cast<float>(ty) + 0.5f - centre.y;
      // Turns the offset back by the item's angle to find the place in the source. At 90 degrees
      // the pixel 10 below the centre reads the source 10 to the right of its centre, so the right
      // side ends up at the bottom.
      float u = dx * cs + dy * sn + static_cast<float>(ww) / 2.0f,
            v = -dx * sn + dy * cs + static_cast<float>(wh) / 2.0f;
      // Floor rather than a plain cast, which would turn -0.4 into 0 and repeat the edge pixels
      // outside the image.
      int sx = static_cast<int>(std::floor(u)), sy = static_cast<int>(std::floor(v));
      if (sx < 0 || sy < 0 || sx >= ww || sy >= wh) continue;
      // The row is already known to be in range, and stays so when flipped: with 20 rows, 0
      // becomes 19.
      if (item.mirrored) sy = wh - 1 - sy;
      copy.Apply(&src->pixels[(static_cast<size_t>(sy) * ww + sx) * 4],
                 &target.pixels[(static_cast<size_t>(ty) * target.width + tx) * 4]);
    }
}

}  // namespace

void PixelRenderer::DrawPicture(const DrawItem& item, const CanvasView& view, PixelImage& target,
                                const Clip& clip) {
  if (std::optional<FlatFill> flat = FlatFillOf(item, *palette_)) {
    // A fully transparent fill draws nothing, yet still returns below rather than going on to look
    // for an image.
    if (flat->colour.a > 0) Fill(target, flat->rect, flat->colour, clip);
    return;
  }
  bool opaque = false;
  const PixelImage* image = PictureImage(item, view, opaque);
  if (!image) return;
  Copy copy;
  copy.tint = {Channel(item.color.r), Channel(item.color.g), Channel(item.color.b),
               Channel(item.color.a)};
  // Opaque art at full alpha may overwrite the target, and with a white tint Blit can then copy
  // whole rows. A faded item has to blend, or its lowered alpha would be stored in place of what
  // lies beneath.
  copy.blend = !(opaque && item.color.a >= 1);
  CopyInto(*image, item, {0, 0, item.width, item.height}, copy, target, clip);
}

const PixelImage* PixelRenderer::PictureImage(const DrawItem& item, const CanvasView& view,
                                              bool& opaque) {
  const engine::Picture& picture = *item.picture;
  const std::string& path = picture.sprite.path;
  const PixelImage* image = nullptr;
  opaque = false;
  if (IsBuiltinArt(path)) {
    ArtSize size{static_cast<int>(std::lround(item.width)),
                 static_cast<int>(std::lround(item.height)), view.scale,
                 picture.cornerRadius * view.scale};
    if (const auto* art = Art(path, size, *palette_)) {
      image = &art->art;
      opaque = art->opaque;
    }
  } else {
    // `opaque` stays false for files, so they are drawn with blending.
    image = File(path);
  }
  // An empty image is how File remembers a failed load; as null it makes DrawPicture skip the
  // item. Otherwise the pointer leads into a cache, which keeps ownership.
  return image && !image->Empty() ? image : nullptr;
}

void PixelRenderer::DrawLabel(const DrawItem& item, const CanvasView& view, PixelImage& target,
                              const Clip& clip) {
  const engine::Label& label = *item.label;
  LabelLook look =
      LookOf(label, item.text, item.fontSize, item.color, view.scale, item.width, item.height);
  LabelPainter& painter = options_.labels ? *options_.labels : placeholder_;
  const LabelImage& painted = labels_.Find(label, look, painter).painted;
  if (painted.image.Empty()) return;
  // A fading label keeps its painted text and fades as a whole.
  Copy faded;
  // Opacity is not passed to LookOf, so a change in it leaves the look, and with it the painted
  // text, as it was.
  faded.tint.a = Channel(item.opacity);
  engine::Vec2 corner = PaintedBlockCorner(label.align, painted, item.width, item.height);
  // The part has the image's own size, so CopyInto does not stretch the text. It may reach past
  // the item's box, as ink can; only the clip cuts it.
  CopyInto(painted.image, item,
           {corner.x, corner.y, static_cast<float>(painted.image.width),
            static_cast<float>(painted.image.height)},
           faded, target, clip);
}

const ArtCache<PixelImage>::Entry* PixelRenderer::Art(const std::string& key, ArtSize size,
                                                      const ArtPalette& palette) {
  size = CachedArtSize(key, size);
  std::string id = CachedArtId(key, size, palette);
  if (const auto* found = art_.Find(id)) return found;
  PixelImage image = PaintArt(key, size, palette);
  // Opaque() may read every pixel, so it is asked once here and the answer kept with the entry.
  // This and the byte count must come before the move, which empties the image.
  const bool opaque = image.Opaque();
  size_t bytes = image.pixels.size();
  return &art_.Add(id, std::move(image), bytes, opaque);
}

const PixelImage* PixelRenderer::File(const std::string& path) {
  auto found = files_.find(path);
  // Found entries include failed loads, so a bad path is read and warned about once, and a file
  // mended later is not picked up by this renderer.
  if (found != files_.end()) return &found->second;
  std::filesystem::path file(path);
  if (file.is_relative()) file = options_.contentRoot / file;
  std::string error;
  PixelImage image = ReadPng(file, error);
  if (image.Empty()) log_.Warning("Renderer: cannot load picture " + file.string() + ": " + error);
  // Kept under the path as the item gives it, not the joined one, to match the lookup above. The
  // address stays good as more files are added, since an unordered_map does not move its elements.
  return &files_.emplace(path, std::move(image)).first->second;
}

}  // namespace vajeh::render
