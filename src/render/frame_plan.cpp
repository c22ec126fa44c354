/*
 * Works out the whole-pixel rectangles and byte colours of a frame from the float geometry and
 * tints of the view and its draw items. PlanFrame takes its cover flag from the caller, and
 * CoversCanvas answers the geometry and tint half of that question. ArtFlatColour divides the
 * pictures: FlatFillOf takes only art of one colour, while CoversCanvas and BakedTint refuse it. A
 * tint from BakedTint goes to TintImage, which changes the pixels in place. Nothing is kept
 * between calls.
 */
#include "render/frame_plan.h"

#include <algorithm>
#include <cmath>

#include "engine/ui.h"
#include "render/art_painter.h"

namespace vajeh::render {
namespace {

// A tint above 1 saturates instead of wrapping round the byte: 200 by 0.5 gives 100, 200 by 2
// gives 255.
uint8_t Times(uint8_t channel, float by) {
  return static_cast<uint8_t>(
      std::lround(std::clamp(static_cast<float>(channel) / 255.0f * by, 0.0f, 1.0f) * 255));
}

}  // namespace

FramePlan PlanFrame(const CanvasView& view, bool opaqueCover) {
  FramePlan plan;
  plan.clear = !opaqueCover;
  float cx = view.offsetX, cy = view.offsetY;
  // Rounded outwards, so a pixel the canvas only partly covers belongs to the clip: offset 10.5
  // and a scaled width of 100 give 10 to 111.
  int left = static_cast<int>(std::floor(cx)), top = static_cast<int>(std::floor(cy));
  int right = static_cast<int>(std::ceil(cx + view.canvas.x * view.scale));
  int bottom = static_cast<int>(std::ceil(cy + view.canvas.y * view.scale));
  left = std::max(left, 0), top = std::max(top, 0);
  right = std::min(right, view.outputWidth), bottom = std::min(bottom, view.outputHeight);
  plan.clip = {left, top, std::max(0, right - left), std::max(0, bottom - top)};
  int under = opaqueCover ? 1 : 0;
  int w = view.outputWidth, h = view.outputHeight;
  // With left at 10 the bar is 10 pixels wide after a clear and 11 under an opaque cover. With
  // left at 0 and no cover it stays empty.
  auto bar = [](bool shown, PixelRect r) { return shown ? r : PixelRect{}; };
  plan.bars = {bar(left + under > 0, {0, 0, left + under, h}),
               bar(right - under < w, {right - under, 0, w - right + under, h}),
               bar(top + under > 0, {0, 0, w, top + under}),
               bar(bottom - under < h, {0, bottom - under, w, h - bottom + under})};
  return plan;
}

bool CoversCanvas(const DrawItem& item, const CanvasView& view) {
  if (!item.picture || item.color.a < 1 || std::fabs(item.angle) >= 0.01f || item.mirrored)
    return false;
  if (ArtFlatColour(item.picture->sprite.path)) return false;  // filled, maybe translucent
  const float slack = 0.01f;
  // Corner 0 is the leftmost and topmost only because turned and mirrored items were refused
  // above.
  const engine::Vec2& topLeft = item.corners[0];
  return topLeft.x <= view.offsetX + slack && topLeft.y <= view.offsetY + slack &&
         topLeft.x + item.width >= view.offsetX + view.canvas.x * view.scale - slack &&
         topLeft.y + item.height >= view.offsetY + view.canvas.y * view.scale - slack;
}

std::optional<FlatFill> FlatFillOf(const DrawItem& item, const ArtPalette& palette) {
  if (!item.picture || std::fabs(item.angle) >= 0.01f) return std::nullopt;
  std::optional<Rgba> art = ArtFlatColour(item.picture->sprite.path, palette);
  if (!art) return std::nullopt;
  // Takes the extremes of the corners rather than trusting their order, since mirrored items are
  // let through here.
  float x0 = item.corners[0].x, x1 = item.corners[0].x, y0 = item.corners[0].y,
        y1 = item.corners[0].y;
  for (const engine::Vec2& c : item.corners) {
    x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
  }
  const engine::Color& tint = item.color;
  FlatFill fill;
  // The size is rounded by itself, not taken from rounded edges: 10.4 to 20.6 gives x 10 and width
  // 10.
  fill.rect = {static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)),
               static_cast<int>(std::lround(x1 - x0)), static_cast<int>(std::lround(y1 - y0))};
  fill.colour = {Times(art->r, tint.r), Times(art->g, tint.g), Times(art->b, tint.b),
                 Times(art->a, tint.a)};
  return fill;
}

std::optional<Rgba> BakedTint(const DrawItem& item) {
  if (!item.picture || !IsBuiltinArt(item.picture->sprite.path) ||
      ArtFlatColour(item.picture->sprite.path))
    return std::nullopt;
  const engine::Color& c = item.color;
  // A white tint changes nothing, so there is nothing to paint in.
  if (c.a < 1 || (c.r >= 1 && c.g >= 1 && c.b >= 1)) return std::nullopt;
  auto channel = [](float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
  };
  return Rgba{channel(c.r), channel(c.g), channel(c.b), 255};
}

void TintImage(PixelImage& image, Rgba tint) {
  // Alpha is left alone, and the integer division rounds down: 200 by 128 gives 100, while a tint
  // channel of 255 keeps every value exactly.
  for (size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
    image.pixels[i] = static_cast<uint8_t>(image.pixels[i] * tint.r / 255);
    image.pixels[i + 1] = static_cast<uint8_t>(image.pixels[i + 1] * tint.g / 255);
    image.pixels[i + 2] = static_cast<uint8_t>(image.pixels[i + 2] * tint.b / 255);
  }
}

}  // namespace vajeh::render
