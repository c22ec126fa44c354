#include "text/text_raster.h"

#include <algorithm>
#include <cmath>

#include "text/font_face.h"
#include "text/font_set.h"

namespace vajeh::text {

namespace {

// One glyph's pixels, premultiplied RGBA in floats 0..1, placed in layout
// pixels (top-left corner).
struct GlyphPixels {
  int left = 0, top = 0, width = 0, height = 0;
  std::vector<float> rgba;
};

void Tint(const FT_Bitmap& bitmap, const TextStyle& style, GlyphPixels& out) {
  out.width = static_cast<int>(bitmap.width);
  out.height = static_cast<int>(bitmap.rows);
  out.rgba.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4);
  const float alpha = style.a / 255.0f;
  const float colour[3] = {style.r / 255.0f, style.g / 255.0f, style.b / 255.0f};
  for (int y = 0; y < out.height; ++y) {
    const uint8_t* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
    for (int x = 0; x < out.width; ++x) {
      const float coverage = row[x] / 255.0f * alpha;
      float* px = &out.rgba[(static_cast<size_t>(y) * static_cast<size_t>(out.width) +
                             static_cast<size_t>(x)) *
                            4];
      px[0] = colour[0] * coverage, px[1] = colour[1] * coverage, px[2] = colour[2] * coverage,
      px[3] = coverage;
    }
  }
}

// The strike is far bigger than label sizes, so each output pixel averages
// the block of source pixels it covers (a box filter) instead of sampling one.
void ScaleBgra(const FT_Bitmap& bitmap, float scale, const TextStyle& style, GlyphPixels& out) {
  const int srcW = static_cast<int>(bitmap.width), srcH = static_cast<int>(bitmap.rows);
  out.width = std::max(1, static_cast<int>(std::lround(srcW * scale)));
  out.height = std::max(1, static_cast<int>(std::lround(srcH * scale)));
  out.rgba.assign(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4, 0.0f);
  const float alpha = style.a / 255.0f;
  const float step = 1.0f / scale;
  for (int y = 0; y < out.height; ++y) {
    const int sy0 = std::min(srcH - 1, static_cast<int>(y * step));
    const int sy1 = std::clamp(static_cast<int>((y + 1) * step), sy0 + 1, srcH);
    for (int x = 0; x < out.width; ++x) {
      const int sx0 = std::min(srcW - 1, static_cast<int>(x * step));
      const int sx1 = std::clamp(static_cast<int>((x + 1) * step), sx0 + 1, srcW);
      float sum[4] = {0, 0, 0, 0};
      for (int sy = sy0; sy < sy1; ++sy) {
        const uint8_t* row = bitmap.buffer + static_cast<std::ptrdiff_t>(sy) * bitmap.pitch;
        for (int sx = sx0; sx < sx1; ++sx) {
          const uint8_t* bgra = row + sx * 4;
          sum[0] += bgra[2], sum[1] += bgra[1], sum[2] += bgra[0], sum[3] += bgra[3];
        }
      }
      const float norm = alpha / (255.0f * static_cast<float>((sy1 - sy0) * (sx1 - sx0)));
      float* px = &out.rgba[(static_cast<size_t>(y) * static_cast<size_t>(out.width) +
                             static_cast<size_t>(x)) *
                            4];
      for (int c = 0; c < 4; ++c) px[c] = sum[c] * norm;
    }
  }
}

bool RenderGlyph(const FontFace& face, const PositionedGlyph& glyph, const TextStyle& style,
                 GlyphPixels& out) {
  FT_Face ft = face.ftFace;
  const float penX = std::floor(glyph.x);
  const float baseline = std::round(glyph.y);
  if (face.color) {
    if (FT_Select_Size(ft, face.strikeIndex) != 0) return false;
    if (FT_Load_Glyph(ft, glyph.glyphId, FT_LOAD_COLOR) != 0) return false;
    const FT_Bitmap& bitmap = ft->glyph->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || bitmap.width == 0) return false;
    const float scale = style.sizePx / face.strikePpem;
    ScaleBgra(bitmap, scale, style, out);
    out.left = static_cast<int>(std::lround(glyph.x + ft->glyph->bitmap_left * scale));
    out.top = static_cast<int>(std::lround(glyph.y - ft->glyph->bitmap_top * scale));
    return true;
  }
  if (FT_Set_Char_Size(ft, 0, static_cast<FT_F26Dot6>(std::lround(style.sizePx * 64.0f)), 72, 72) !=
      0)
    return false;
  // Shaping is unhinted with fractional advances; keep the fraction here too.
  FT_Vector delta{static_cast<FT_Pos>(std::lround((glyph.x - penX) * 64.0f)), 0};
  FT_Set_Transform(ft, nullptr, &delta);
  const bool loaded = FT_Load_Glyph(ft, glyph.glyphId, FT_LOAD_NO_HINTING) == 0 &&
                      FT_Render_Glyph(ft->glyph, FT_RENDER_MODE_NORMAL) == 0;
  FT_Set_Transform(ft, nullptr, nullptr);
  const FT_Bitmap& bitmap = ft->glyph->bitmap;
  if (!loaded || bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.width == 0 || bitmap.rows == 0)
    return false;
  Tint(bitmap, style, out);
  out.left = static_cast<int>(penX) + ft->glyph->bitmap_left;
  out.top = static_cast<int>(baseline) - ft->glyph->bitmap_top;
  return true;
}

}  // namespace

RgbaImage RasterizeText(const FontSet& fonts, const TextLayout& layout, const TextStyle& style) {
  RgbaImage image;
  if (layout.glyphs.empty() && (layout.width <= 0 || layout.height <= 0)) return image;
  std::vector<GlyphPixels> drawn;
  int minX = 0, minY = 0;
  int maxX = static_cast<int>(std::ceil(layout.width)),
      maxY = static_cast<int>(std::ceil(layout.height));
  for (const PositionedGlyph& glyph : layout.glyphs) {
    GlyphPixels pixels;
    if (!RenderGlyph(fonts.Face(glyph.fontIndex), glyph, style, pixels)) continue;
    minX = std::min(minX, pixels.left), minY = std::min(minY, pixels.top);
    maxX = std::max(maxX, pixels.left + pixels.width),
    maxY = std::max(maxY, pixels.top + pixels.height);
    drawn.push_back(std::move(pixels));
  }
  image.width = maxX - minX;
  image.height = maxY - minY;
  image.originX = -minX;
  image.originY = -minY;
  const size_t count = static_cast<size_t>(image.width) * static_cast<size_t>(image.height);
  std::vector<float> canvas(count * 4, 0.0f);
  for (const GlyphPixels& g : drawn) {
    for (int y = 0; y < g.height; ++y) {
      for (int x = 0; x < g.width; ++x) {
        const float* src = &g.rgba[(static_cast<size_t>(y) * static_cast<size_t>(g.width) +
                                    static_cast<size_t>(x)) *
                                   4];
        const size_t at =
            static_cast<size_t>(g.top + y + image.originY) * static_cast<size_t>(image.width) +
            static_cast<size_t>(g.left + x + image.originX);
        float* dst = &canvas[at * 4];
        const float keep = 1.0f - src[3];
        for (int c = 0; c < 4; ++c) dst[c] = src[c] + dst[c] * keep;
      }
    }
  }
  image.pixels.resize(count * 4);
  for (size_t i = 0; i < count; ++i) {
    const float a = std::min(1.0f, canvas[i * 4 + 3]);
    for (int c = 0; c < 3; ++c) {
      const float straight =
          a > 0 ? std::min(1.0f, canvas[i * 4 + static_cast<size_t>(c)] / a) : 0.0f;
      image.pixels[i * 4 + static_cast<size_t>(c)] =
          static_cast<uint8_t>(std::lround(straight * 255.0f));
    }
    image.pixels[i * 4 + 3] = static_cast<uint8_t>(std::lround(a * 255.0f));
  }
  return image;
}

}  // namespace vajeh::text
