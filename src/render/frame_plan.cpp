/*
 * Turns a canvas view into a clip and letterbox bars, and single draw items into simpler or larger
 * ones. The three public functions share no state and depend on no call order; each works from its
 * arguments alone. Both item functions take pictures only and return nullopt when the item should
 * be drawn as it stands.
 */
#include "render/frame_plan.h"

#include <algorithm>
#include <cmath>

#include "engine/ui.h"
#include "render/art_painter.h"

namespace vajeh::render {
namespace {

// Scales an 8-bit channel by a tint factor, rounding to nearest: 200 by 0.5 gives 100. The clamp
// keeps a factor above 1 from wrapping past 255.
uint8_t Times(uint8_t channel, float by) {
  return static_cast<uint8_t>(
      std::lround(std::clamp(static_cast<float>(channel) / 255.0f * by, 0.0f, 1.0f) * 255));
}

}  // namespace

FramePlan PlanFrame(const CanvasView& view, bool fillOutput) {
  FramePlan plan;
  if (fillOutput) {
    plan.clip = {0, 0, view.outputWidth, view.outputHeight};
    return plan;
  }
  float cx = view.offsetX, cy = view.offsetY;
  // Rounded outwards, so a partly covered edge pixel belongs to the canvas, not to a bar: a canvas
  // from 100.5 to 900.5 clips to 100..901.
  int left = static_cast<int>(std::floor(cx)), top = static_cast<int>(std::floor(cy));
  int right = static_cast<int>(std::ceil(cx + view.canvas.x * view.scale));
  int bottom = static_cast<int>(std::ceil(cy + view.canvas.y * view.scale));
  left = std::max(left, 0), top = std::max(top, 0);
  right = std::min(right, view.outputWidth), bottom = std::min(bottom, view.outputHeight);
  plan.clip = {left, top, std::max(0, right - left), std::max(0, bottom - top)};
  int w = view.outputWidth, h = view.outputHeight;
  auto bar = [](bool shown, PixelRect r) { return shown ? r : PixelRect{}; };
  plan.bars = {bar(left > 0, {0, 0, left, h}), bar(right < w, {right, 0, w - right, h}),
               bar(top > 0, {0, 0, w, top}), bar(bottom < h, {0, bottom, w, h - bottom})};
  return plan;
}

std::optional<DrawItem> ToOutputEdges(const DrawItem& item, const CanvasView& view) {
  // A mirrored picture is refused because the corners written below are in unmirrored order and
  // would flip it back.
  if (!item.picture || std::fabs(item.angle) >= 0.01f || item.mirrored) return std::nullopt;
  float x0 = item.corners[0].x, x1 = x0, y0 = item.corners[0].y, y1 = y0;
  for (const engine::Vec2& c : item.corners) {
    x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
  }
  // Within a pixel of the canvas's edges, or past them.
  const float left = view.offsetX, top = view.offsetY;
  const float right = left + view.canvas.x * view.scale, bottom = top + view.canvas.y * view.scale;
  if (x0 > left + 1 || y0 > top + 1 || x1 < right - 1 || y1 < bottom - 1) return std::nullopt;
  const float w = static_cast<float>(view.outputWidth), h = static_cast<float>(view.outputHeight);
  if (x0 <= 0 && y0 <= 0 && x1 >= w && y1 >= h) return std::nullopt;  // already there
  DrawItem grown = item;
  grown.corners = {engine::Vec2{0, 0}, engine::Vec2{w, 0}, engine::Vec2{w, h}, engine::Vec2{0, h}};
  grown.width = w;
  grown.height = h;
  return grown;
}

std::optional<FlatFill> FlatFillOf(const DrawItem& item, const ArtPalette& palette) {
  // Mirroring doesn't matter here: one colour looks the same flipped, and the min and max below
  // take corners in either order.
  if (!item.picture || std::fabs(item.angle) >= 0.01f) return std::nullopt;
  std::optional<Rgba> art = ArtFlatColour(item.picture->sprite.path, palette);
  if (!art) return std::nullopt;
  float x0 = item.corners[0].x, x1 = item.corners[0].x, y0 = item.corners[0].y,
        y1 = item.corners[0].y;
  for (const engine::Vec2& c : item.corners) {
    x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
  }
  const engine::Color& tint = item.color;
  FlatFill fill;
  fill.rect = {static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)),
               static_cast<int>(std::lround(x1 - x0)), static_cast<int>(std::lround(y1 - y0))};
  // For a picture the tint's alpha already includes the appearance's opacity, so applying
  // `item.opacity` too would fade it twice.
  fill.colour = {Times(art->r, tint.r), Times(art->g, tint.g), Times(art->b, tint.b),
                 Times(art->a, tint.a)};
  return fill;
}

}  // namespace vajeh::render
