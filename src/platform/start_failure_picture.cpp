/*
 * Lays out a fixed-width picture from the top down, its height following from the text. The three
 * labels are painted first, because their measured heights place the button and size the image.
 * Panel, button and labels then go on in that order, each over the last, and the button's
 * rectangle is returned with the pixels.
 */
#include "platform/start_failure_picture.h"

#include <algorithm>
#include <cmath>

#include "core/palette.h"

namespace vajeh {
namespace {

constexpr int kWidth = 520;
constexpr int kMargin = 28;
constexpr int kButtonWidth = 180, kButtonHeight = 56;

render::LabelImage PaintLine(render::LabelPainter& labels, const std::string& text, float size,
                             bool bold, Rgba color) {
  render::LabelLook look;
  look.text = text;
  look.sizePx = size;
  // Text wraps at 520 - 2 * 28 = 464 pixels, so a long reason grows downwards and not past the
  // margins.
  look.wrapWidthPx = kWidth - 2 * kMargin;
  look.bold = bold;
  look.color = color;
  return labels.Paint(look);
}

// The label's text block centred across the picture, its top at `top`.
void Stamp(render::PixelImage& into, const render::LabelImage& label, int top) {
  const int left = static_cast<int>(std::lround((into.width - label.layoutWidth) / 2));
  // The origin is where the text block starts inside the label's image. A block 300 wide gives
  // left = 110; with originX = 4 the image starts at 106.
  const int x0 = left - label.originX, y0 = top - label.originY;
  for (int y = 0; y < label.image.height; ++y)
    for (int x = 0; x < label.image.width; ++x) {
      const int tx = x0 + x, ty = y0 + y;
      if (tx < 0 || ty < 0 || tx >= into.width || ty >= into.height) continue;
      const Rgba ink = label.image.At(x, y);
      // The ink's alpha serves as the blend amount and the colour goes in opaque, so alpha counts
      // once.
      if (ink.a > 0) into.Blend(tx, ty, {ink.r, ink.g, ink.b, 255}, ink.a / 255.0f);
    }
}

// Rounded up, so a fractional last row still pushes down what follows.
int Height(const render::LabelImage& label) {
  return static_cast<int>(std::ceil(label.layoutHeight));
}

}  // namespace

StartFailurePicture PaintStartFailure(const std::string& reason, render::LabelPainter& labels) {
  const render::LabelImage heading =
      PaintLine(labels, kStartFailureHeading, 30, true, palette::kText);
  const render::LabelImage detail = PaintLine(labels, reason, 19, false, palette::kTextMuted);
  const render::LabelImage caption =
      PaintLine(labels, kStartFailureButton, 24, true, palette::kOnAccent);
  const int detailTop = kMargin + Height(heading) + 14;
  StartFailurePicture picture;
  picture.buttonWidth = kButtonWidth;
  picture.buttonHeight = kButtonHeight;
  picture.buttonX = (kWidth - kButtonWidth) / 2;
  picture.buttonY = detailTop + Height(detail) + 24;
  // With a heading 40 high and a detail 50 high, detailTop is 82, buttonY 156 and the image 240
  // high.
  picture.image = render::PixelImage(kWidth, picture.buttonY + kButtonHeight + kMargin);
  render::PixelImage& image = picture.image;
  // A constant negative distance puts every pixel inside the shape, which fills the whole
  // background.
  render::FillSdf(
      image, [](float, float) { return -1.0f; }, palette::kPanel);
  render::FillSdf(image,
                  render::shape::RoundRect(static_cast<float>(picture.buttonX),
                                           static_cast<float>(picture.buttonY),
                                           static_cast<float>(picture.buttonX + kButtonWidth),
                                           static_cast<float>(picture.buttonY + kButtonHeight), 16),
                  palette::kAccent);
  Stamp(image, heading, kMargin);
  Stamp(image, detail, detailTop);
  Stamp(image, caption, picture.buttonY + (kButtonHeight - Height(caption)) / 2);
  return picture;
}

}  // namespace vajeh
