#pragma once
// What a frame paints besides its pictures and labels, decided once for both
// the window's renderer and the shared software drawing so they agree to the
// pixel: the letterbox bars, the canvas clip, whether the canvas must be
// cleared first, and one-colour art (dimming, curtains) as plain fills.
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

struct FramePlan {
  // Clear the whole output to the canvas colour first. Left out when the
  // first picture is opaque and covers the canvas: every pixel is then
  // painted anyway, and a full-screen pass is what a software renderer pays
  // most for.
  bool clear = true;
  PixelRect clip;                 // the canvas in whole pixels; nothing is drawn outside
  std::array<PixelRect, 4> bars;  // the deep colour around it (w or h 0 where there is none)
};

// `opaqueCover`: the list's first item is an upright picture over the whole
// canvas (CoversCanvas) whose art has no translucent pixel. Without a clear
// the bars reach one pixel under the canvas edge, where the cover's rounded
// edge may fall short.
FramePlan PlanFrame(const CanvasView& view, bool opaqueCover);

// Whether `item` is an upright, untranslucent-tinted picture over the whole
// canvas (its art's opacity is the caller's to check).
bool CoversCanvas(const DrawItem& item, const CanvasView& view);

struct FlatFill {
  PixelRect rect;
  Rgba colour;  // alpha 0: nothing to draw
};
// One-colour art (ArtFlatColour) in an upright rectangle, tinted: a fill of
// the rectangle. nullopt for other art or a turned rectangle.
std::optional<FlatFill> FlatFillOf(const DrawItem& item,
                                   const ArtPalette& palette = palette::kStandardPalette);

// The tint to paint into a picture's art rather than apply at each copy: a
// software renderer's tinted copy goes through SDL's slowest blitter (a
// screen-sized one costs milliseconds), a plain one through its fastest.
// Only for built-in art with an opaque, coloured tint: the game's tints are
// a few colours of its palette, so each art is painted in a few; nullopt
// otherwise (a translucent tint, as in a fade, stays at the copy, so the
// art is not painted again at every step).
std::optional<Rgba> BakedTint(const DrawItem& item);
// `image` multiplied by `tint`, channel by channel, as a tinted copy does.
void TintImage(PixelImage& image, Rgba tint);

}  // namespace vajeh::render
