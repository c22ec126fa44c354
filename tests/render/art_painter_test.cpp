#include "render/art_painter.h"

#include <gtest/gtest.h>

#include "core/art.h"
#include "core/palette.h"

namespace {

using vajeh::render::PaintArt;
namespace art = vajeh::art;

TEST(ArtPainterTest, EveryArtKeyPaintsVisiblePixelsAtSmallAndLargeSizes) {
  for (const char* key : art::kAllKeys)
    for (auto [w, h] : {std::pair{24, 24}, {160, 160}, {400, 120}}) {
      SCOPED_TRACE(std::string(key) + " " + std::to_string(w) + "x" + std::to_string(h));
      auto image = PaintArt(key, {w, h, 0.5f, 0});
      ASSERT_EQ(image.width, w);
      ASSERT_EQ(image.height, h);
      int visible = 0;
      // Alpha is the last of a pixel's four bytes, so the walk starts at 3 and steps by 4. At 24 x
      // 24, more than 576 / 20 = 28 pixels must be visible.
      for (size_t i = 3; i < image.pixels.size(); i += 4) visible += image.pixels[i] > 0;
      EXPECT_GT(visible, w * h / 20);
    }
}

TEST(ArtPainterTest, UnknownKeysAndEmptySizesPaintNothing) {
  EXPECT_TRUE(PaintArt("ui:no-such-art", {64, 64, 1, 0}).Empty());
  EXPECT_TRUE(PaintArt("pictures/level.png", {64, 64, 1, 0}).Empty());
  EXPECT_TRUE(PaintArt(art::kLetterTile, {0, 64, 1, 0}).Empty());
}

TEST(ArtPainterTest, TilesAreRoundedWithALowerEdgeAndTheRequestedRadiusSquaresThem) {
  auto tile = PaintArt(art::kLetterTile, {100, 100, 1, 0});
  EXPECT_EQ(tile.At(0, 0).a, 0);  // rounded corner
  EXPECT_EQ(tile.At(50, 50), vajeh::palette::kLetterTile);
  EXPECT_EQ(tile.At(50, 98), vajeh::palette::kLetterTileEdge);
  auto plain = PaintArt("", {100, 100, 1, 0});
  EXPECT_EQ(plain.At(0, 0).a, 255);  // the plain shape is square unless asked
  auto rounded = PaintArt("", {100, 100, 1, 30});
  // With a radius of 30 the arc's centre is (30, 30), about 41 away from (1, 1), so that pixel is
  // clear.
  EXPECT_EQ(rounded.At(1, 1).a, 0);
}

// The window and the pixel drawing keep painted art by its id: two palettes
// that paint a card differently must never share one, or a switch from high
// contrast to dark shows the old cards under the new text.
TEST(ArtPainterTest, EachPaletteKeepsItsOwnPaintedArt) {
  using vajeh::render::CachedArtId;
  namespace palette = vajeh::palette;
  const vajeh::ArtPalette* palettes[] = {&palette::kStandardPalette, &palette::kHighContrastPalette,
                                         &palette::kDarkPalette};
  const vajeh::render::ArtSize size{120, 80, 1, 0};
  for (const char* key : art::kAllKeys)
    for (const auto* a : palettes)
      for (const auto* b : palettes) {
        if (a == b || PaintArt(key, size, *a).pixels == PaintArt(key, size, *b).pixels) continue;
        EXPECT_NE(CachedArtId(key, size, *a), CachedArtId(key, size, *b)) << key;
      }
}

}  // namespace
