/*
 * Turns a label's look into pixels: lays the text out, retries at smaller sizes until it fits or
 * reaches the smallest size allowed, then rasterises the last layout.
 */
#include "app/shaped_label_painter.h"

#include <algorithm>

#include "text/text_layout.h"
#include "text/text_raster.h"

namespace vajeh {

render::LabelImage ShapedLabelPainter::Paint(const render::LabelLook& look) {
  text::TextStyle style;
  style.sizePx = look.sizePx;
  style.bold = look.bold;
  style.r = look.color.r, style.g = look.color.g, style.b = look.color.b, style.a = look.color.a;
  style.wrapWidthPx = look.wrapWidthPx;
  style.align = look.align == engine::TextAlign::Left    ? text::TextStyle::Align::Left
                : look.align == engine::TextAlign::Right ? text::TextStyle::Align::Right
                                                         : text::TextStyle::Align::Center;
  style.rightToLeft = look.rightToLeft;
  text::TextLayout layout = text::LayoutText(fonts_, look.text, style);
  // Holds layout by reference, so each call judges the newest one; a fit width of 0 leaves the
  // width unchecked.
  auto spills = [&] {
    return layout.height > look.fitHeightPx ||
           (look.fitWidthPx > 0 && layout.width > look.fitWidthPx + 0.5f);
  };
  // Without a fit height nothing shrinks, even if a fit width is set. From 30 with a minimum of 27
  // the sizes go 27.9, then 27, where the loop ends even if the text still spills.
  while (look.fitHeightPx > 0 && style.sizePx > look.minSizePx && spills()) {
    style.sizePx = std::max(look.minSizePx, style.sizePx * 0.93f);
    layout = text::LayoutText(fonts_, look.text, style);
  }
  text::RgbaImage raster = text::RasterizeText(fonts_, layout, style);
  render::LabelImage out;
  // The size comes from the layout after shrinking, apart from the raster's own size below.
  out.layoutWidth = layout.width;
  out.layoutHeight = layout.height;
  out.originX = raster.originX;
  out.originY = raster.originY;
  out.image.width = raster.width;
  out.image.height = raster.height;
  out.image.pixels = std::move(raster.pixels);
  return out;
}

}  // namespace vajeh
