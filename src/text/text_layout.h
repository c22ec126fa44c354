#pragma once
// Turns UTF-8 text into glyphs placed in pixels: bidirectional resolution per
// paragraph, font fallback per character run, shaping per run in its own
// direction, wrapping in logical order and visual reordering per line.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "text/emoji_pictures.h"
#include "text/text_style.h"

namespace vajeh::text {

class FontSet;

struct PositionedGlyph {
  uint32_t glyphId = 0;
  int fontIndex = 0;  // FontSet::Face index, or kEmojiPictureFace
  // Glyph origin on the baseline, offsets applied, y growing downwards, in
  // pixels from the layout's top-left corner.
  float x = 0, y = 0;
  float advance = 0;
  uint32_t cluster = 0;  // byte offset in the UTF-8 input of the glyph's first character
};

struct LineBox {
  float x = 0, y = 0;  // top-left of the line's content after alignment
  float width = 0, height = 0;
  float baseline = 0;                     // y of the baseline
  size_t firstGlyph = 0, glyphCount = 0;  // glyphs of this line, in visual order (left to right)
  size_t beginByte = 0, endByte = 0;      // logical byte range, trailing spaces excluded
};

struct TextLayout {
  std::vector<PositionedGlyph> glyphs;
  std::vector<LineBox> lines;
  // The box lines are aligned in: the wrap width when wrapping (wider only if
  // a single word overflows it), otherwise the widest line.
  float width = 0, height = 0;
};

// Newlines start new paragraphs; invalid UTF-8 bytes become U+FFFD. A word
// longer than the wrap width keeps a line of its own rather than being split.
TextLayout LayoutText(const FontSet& fonts, std::string_view utf8, const TextStyle& style);

}  // namespace vajeh::text
