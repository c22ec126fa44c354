#pragma once
// What a frame paints besides its pictures and labels, decided once for both
// the window's renderer and the shared software drawing so they agree: the
// letterbox bars, the canvas clip, and one-colour art (dimming, curtains) as
// plain fills.
#include <array>
#include <optional>

#include "render/canvas_view.h"
#include "render/draw_list.h"
#include "render/pixel_image.h"

namespace vajeh::render {

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The whole output is cleared to the canvas colour first.
struct FramePlan {
  PixelRect clip;                 // the canvas in whole pixels; nothing is drawn outside
  std::array<PixelRect, 4> bars;  // the deep colour around it (w or h 0 where there is none)
};

// `fillOutput`: no bars and no clip; the output is all drawn on (see
// ToOutputEdges).
FramePlan PlanFrame(const CanvasView& view, bool fillOutput = false);

// For an output that is filled to its edges (a tall phone's screen around
// the canvas): an upright picture that covers the whole canvas (a screen's
// background, a panel's dimming, a curtain) grown to cover the whole output;
// nullopt for anything else, which stays where the canvas puts it.
std::optional<DrawItem> ToOutputEdges(const DrawItem& item, const CanvasView& view);

struct FlatFill {
  PixelRect rect;
  Rgba colour;  // alpha 0: nothing to draw
};
// One-colour art (ArtFlatColour) in an upright rectangle, tinted: a fill of
// the rectangle. nullopt for other art or a turned rectangle.
std::optional<FlatFill> FlatFillOf(const DrawItem& item,
                                   const ArtPalette& palette = palette::kStandardPalette);

}  // namespace vajeh::render
