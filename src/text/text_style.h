#pragma once
// How a label's text is drawn: everything that changes its shaped or
// rasterised look, and so everything a cached image depends on.

#include <cstdint>

namespace vajeh::text {

struct TextStyle {
  enum class Align { Left, Center, Right };

  float sizePx = 16.0f;
  bool bold = false;
  uint8_t r = 255, g = 255, b = 255, a = 255;
  float wrapWidthPx = 0.0f;  // <= 0: no wrapping, one line per paragraph
  Align align = Align::Right;
  bool rightToLeft = true;   // paragraph base direction; true for Persian labels
  float lineSpacing = 1.2f;  // line pitch as a multiple of sizePx

  bool operator==(const TextStyle&) const = default;
};

}  // namespace vajeh::text
