#pragma once
// Turns a label into an image for the renderer. The renderer asks only when
// the label's text or look changed; everything else is drawn from its cache.
#include <string>

#include "engine/math.h"
#include "engine/ui.h"
#include "render/pixel_image.h"

namespace vajeh::render {

// Everything about a label that changes its image, in pixels.
struct LabelLook {
  std::string text;
  float sizePx = 16;
  float wrapWidthPx = 0;  // <= 0: no wrapping
  // Text enlarged past its authored size for the player shrinks back towards
  // `minSizePx` while its lines would not fit `fitHeightPx` or a line (a word,
  // when it wraps) `fitWidthPx`, so a larger text size never spills out of
  // its box.
  float fitHeightPx = 0;  // <= 0: no fitting
  float fitWidthPx = 0;
  float minSizePx = 0;
  bool bold = false;
  bool rightToLeft = true;
  engine::TextAlign align = engine::TextAlign::Center;
  Rgba color;
  bool operator==(const LabelLook&) const = default;
};

// The label as an image: the text block is layoutWidth x layoutHeight with
// its top-left corner at (originX, originY) in the image (ink may reach
// outside the block).
struct LabelImage {
  PixelImage image;
  int originX = 0, originY = 0;
  float layoutWidth = 0, layoutHeight = 0;
};

class LabelPainter {
 public:
  virtual ~LabelPainter() = default;
  virtual LabelImage Paint(const LabelLook& look) = 0;
};

// Stands in for real text where no fonts are available: a rounded bar per
// line, as wide as the text would roughly be, in the label's colour. It keeps
// screens readable as layouts (and probe-able) without a text engine.
class PlaceholderLabelPainter : public LabelPainter {
 public:
  LabelImage Paint(const LabelLook& look) override;
};

// The room enlarged text leaves free along each edge of its box, in pixels.
float LabelMarginPx(float boxWidthPx, float boxHeightPx);

// `text`, `fontSize` and `color` are the label's as drawn (see DrawItem).
LabelLook LookOf(const engine::Label& label, const std::string& text, float fontSize,
                 const engine::Color& color, float pixelsPerUnit, float boxWidthPx,
                 float boxHeightPx);

}  // namespace vajeh::render
