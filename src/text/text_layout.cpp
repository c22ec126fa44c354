#include "text/text_layout.h"

#include <hb.h>

#include <algorithm>
#include <span>

#include "text/font_set.h"
#include "text/shaped_paragraph.h"
#include "text/utf8_text.h"

namespace vajeh::text {

namespace {

bool IsBreakSpace(char32_t cp) { return cp == U' ' || cp == U'\t' || cp == 0x200B; }

struct LineRange {
  size_t begin = 0, end = 0;  // code points of the paragraph, trailing spaces dropped
  float width = 0;
};

// Greedy wrapping in logical order at spaces. Trailing spaces do not count
// towards a line's width, and a word wider than the limit still gets a line.
std::vector<LineRange> BreakLines(std::span<const char32_t> text, const std::vector<float>& advance,
                                  float wrapWidth) {
  std::vector<LineRange> lines;
  LineRange line;
  float pendingSpaces = 0;  // width of the spaces after the line's last word
  size_t i = 0;
  while (i < text.size()) {
    const size_t wordBegin = i;
    float wordWidth = 0;
    while (i < text.size() && !IsBreakSpace(text[i])) wordWidth += advance[i++];
    const size_t wordEnd = i;
    float spaceWidth = 0;
    while (i < text.size() && IsBreakSpace(text[i])) spaceWidth += advance[i++];
    const bool hasContent = line.end > line.begin;
    if (hasContent && wrapWidth > 0 && line.width + pendingSpaces + wordWidth > wrapWidth) {
      lines.push_back(line);
      line = LineRange{.begin = wordBegin, .end = wordEnd, .width = wordWidth};
    } else if (wordEnd > wordBegin) {
      line.width += pendingSpaces + wordWidth;
      line.end = wordEnd;
    } else {
      // Only spaces so far (the paragraph starts with them): they stay as indentation.
      pendingSpaces += spaceWidth;
      continue;
    }
    pendingSpaces = spaceWidth;
  }
  lines.push_back(line);
  return lines;
}

// Unicode rule L2: from the highest level down to the lowest odd one, reverse
// every stretch of runs at that level or above.
void ReorderRuns(std::vector<const ShapedRun*>& runs) {
  if (runs.empty()) return;
  int highest = 0, lowestOdd = 1000;
  for (const ShapedRun* run : runs) {
    highest = std::max(highest, run->level);
    if (run->level % 2) lowestOdd = std::min(lowestOdd, run->level);
  }
  for (int level = highest; level >= lowestOdd; --level) {
    for (size_t i = 0; i < runs.size();) {
      if (runs[i]->level < level) {
        ++i;
        continue;
      }
      size_t j = i;
      while (j < runs.size() && runs[j]->level >= level) ++j;
      std::reverse(runs.begin() + static_cast<std::ptrdiff_t>(i),
                   runs.begin() + static_cast<std::ptrdiff_t>(j));
      i = j;
    }
  }
}

// The glyphs of `run` whose clusters lie in [begin, end). HarfBuzz keeps a
// run's clusters monotonic in visual order (rising left to right, falling
// right to left), so the glyphs of one line are one stretch found by halving.
std::span<const RunGlyph> GlyphsWithin(const ShapedRun& run, size_t begin, size_t end) {
  const std::vector<RunGlyph>& glyphs = run.glyphs;
  const bool rtl = run.level % 2 != 0;
  auto before = [&](size_t limit) {
    return [limit, rtl](const RunGlyph& g) { return rtl ? g.cluster >= limit : g.cluster < limit; };
  };
  if (run.begin >= begin && run.end <= end) return glyphs;  // the run lies wholly in the line
  auto first = std::partition_point(glyphs.begin(), glyphs.end(), before(rtl ? end : begin));
  auto last = std::partition_point(first, glyphs.end(), before(rtl ? begin : end));
  // From a pointer and a count, not {first, last}: the browser build's C++
  // library has no span from two iterators.
  return {glyphs.data() + (first - glyphs.begin()), static_cast<size_t>(last - first)};
}

struct VerticalMetrics {
  float ascent = 0, descent = 0;  // both positive, pixels
};

VerticalMetrics GameFontMetrics(const FontSet& fonts, const ScaledFonts& scaled, bool bold) {
  hb_font_extents_t extents{};
  hb_font_get_h_extents(scaled.Get(fonts.Chain(bold).front()), &extents);
  return VerticalMetrics{.ascent = static_cast<float>(extents.ascender) / 64.0f,
                         .descent = static_cast<float>(-extents.descender) / 64.0f};
}

}  // namespace

TextLayout LayoutText(const FontSet& fonts, std::string_view utf8, const TextStyle& style) {
  TextLayout layout;
  if (utf8.empty() || style.sizePx <= 0) return layout;
  const DecodedText decoded = DecodeUtf8(utf8);
  const ScaledFonts scaled(fonts, style.sizePx);
  const VerticalMetrics metrics = GameFontMetrics(fonts, scaled, style.bold);
  const float pitch = style.sizePx * style.lineSpacing;
  const float baselineInLine = (pitch - (metrics.ascent + metrics.descent)) / 2.0f + metrics.ascent;

  // Lines are placed unaligned first; the box width is known only at the end.
  const std::span<const char32_t> all(decoded.codepoints);
  size_t paragraphBegin = 0;
  while (paragraphBegin <= all.size()) {
    size_t paragraphEnd = paragraphBegin;
    while (paragraphEnd < all.size() && all[paragraphEnd] != U'\n') ++paragraphEnd;
    size_t contentEnd = paragraphEnd;
    if (contentEnd > paragraphBegin && all[contentEnd - 1] == U'\r') --contentEnd;
    const std::span<const char32_t> text = all.subspan(paragraphBegin, contentEnd - paragraphBegin);
    const ShapedParagraph shaped =
        ShapeParagraph(fonts, scaled, text, style.rightToLeft, style.bold);

    // Lines and runs both go forward through the paragraph, so each line
    // starts looking at the first run that reaches it: a long text is laid
    // out in time linear in its length, not in its length times its lines.
    auto firstRun = shaped.runs.begin();
    for (const LineRange& range : BreakLines(text, shaped.charAdvance, style.wrapWidthPx)) {
      while (firstRun != shaped.runs.end() && firstRun->end <= range.begin) ++firstRun;
      std::vector<const ShapedRun*> runs;
      for (auto run = firstRun; run != shaped.runs.end() && run->begin < range.end; ++run)
        if (run->end > range.begin) runs.push_back(&*run);
      ReorderRuns(runs);
      LineBox box;
      box.y = static_cast<float>(layout.lines.size()) * pitch;
      box.height = pitch;
      box.baseline = box.y + baselineInLine;
      box.firstGlyph = layout.glyphs.size();
      box.beginByte = decoded.byteOffsets[paragraphBegin + range.begin];
      box.endByte = decoded.byteOffsets[paragraphBegin + range.end];
      float pen = 0;
      for (const ShapedRun* run : runs) {
        for (const RunGlyph& glyph : GlyphsWithin(*run, range.begin, range.end)) {
          layout.glyphs.push_back(PositionedGlyph{
              .glyphId = glyph.glyphId,
              .fontIndex = run->face,
              .x = pen + glyph.xOffset,
              .y = box.baseline - glyph.yOffset,
              .advance = glyph.xAdvance,
              .cluster = decoded.byteOffsets[paragraphBegin + glyph.cluster],
          });
          pen += glyph.xAdvance;
        }
      }
      box.width = pen;
      box.glyphCount = layout.glyphs.size() - box.firstGlyph;
      layout.width = std::max(layout.width, pen);
      layout.lines.push_back(box);
    }
    paragraphBegin = paragraphEnd + 1;
  }

  if (style.wrapWidthPx > 0) layout.width = std::max(layout.width, style.wrapWidthPx);
  layout.height = static_cast<float>(layout.lines.size()) * pitch;
  for (LineBox& line : layout.lines) {
    const float free = layout.width - line.width;
    switch (style.align) {
      case TextStyle::Align::Left:
        line.x = 0;
        break;
      case TextStyle::Align::Center:
        line.x = free / 2.0f;
        break;
      case TextStyle::Align::Right:
        line.x = free;
        break;
    }
    for (size_t g = line.firstGlyph; g < line.firstGlyph + line.glyphCount; ++g)
      layout.glyphs[g].x += line.x;
  }
  return layout;
}

}  // namespace vajeh::text
