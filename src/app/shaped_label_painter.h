#pragma once
// Labels in real Persian text: shaped, bidi-ordered, wrapped and rasterised
// with the game's fonts.
#include "render/label_painter.h"

namespace vajeh {
namespace text {
class FontSet;
}

class ShapedLabelPainter : public render::LabelPainter {
 public:
  explicit ShapedLabelPainter(const text::FontSet& fonts) : fonts_(fonts) {}
  render::LabelImage Paint(const render::LabelLook& look) override;

 private:
  const text::FontSet& fonts_;
};

}  // namespace vajeh
