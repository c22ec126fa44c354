/*
 * Turns a label as drawn into a look in pixels, and paints such a look as plain bars when there is
 * no text engine. LookOf scales sizes and converts colours to bytes, and Paint then works from the
 * look alone, without the label.
 */
#include "render/label_painter.h"

#include <algorithm>
#include <cmath>

#include "core/text.h"

namespace vajeh::render {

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
  // The authored size is the floor for shrinking. Authored 20 and drawn 30 at scale 2 give 60 with
  // a floor of 40, so the fit limits are set; drawn at 20 or less, the two are equal and the
  // limits stay 0.
  look.minSizePx = std::min(look.sizePx, std::max(1.0f, label.fontSize * pixelsPerUnit));
  if (look.minSizePx < look.sizePx) {
    look.fitHeightPx = std::floor(boxHeightPx);
    look.fitWidthPx = std::floor(boxWidthPx);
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
