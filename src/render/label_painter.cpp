#include "render/label_painter.h"

#include <algorithm>
#include <cmath>

#include "core/text.h"

namespace vajeh::render {

namespace {
constexpr float kWrappedShrink = 0.7f;
constexpr float kBlockLines = 2.4f;  // two lines' height, in font sizes
}  // namespace

float LabelMarginPx(float boxWidthPx, float boxHeightPx) {
  return std::max(2.0f, 0.06f * std::min(boxWidthPx, boxHeightPx));
}

LabelLook LookOf(const engine::Label& label, const std::string& text, float fontSize,
                 const engine::Color& color, float pixelsPerUnit, float boxWidthPx,
                 float boxHeightPx) {
  auto channel = [](float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
  };
  LabelLook look;
  look.text = text;
  look.sizePx = std::max(1.0f, fontSize * pixelsPerUnit);
  look.wrapWidthPx = label.wrap ? std::floor(boxWidthPx) : 0;
  const float authoredPx = std::max(1.0f, label.fontSize * pixelsPerUnit);
  const bool enlarged = look.sizePx > authoredPx;
  // A block of text (a long clue, in a box of two lines or more) may shrink
  // a little below its own size rather than spill out of its box; anything
  // else keeps at least its own size.
  const bool block = label.wrap && boxHeightPx >= kBlockLines * authoredPx;
  look.minSizePx = std::min(look.sizePx, block ? kWrappedShrink * authoredPx : authoredPx);
  if (look.minSizePx < look.sizePx) {
    // Text enlarged for the player keeps a margin inside its box: a letter
    // never fills its tile edge to edge, a wrapped caption never touches its
    // button's rim.
    const float margin = enlarged ? LabelMarginPx(boxWidthPx, boxHeightPx) : 0;
    // Lines carry their own leading above and below the letters: the height
    // is fitted to the whole box, and the ink still stands clear of its rim.
    look.fitHeightPx = std::floor(boxHeightPx);
    look.fitWidthPx = std::floor(boxWidthPx - 2 * margin);
    if (label.wrap && enlarged) look.wrapWidthPx = look.fitWidthPx;
  }
  look.bold = label.bold;
  look.rightToLeft = label.rightToLeft;
  look.align = label.align;
  look.color = {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
  return look;
}

LabelImage PlaceholderLabelPainter::Paint(const LabelLook& look) {
  // Characters, not bytes.
  const int characters = static_cast<int>(LetterCount(look.text));
  float charWidth = look.sizePx * 0.5f, lineHeight = look.sizePx * 1.2f;
  float natural = static_cast<float>(characters) * charWidth;
  int lines = 1;
  float width = natural;
  if (look.wrapWidthPx > 0 && natural > look.wrapWidthPx) {
    // At 20 pixels a character counts as 10 wide, so 25 of them wrapped at 100 need ceil(2.5) = 3
    // lines, the last 50 wide.
    lines = static_cast<int>(std::ceil(natural / look.wrapWidthPx));
    width = look.wrapWidthPx;
  }
  LabelImage out;
  out.layoutWidth = width;
  out.layoutHeight = static_cast<float>(lines) * lineHeight;
  // At least one pixel each way, so empty text still yields a valid image.
  out.image = PixelImage(std::max(1, static_cast<int>(std::ceil(width))),
                         std::max(1, static_cast<int>(std::ceil(out.layoutHeight))));
  for (int i = 0; i < lines; ++i) {
    // The bar fills the middle half of its line: 6 to 18 of a 24-pixel line.
    float top = static_cast<float>(i) * lineHeight + lineHeight * 0.25f,
          bottom = top + lineHeight * 0.5f;
    float lineWidth =
        i == lines - 1 && lines > 1 ? natural - static_cast<float>(lines - 1) * width : width;
    float left = look.align == engine::TextAlign::Left    ? 0
                 : look.align == engine::TextAlign::Right ? width - lineWidth
                                                          : (width - lineWidth) / 2;
    FillSdf(out.image, shape::RoundRect(left, top, left + lineWidth, bottom, lineHeight * 0.2f),
            look.color);
  }
  return out;
}

}  // namespace vajeh::render
