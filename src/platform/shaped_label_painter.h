#pragma once
// Labels in real Persian text: shaped, bidi-ordered, wrapped and rasterised
// with the game's fonts.
#include "render/label_painter.h"

namespace vajeh::sdl {

class FontSet;

class ShapedLabelPainter : public LabelPainter {
 public:
  explicit ShapedLabelPainter(const FontSet& fonts) : fonts_(fonts) {}
  LabelImage Paint(const LabelLook& look) override;

 private:
  const FontSet& fonts_;
};

}  // namespace vajeh::sdl
