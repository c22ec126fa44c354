/*
 * Checks the pixels that RasterizeText makes from a finished layout. Each test lays out a text,
 * draws it with the same style and reads the RGBA bytes back: letters must take the style's
 * colour, while emoji keep their own and grow with the text size. An empty layout must give an
 * empty image.
 */
#include "text/text_raster.h"

#include <gtest/gtest.h>

#include <string>

#include "text/font_set.h"
#include "text/text_layout.h"
#include "text_test_fonts.h"

namespace vajeh::text {
namespace {

using TextRasterTest = testing::TextFontsTest;

struct PixelStats {
  int inked = 0;     // alpha > 0
  int coloured = 0;  // inked and not grey
};

// Counts a pixel as coloured when its three channels are not all equal. White text stays grey by
// this test at any coverage, so whatever it counts there must come from an emoji. Clear pixels are
// passed over, as their colour is not seen.
PixelStats Survey(const RgbaImage& image) {
  PixelStats stats;
  for (size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
    const uint8_t r = image.pixels[i], g = image.pixels[i + 1], b = image.pixels[i + 2],
                  a = image.pixels[i + 3];
    if (a == 0) continue;
    ++stats.inked;
    if (r != g || g != b) ++stats.coloured;
  }
  return stats;
}

TextStyle White() {
  TextStyle style;
  style.sizePx = 32;
  style.r = style.g = style.b = 255;
  return style;
}

TEST_F(TextRasterTest, PlainTextIsTintedWithTheStyleColour) {
  TextStyle style = White();
  style.r = 200, style.g = 40, style.b = 10;
  const TextLayout layout = LayoutText(Fonts(), "سلام دنیا", style);
  const RgbaImage image = RasterizeText(Fonts(), layout, style);
  ASSERT_FALSE(image.Empty());
  ASSERT_EQ(image.pixels.size(),
            static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4);
  EXPECT_GE(image.width, static_cast<int>(layout.width));
  EXPECT_GE(image.height, static_cast<int>(layout.height));
  int inked = 0;
  for (size_t i = 0; i < image.pixels.size(); i += 4) {
    if (image.pixels[i + 3] == 0) continue;
    ++inked;
    // Straight alpha: every inked pixel carries the full colour, whatever its coverage.
    EXPECT_NEAR(image.pixels[i], 200, 2);
    EXPECT_NEAR(image.pixels[i + 1], 40, 2);
    EXPECT_NEAR(image.pixels[i + 2], 10, 2);
  }
  // Without this, an image with no ink would pass, because the colour checks in the loop would not
  // run.
  EXPECT_GT(inked, 100);
}

TEST_F(TextRasterTest, EmojiKeepTheirOwnColours) {
  RequireEmojiFont();
  const TextStyle style = White();
  const RgbaImage plain = RasterizeText(Fonts(), LayoutText(Fonts(), "سکه بگیر", style), style);
  EXPECT_EQ(Survey(plain).coloured, 0) << "white text came out coloured";
  for (const std::string emoji : {"🪙", "🎉", "✅", "❌", "ℹ️"}) {
    const TextLayout layout = LayoutText(Fonts(), "سکه " + emoji, style);
    const RgbaImage image = RasterizeText(Fonts(), layout, style);
    EXPECT_GT(Survey(image).coloured, 20) << emoji << " drawn without colour";
  }
}

TEST_F(TextRasterTest, EmojiScaleWithTheTextSize) {
  RequireEmojiFont();
  TextStyle small = White();
  small.sizePx = 16;
  TextStyle large = White();
  large.sizePx = 64;
  const RgbaImage a = RasterizeText(Fonts(), LayoutText(Fonts(), "🪙", small), small);
  const RgbaImage b = RasterizeText(Fonts(), LayoutText(Fonts(), "🪙", large), large);
  ASSERT_FALSE(a.Empty());
  // 64 / 16 is 4. The wide tolerance is for the small image, where rounding to whole pixels
  // changes the ratio noticeably.
  EXPECT_NEAR(static_cast<float>(b.width) / static_cast<float>(a.width), 4.0f, 0.6f);
  // Shows that the emoji is scaled down to the text and not drawn at a larger size of its own.
  EXPECT_LE(a.height, 16 * 2);
}

TEST_F(TextRasterTest, EmptyLayoutGivesEmptyImage) {
  const TextStyle style = White();
  EXPECT_TRUE(RasterizeText(Fonts(), LayoutText(Fonts(), "", style), style).Empty());
}

}  // namespace
}  // namespace vajeh::text
