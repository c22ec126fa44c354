#pragma once
// One paragraph (no newlines) resolved and shaped in logical order: FriBiDi
// embedding levels, a font from the fallback chain per character, and one
// HarfBuzz run per stretch of equal level, font and script, each shaped in
// its own direction. Lines are cut from this and reordered afterwards.

#include <cstdint>
#include <span>
#include <vector>

#include "text/font_set.h"

typedef struct hb_font_t hb_font_t;

namespace vajeh::text {

// HarfBuzz fonts of every face at one pixel size, released with the object.
class ScaledFonts {
 public:
  ScaledFonts(const FontSet& fonts, float sizePx);
  ~ScaledFonts();
  ScaledFonts(const ScaledFonts&) = delete;
  ScaledFonts& operator=(const ScaledFonts&) = delete;
  hb_font_t* Get(int face) const { return fonts_[static_cast<size_t>(face)]; }
  float SizePx() const { return sizePx_; }

 private:
  float sizePx_;
  std::vector<hb_font_t*> fonts_;
};

struct RunGlyph {
  uint32_t glyphId = 0;
  uint32_t cluster = 0;                          // code point index within the paragraph
  float xAdvance = 0, xOffset = 0, yOffset = 0;  // pixels, y up as HarfBuzz gives it
};

struct ShapedRun {
  size_t begin = 0, end = 0;     // code point range within the paragraph
  int level = 0;                 // bidi embedding level; odd is right to left
  int face = 0;                  // a FontSet face, or kEmojiPictureFace
  std::vector<RunGlyph> glyphs;  // visual order within the run
};

struct ShapedParagraph {
  std::vector<ShapedRun> runs;     // logical order
  std::vector<float> charAdvance;  // per code point: advance of the glyphs it starts
};

ShapedParagraph ShapeParagraph(const FontSet& fonts, const ScaledFonts& scaled,
                               std::span<const char32_t> text, bool rightToLeft, bool bold);

// The emoji of `text` as the layout draws them (from a picture or the colour
// emoji font), each once, in the order they first appear.
std::vector<char32_t> EmojiIn(const FontSet& fonts, std::span<const char32_t> text);

}  // namespace vajeh::text
