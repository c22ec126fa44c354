/*
 * Turns a finished layout into one straight-alpha RGBA image. RasterizeText draws each glyph into
 * its own small premultiplied buffer, through RenderPicture or RenderGlyph, and meanwhile grows
 * the image bounds. Only when the bounds are known does it allocate a canvas, blend the buffers in
 * layout order and convert the result to bytes. Tint colours grey coverage with the style, while
 * ScaleColour shrinks or enlarges colour sources and takes only the style's alpha. The FreeType
 * faces are shared state: a render changes a face's size, transform and glyph slot, so two renders
 * must not use one face at the same time.
 */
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
  // left and top may be negative, for ink that starts outside the layout box.
  int left = 0, top = 0, width = 0, height = 0;
  // Four floats per pixel, rows top to bottom without padding, so pixel (x, y) starts at (y *
  // width + x) * 4.
  std::vector<float> rgba;
};

// A colour channel or a coverage byte as 0 to 1.
float Unit(int byte) { return static_cast<float>(byte) / 255.0f; }

void Tint(const FT_Bitmap& bitmap, const TextStyle& style, GlyphPixels& out) {
  out.width = static_cast<int>(bitmap.width);
  out.height = static_cast<int>(bitmap.rows);
  out.rgba.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4);
  const float alpha = Unit(style.a);
  const float colour[3] = {Unit(style.r), Unit(style.g), Unit(style.b)};
  for (int y = 0; y < out.height; ++y) {
    // Rows are pitch bytes apart, which can differ from the width, so the source is stepped by
    // pitch while the output is packed.
    const uint8_t* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
    for (int x = 0; x < out.width; ++x) {
      // The style's alpha is folded into the coverage: a byte of 128 under an alpha of 128 gives
      // about 0.25, which then scales the colour too.
      const float coverage = Unit(row[x]) * alpha;
      float* px = &out.rgba[(static_cast<size_t>(y) * static_cast<size_t>(out.width) +
                             static_cast<size_t>(x)) *
                            4];
      px[0] = colour[0] * coverage, px[1] = colour[1] * coverage, px[2] = colour[2] * coverage,
      px[3] = coverage;
    }
  }
}

// The strike (and a picture) is far bigger than label sizes, so each output
// pixel averages the block of source pixels it covers (a box filter) instead
// of sampling one. `addPremultiplied(x, y, sum)` adds one source pixel as
// premultiplied RGBA, 0 to 255.
template <typename AddPixel>
void ScaleColour(int srcW, int srcH, float scale, const TextStyle& style, AddPixel addPremultiplied,
                 GlyphPixels& out) {
  // At least one pixel each way, so a tiny scale cannot round the glyph away.
  out.width = std::max(1, static_cast<int>(std::lround(static_cast<float>(srcW) * scale)));
  out.height = std::max(1, static_cast<int>(std::lround(static_cast<float>(srcH) * scale)));
  out.rgba.assign(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4, 0.0f);
  const float alpha = Unit(style.a);
  const float step = 1.0f / scale;
  for (int y = 0; y < out.height; ++y) {
    const int sy0 = std::min(srcH - 1, static_cast<int>(static_cast<float>(y) * step));
    // The upper clamp keeps the last block inside the source and the lower one keeps a block from
    // being empty when enlarging. With 10 source rows at scale 0.25 there are 3 output rows,
    // covering rows 0-3, 4-7 and 8-9.
    const int sy1 = std::clamp(static_cast<int>(static_cast<float>(y + 1) * step), sy0 + 1, srcH);
    for (int x = 0; x < out.width; ++x) {
      const int sx0 = std::min(srcW - 1, static_cast<int>(static_cast<float>(x) * step));
      const int sx1 = std::clamp(static_cast<int>(static_cast<float>(x + 1) * step), sx0 + 1, srcW);
      float sum[4] = {0, 0, 0, 0};
      for (int sy = sy0; sy < sy1; ++sy)
        for (int sx = sx0; sx < sx1; ++sx) addPremultiplied(sx, sy, sum);
      // Divides by the pixels really summed, since edge blocks can be smaller, and brings 0 to 255
      // down to 0 to 1.
      const float norm = alpha / (255.0f * static_cast<float>((sy1 - sy0) * (sx1 - sx0)));
      float* px = &out.rgba[(static_cast<size_t>(y) * static_cast<size_t>(out.width) +
                             static_cast<size_t>(x)) *
                            4];
      for (int c = 0; c < 4; ++c) px[c] = sum[c] * norm;
    }
  }
}

// FreeType's colour bitmaps are premultiplied BGRA.
void ScaleBgra(const FT_Bitmap& bitmap, float scale, const TextStyle& style, GlyphPixels& out) {
  auto add = [&bitmap](int x, int y, float* sum) {
    const uint8_t* bgra = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch +
                          static_cast<std::ptrdiff_t>(x) * 4;
    // Swaps blue and red into RGBA order; the colours already carry their alpha, so they are added
    // as they are.
    sum[0] += static_cast<float>(bgra[2]), sum[1] += static_cast<float>(bgra[1]),
        sum[2] += static_cast<float>(bgra[0]), sum[3] += static_cast<float>(bgra[3]);
  };
  ScaleColour(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), scale, style, add,
              out);
}

// A picture stands where the emoji font's glyph would: its top edge
// kBaselinePx (at the picture's scale) above the baseline, its left edge at
// the pen.
bool RenderPicture(const EmojiPictures& pictures, const PositionedGlyph& glyph,
                   const TextStyle& style, GlyphPixels& out) {
  // For a picture the glyphId is the code point, as PlacePictures stored it, not a font's glyph
  // index.
  const EmojiPicture* picture = pictures.Find(static_cast<char32_t>(glyph.glyphId));
  if (!picture || picture->width <= 0 || picture->height <= 0) return false;
  const float scale = style.sizePx / EmojiPictures::kEmPx;
  auto add = [picture](int x, int y, float* sum) {
    const uint8_t* rgba =
        &picture->pixels[(static_cast<size_t>(y) * static_cast<size_t>(picture->width) +
                          static_cast<size_t>(x)) *
                         4];
    // Picture pixels have straight alpha. Weighting the colour by it before averaging keeps the
    // hidden colour of transparent pixels from bleeding into the edges.
    const float a = Unit(rgba[3]);
    sum[0] += static_cast<float>(rgba[0]) * a, sum[1] += static_cast<float>(rgba[1]) * a,
        sum[2] += static_cast<float>(rgba[2]) * a, sum[3] += static_cast<float>(rgba[3]);
  };
  ScaleColour(picture->width, picture->height, scale, style, add, out);
  out.left = static_cast<int>(std::lround(glyph.x));
  out.top = static_cast<int>(std::lround(glyph.y - EmojiPictures::kBaselinePx * scale));
  return true;
}

bool RenderGlyph(const FontFace& face, const PositionedGlyph& glyph, const TextStyle& style,
                 GlyphPixels& out) {
  FT_Face ft = face.ftFace;
  // Splits x into a whole pixel and a fraction for FreeType: 10.4 becomes 10 and 26/64. Using
  // floor keeps the fraction non-negative left of zero as well. The baseline snaps to a whole
  // pixel.
  const float penX = std::floor(glyph.x);
  const float baseline = std::round(glyph.y);
  if (face.color) {
    if (FT_Select_Size(ft, face.strikeIndex) != 0) return false;
    if (FT_Load_Glyph(ft, glyph.glyphId, FT_LOAD_COLOR) != 0) return false;
    // This refers to the face's glyph slot, which the next load overwrites, so the pixels must be
    // copied out before then.
    const FT_Bitmap& bitmap = ft->glyph->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || bitmap.width == 0) return false;
    // A strike has a fixed size, so it is scaled to the label: 24 px from a 96 ppem strike gives
    // 0.25.
    const float scale = style.sizePx / face.strikePpem;
    ScaleBgra(bitmap, scale, style, out);
    out.left =
        static_cast<int>(std::lround(glyph.x + static_cast<float>(ft->glyph->bitmap_left) * scale));
    out.top =
        static_cast<int>(std::lround(glyph.y - static_cast<float>(ft->glyph->bitmap_top) * scale));
    return true;
  }
  // At 72 dpi a point is a pixel, and the rounding to 1/64 matches ScaledFonts, so outlines fit
  // the shaped advances.
  if (FT_Set_Char_Size(ft, 0, static_cast<FT_F26Dot6>(std::lround(style.sizePx * 64.0f)), 72, 72) !=
      0)
    return false;
  // Shaping is unhinted with fractional advances; keep the fraction here too.
  FT_Vector delta{static_cast<FT_Pos>(std::lround((glyph.x - penX) * 64.0f)), 0};
  FT_Set_Transform(ft, nullptr, &delta);
  const bool loaded = FT_Load_Glyph(ft, glyph.glyphId, FT_LOAD_NO_HINTING) == 0 &&
                      FT_Render_Glyph(ft->glyph, FT_RENDER_MODE_NORMAL) == 0;
  // The transform stays on the face until replaced, so it is cleared before the result is checked,
  // on failure too.
  FT_Set_Transform(ft, nullptr, nullptr);
  const FT_Bitmap& bitmap = ft->glyph->bitmap;
  // Blank glyphs such as spaces end here; the layout has already counted their advance.
  if (!loaded || bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.width == 0 || bitmap.rows == 0)
    return false;
  Tint(bitmap, style, out);
  // bitmap_left already includes the fractional shift, so only the whole pixel is added.
  // bitmap_top counts upwards, hence the subtraction below.
  out.left = static_cast<int>(penX) + ft->glyph->bitmap_left;
  out.top = static_cast<int>(baseline) - ft->glyph->bitmap_top;
  return true;
}

}  // namespace

RgbaImage RasterizeText(const FontSet& fonts, const TextLayout& layout, const TextStyle& style) {
  RgbaImage image;
  if (layout.glyphs.empty() && (layout.width <= 0 || layout.height <= 0)) return image;
  std::vector<GlyphPixels> drawn;
  // The bounds start as the layout box and only grow, so the image covers the box even where
  // nothing is drawn.
  int minX = 0, minY = 0;
  int maxX = static_cast<int>(std::ceil(layout.width)),
      maxY = static_cast<int>(std::ceil(layout.height));
  for (const PositionedGlyph& glyph : layout.glyphs) {
    GlyphPixels pixels;
    const bool rendered = glyph.fontIndex == kEmojiPictureFace
                              ? RenderPicture(fonts.Pictures(), glyph, style, pixels)
                              : RenderGlyph(fonts.Face(glyph.fontIndex), glyph, style, pixels);
    if (!rendered) continue;
    minX = std::min(minX, pixels.left), minY = std::min(minY, pixels.top);
    maxX = std::max(maxX, pixels.left + pixels.width),
    maxY = std::max(maxY, pixels.top + pixels.height);
    drawn.push_back(std::move(pixels));
  }
  image.width = maxX - minX;
  image.height = maxY - minY;
  // The origin is where the layout's (0, 0) lands in the image: a glyph starting at -3 gives
  // originX 3.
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
        // Source-over on premultiplied values: alpha 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
        // Later glyphs cover earlier ones.
        const float keep = 1.0f - src[3];
        for (int c = 0; c < 4; ++c) dst[c] = src[c] + dst[c] * keep;
      }
    }
  }
  image.pixels.resize(count * 4);
  for (size_t i = 0; i < count; ++i) {
    const float a = std::min(1.0f, canvas[i * 4 + 3]);
    for (int c = 0; c < 3; ++c) {
      // Undoes the premultiplication: 0.25 red at alpha 0.25 becomes full red. Zero alpha yields
      // black instead of a division by zero, and the cap stops a rounding excess from wrapping the
      // byte.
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
