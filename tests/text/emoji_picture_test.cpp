// Emoji drawn as pictures, as in the browser where no emoji font is shipped:
// each picture stands in its line where the emoji is, in right-to-left and
// mixed lines, on the text's baseline and at its size, in its own colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "text/emoji_pictures.h"
#include "text/font_set.h"
#include "text/text_layout.h"
#include "text/text_raster.h"

namespace vajeh::text {
namespace {

// A red far from the text colour 20, 20, 60 set in Style, so a drawn pixel can be told as picture
// or text by comparing its channels exactly.
constexpr uint8_t kCross[3] = {220, 30, 30};
constexpr uint8_t kCoin[3] = {240, 190, 20};
// Noto's own cell: 136 pixels wide, 128 high, at 109 pixels to the em.
constexpr int kPictureWidth = 136, kPictureHeight = 128;

// Fills the whole cell with one opaque colour, four bytes a pixel in red, green, blue, alpha
// order. Scaling a single colour mixes in no other, so the drawing test can look for the exact
// value afterwards.
EmojiPicture Solid(const uint8_t (&rgb)[3]) {
  EmojiPicture picture{.width = kPictureWidth, .height = kPictureHeight, .pixels = {}};
  for (int i = 0; i < kPictureWidth * kPictureHeight; ++i)
    picture.pixels.insert(picture.pixels.end(), {rgb[0], rgb[1], rgb[2], 255});
  return picture;
}

EmojiPictures SolidPictures() {
  EmojiPictures pictures;
  pictures.Add(U'❌', Solid(kCross));
  pictures.Add(U'🪙', Solid(kCoin));
  // Added under the bare sign, while the test text follows it with a variation selector; the pair
  // must still give a single picture.
  pictures.Add(U'ℹ', Solid(kCoin));
  return pictures;
}

// The game's text fonts without the emoji font, as the page loads them.
class EmojiPictureTest : public ::testing::Test {
 protected:
  // Builds one FontSet for the whole suite. With the emoji path cleared, emoji can come only from
  // the pictures. A load error leaves fonts_ null, which SetUp turns into a skip before a test
  // body dereferences it.
  static void SetUpTestSuite() {
    FontPaths paths = FontPaths::Default(VAJEH_SOURCE_DIR);
    paths.emoji.clear();
    try {
      fonts_ = std::make_unique<FontSet>(paths, SolidPictures());
    } catch (const FontLoadError&) {
    }
  }
  static void TearDownTestSuite() { fonts_.reset(); }
  void SetUp() override {
    if (!fonts_) GTEST_SKIP() << "game fonts not installed";
  }
  static inline std::unique_ptr<FontSet> fonts_;
};

TextStyle Style(bool rightToLeft) {
  TextStyle style;
  style.sizePx = 40;
  style.r = 20, style.g = 20, style.b = 60;
  style.rightToLeft = rightToLeft;
  return style;
}

// The sides are as seen, not as read: in a right-to-left line the words read after the emoji
// belong in leftOfIt. An empty part means nothing is checked on that side.
struct PlaceCase {
  std::string text;
  bool rightToLeft;
  std::string leftOfIt, rightOfIt;  // parts of the text drawn wholly on that side
};

TEST_F(EmojiPictureTest, PictureStandsWhereItsEmojiIsInTheLine) {
  const PlaceCase cases[] = {
      {"❌ شما به اینترنت متصل نیستید!", true, "شما به اینترنت متصل نیستید!", ""},
      {"سلام ❌ دنیا", true, "دنیا", "سلام"},
      {"🪙 20 سکه اضافه شد!", true, "20 سکه اضافه شد!", ""},
      {"ℹ️ راهنمایی", true, "راهنمایی", ""},
      {"راهنمایی ❌ 20", true, "20", "راهنمایی"},
      {"coins 🪙 20", false, "coins", "20"},
      {"ok ❌ سلام", false, "ok", "سلام"},
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.text);
    const TextStyle style = Style(c.rightToLeft);
    const TextLayout layout = LayoutText(*fonts_, c.text, style);
    ASSERT_EQ(layout.lines.size(), 1u);
    const LineBox& line = layout.lines[0];
    std::vector<const PositionedGlyph*> pictures;
    for (const PositionedGlyph& g : layout.glyphs) {
      EXPECT_NE(g.glyphId, 0u) << "a missing-glyph box at byte " << g.cluster;
      if (g.fontIndex == kEmojiPictureFace) pictures.push_back(&g);
    }
    // Has to stop the test on failure, because pictures[0] is read next.
    ASSERT_EQ(pictures.size(), 1u) << "one picture, nothing for the variation selector";
    const PositionedGlyph& picture = *pictures[0];
    EXPECT_FLOAT_EQ(picture.y, line.baseline);
    // At 109 pixels to the em and 40 pixel text the advance is 136 * 40 / 109, about 49.9.
    EXPECT_NEAR(picture.advance, kPictureWidth * style.sizePx / EmojiPictures::kEmPx, 0.01f);
    // Matches a glyph to a part by the byte offset in its cluster. In "coins 🪙 20" the emoji takes
    // bytes 6 to 9, so "20" owns clusters 11 and 12. An empty part is sent to npos by hand, since
    // find would report it at 0.
    auto inPart = [&](const PositionedGlyph& g, const std::string& part) {
      const size_t at = part.empty() ? std::string::npos : c.text.find(part);
      return at != std::string::npos && g.cluster >= at && g.cluster < at + part.size();
    };
    for (const PositionedGlyph& g : layout.glyphs) {
      if (inPart(g, c.leftOfIt)) {
        EXPECT_LE(g.x, picture.x - 1) << "byte " << g.cluster;
      }
      if (inPart(g, c.rightOfIt)) {
        // A glyph on the right must start past the picture's full advance, not just past its left
        // edge; half a pixel is left for rounding.
        EXPECT_GE(g.x, picture.x + picture.advance - 0.5f) << "byte " << g.cluster;
      }
    }
    // An emoji that starts a line of its side sits at that end of the line.
    if (c.rightOfIt.empty() && c.rightToLeft) {
      EXPECT_NEAR(picture.x + picture.advance, line.x + line.width, 0.5f);
    }
  }
}

TEST_F(EmojiPictureTest, DrawnPictureKeepsItsColoursOnTheBaselineAtTheTextSize) {
  const TextStyle style = Style(true);
  const TextLayout layout = LayoutText(*fonts_, "❌ شما متصل نیستید", style);
  const RgbaImage image = RasterizeText(*fonts_, layout, style);
  ASSERT_FALSE(image.Empty());
  // The bounds start inside out, so the first matching pixel sets all four of them.
  int minX = image.width, maxX = -1, minY = image.height, maxY = -1, cross = 0, other = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const uint8_t* p = &image.pixels[(static_cast<size_t>(y) * static_cast<size_t>(image.width) +
                                        static_cast<size_t>(x)) *
                                       4];
      // Skips clear and partly covered pixels, such as soft glyph edges, and judges colour only
      // where the ink is nearly opaque.
      if (p[3] < 250) continue;
      if (p[0] == kCross[0] && p[1] == kCross[1] && p[2] == kCross[2]) {
        ++cross;
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
      } else if (p[0] != style.r || p[1] != style.g || p[2] != style.b) {
        ++other;  // neither the picture's colour nor the text's
      }
    }
  EXPECT_EQ(other, 0);
  const float scale = style.sizePx / EmojiPictures::kEmPx;
  ASSERT_GT(cross, 0) << "the picture was not drawn";
  // Layout coordinates: the picture's cell at the right end of the line.
  const LineBox& line = layout.lines[0];
  // Subtracting the origin turns image pixels into layout coordinates. The 1 is added because maxX
  // is the last pixel inside the picture, while the line's end is an outer edge.
  EXPECT_NEAR(maxX + 1 - image.originX, line.x + line.width, 1.5f);
  EXPECT_NEAR(maxX + 1 - minX, kPictureWidth * scale, 1.5f);
  EXPECT_NEAR(minY - image.originY, line.baseline - EmojiPictures::kBaselinePx * scale, 1.5f);
  EXPECT_NEAR(maxY + 1 - minY, kPictureHeight * scale, 1.5f);
  // The bounds alone would also fit a hollow picture, so the area must be nearly full: at 109
  // pixels to the em, 0.9 * 136 * 128 * (40 / 109)² is about 2110 pixels.
  EXPECT_GT(cross, static_cast<int>(0.9f * kPictureWidth * kPictureHeight * scale * scale));
}

TEST(EmojiPictureFonts, PictureWinsOverTheEmojiFontWhichDrawsTheRest) {
  EmojiPictures pictures;
  pictures.Add(U'❌', Solid(kCross));
  std::unique_ptr<FontSet> fonts;
  try {
    fonts = std::make_unique<FontSet>(FontPaths::Default(VAJEH_SOURCE_DIR), std::move(pictures));
  } catch (const FontLoadError&) {
    GTEST_SKIP() << "game fonts not installed";
  }
  // A negative face index means the set has no emoji font, and then nothing could draw the second
  // emoji.
  if (fonts->EmojiFace() < 0) GTEST_SKIP() << "Noto Color Emoji not installed";
  const std::string text = "❌ سکه ✅";
  const TextLayout layout = LayoutText(*fonts, text, Style(true));
  for (const PositionedGlyph& g : layout.glyphs) {
    if (g.cluster == text.find("❌")) {
      EXPECT_EQ(g.fontIndex, kEmojiPictureFace);
    }
    if (g.cluster == text.find("✅")) {
      EXPECT_EQ(g.fontIndex, fonts->EmojiFace());
    }
  }
}

TEST(EmojiPictureNames, FileNamesAreLowerCaseCodePoints) {
  EXPECT_EQ(EmojiPictureFileName(U'❌'), "274c.png");
  EXPECT_EQ(EmojiPictureFileName(U'🪙'), "1fa99.png");
  // A 0 marks a name that must be refused, as value_or(0) below turns an empty result into 0.
  // Refused are a plain letter, a surrogate, a value past the last code point, no digits, a
  // wrong-case extension, a non-hex digit, leading zeros and trailing text.
  const std::pair<const char*, char32_t> names[] = {
      {"274c.png", U'❌'},  {"1fa99.png", U'🪙'}, {"41.png", 0},
      {"d800.png", 0},     {"110000.png", 0},      {".png", 0},
      {"274c.PNG", 0},     {"274g.png", 0},        {"274c.png.bak", 0},
      {"0000274c.png", 0}, {"274c.png.png", 0}};
  for (auto [name, codepoint] : names) {
    SCOPED_TRACE(name);
    const auto read = EmojiPictureCodepoint(name);
    EXPECT_EQ(read.value_or(0), codepoint);
  }
}

}  // namespace
}  // namespace vajeh::text
