/*
 * Makes a label's image by laying out its text, shrinking the letters while they overflow the
 * label's box, and drawing the last layout into pixels.
 */
#include "platform/shaped_label_painter.h"

#include <algorithm>

#include "text/text_layout.h"
#include "text/text_raster.h"

namespace vajeh::sdl {

LabelImage ShapedLabelPainter::Paint(const LabelLook& look) {
  TextStyle style;
  style.sizePx = look.sizePx;
  style.bold = look.bold;
  style.r = look.color.r, style.g = look.color.g, style.b = look.color.b, style.a = look.color.a;
  style.wrapWidthPx = look.wrapWidthPx;
  style.align = look.align == engine::TextAlign::Left    ? TextStyle::Align::Left
                : look.align == engine::TextAlign::Right ? TextStyle::Align::Right
                                                         : TextStyle::Align::Center;
  style.rightToLeft = look.rightToLeft;
  TextLayout layout = LayoutText(fonts_, look.text, style);
  auto spills = [&] {
    return layout.height > look.fitHeightPx ||
           (look.wrapWidthPx > 0 && layout.width > look.wrapWidthPx + 0.5f);
  };
  // Each round takes 7% off the size and lays the text out afresh, as line breaks may move. From
  // 40 with a minimum of 36 it tries 37.2, then 36 in place of 34.6, and stops there even if the
  // text still spills. A fit height of zero turns shrinking off, for width too.
  while (look.fitHeightPx > 0 && style.sizePx > look.minSizePx && spills()) {
    style.sizePx = std::max(look.minSizePx, style.sizePx * 0.93f);
    layout = LayoutText(fonts_, look.text, style);
  }
  RgbaImage raster = RasterizeText(fonts_, layout, style);
  LabelImage out;
  out.layoutWidth = layout.width;
  out.layoutHeight = layout.height;
  out.originX = raster.originX;
  out.originY = raster.originY;
  out.image.width = raster.width;
  out.image.height = raster.height;
  out.image.pixels = std::move(raster.pixels);
  return out;
}

}  // namespace vajeh::sdl
