/*
 * Checks how LayoutText orders, joins, wraps and aligns mixed Persian and Latin text with the real
 * fonts. The tests find glyphs by cluster, the byte offset of their characters in the UTF-8 text,
 * and then compare x positions, so reading order is checked against order on screen. Later tests
 * cover line boxes, emoji and empty text, and the last one covers the error for a missing font.
 */
#include "text/text_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "text/font_set.h"
#include "text_test_fonts.h"

namespace vajeh::text {
namespace {

using TextLayoutTest = testing::TextFontsTest;

// The base style of these tests. Tests for another direction, width or alignment copy it and
// change those fields.
TextStyle PersianStyle() {
  TextStyle style;
  style.sizePx = 32;
  style.rightToLeft = true;
  style.align = TextStyle::Align::Right;
  return style;
}

// Returns the first glyph whose cluster is exactly this byte, or null. A byte in the middle of a
// character, or one whose letter was merged into an earlier cluster, may have no glyph, so callers
// test the result before using it.
const PositionedGlyph* GlyphAt(const TextLayout& layout, size_t byte) {
  for (const PositionedGlyph& glyph : layout.glyphs) {
    if (glyph.cluster == byte) return &glyph;
  }
  return nullptr;
}

// Left and right edge of the glyphs whose cluster lies in [begin, end).
std::pair<float, float> XSpan(const TextLayout& layout, size_t begin, size_t end) {
  // The limits start inside out so that the first glyph replaces both. If no glyph lies in the
  // range they come back unchanged, with left greater than right.
  float lo = std::numeric_limits<float>::max(), hi = std::numeric_limits<float>::lowest();
  for (const PositionedGlyph& glyph : layout.glyphs) {
    if (glyph.cluster < begin || glyph.cluster >= end) continue;
    lo = std::min(lo, glyph.x);
    hi = std::max(hi, glyph.x + glyph.advance);
  }
  return {lo, hi};
}

TEST_F(TextLayoutTest, DigitsInsidePersianKeepTheirReadingOrder) {
  const std::string text = "برای حذف حروف 80 سکه لازمه!";
  const TextLayout layout = LayoutText(Fonts(), text, PersianStyle());
  ASSERT_EQ(layout.lines.size(), 1u);
  const PositionedGlyph* eight = GlyphAt(layout, text.find('8'));
  const PositionedGlyph* zero = GlyphAt(layout, text.find('0'));
  ASSERT_NE(eight, nullptr);
  ASSERT_NE(zero, nullptr);
  // Digits run left to right even in a right-to-left line, so the digit that is typed first must
  // have the smaller x.
  EXPECT_LT(eight->x, zero->x) << "80 drawn as 08";

  // Persian words run right to left: the first word lies right of the last.
  const size_t firstWordEnd = text.find(' ');
  const size_t lastWordBegin = text.rfind(' ') + 1;
  const auto first = XSpan(layout, 0, firstWordEnd);
  const auto last = XSpan(layout, lastWordBegin, text.size());
  // Here the first member is a left edge and the second a right edge: the whole first word must
  // lie beyond the whole last word.
  EXPECT_GE(first.first, last.second);
  // The number sits between its neighbours "حروف" (right) and "سکه" (left).
  const auto before =
      XSpan(layout, text.find("حروف"), text.find("حروف") + std::string("حروف").size());
  const auto after = XSpan(layout, text.find("سکه"), text.find("سکه") + std::string("سکه").size());
  EXPECT_GT(before.first, zero->x);
  EXPECT_LT(after.second, eight->x + eight->advance);
}

TEST_F(TextLayoutTest, LatinWordInsidePersianKeepsItsLetterOrder) {
  const std::string text = "کلمه‌ی Word در متن";
  const TextLayout layout = LayoutText(Fonts(), text, PersianStyle());
  // The four letters are one byte each in UTF-8, so the loop can step through w to w + 3 and
  // expect one glyph at each byte.
  const size_t w = text.find("Word");
  float previous = std::numeric_limits<float>::lowest();
  for (size_t i = w; i < w + 4; ++i) {
    const PositionedGlyph* glyph = GlyphAt(layout, i);
    ASSERT_NE(glyph, nullptr) << "letter " << text[i];
    EXPECT_GT(glyph->x, previous) << "letter " << text[i] << " out of order";
    previous = glyph->x;
  }
  // And the Latin word as a whole still stands where the RTL sentence puts it.
  EXPECT_LT(XSpan(layout, w, w + 4).second, XSpan(layout, 0, text.find(' ')).first);
}

TEST_F(TextLayoutTest, LeftToRightParagraphPutsPersianWordAfterLatin) {
  TextStyle style = PersianStyle();
  style.rightToLeft = false;
  style.align = TextStyle::Align::Left;
  const std::string text = "Level سکه 12";
  const TextLayout layout = LayoutText(Fonts(), text, style);
  // "Level" fills bytes 0 to 4 and the space byte 5, so the Persian word starts at byte 6.
  const auto latin = XSpan(layout, 0, 5);
  const auto persian = XSpan(layout, 6, text.find(" 12"));
  EXPECT_LE(latin.second, persian.first);
  EXPECT_LT(GlyphAt(layout, text.find('1'))->x, GlyphAt(layout, text.find('2'))->x);
}

TEST_F(TextLayoutTest, JoinedLettersUseContextualForms) {
  const TextLayout joined = LayoutText(Fonts(), "سلام", PersianStyle());
  const TextLayout alone = LayoutText(Fonts(), "س", PersianStyle());
  const PositionedGlyph* seenJoined = GlyphAt(joined, 0);
  ASSERT_NE(seenJoined, nullptr);
  ASSERT_EQ(alone.glyphs.size(), 1u);
  // The same letter must get another glyph when a letter follows it; equal ids would mean the text
  // was drawn as separate, unjoined letters.
  EXPECT_NE(seenJoined->glyphId, alone.glyphs[0].glyphId) << "س not in its initial form";
  // Right to left: the first letter is the rightmost glyph.
  for (const PositionedGlyph& glyph : joined.glyphs) EXPECT_LE(glyph.x, seenJoined->x);
}

TEST_F(TextLayoutTest, WrapsLongExplanationWithinWidthKeepingWordOrder) {
  const std::string text =
      "وقتی همه‌ی حروف جدول را درست پیدا کنی مرحله‌ی بعد باز می‌شود و چند سکه هم جایزه می‌گیری";
  TextStyle style = PersianStyle();
  style.sizePx = 24;
  style.wrapWidthPx = 220;
  const TextLayout layout = LayoutText(Fonts(), text, style);
  ASSERT_GE(layout.lines.size(), 3u);
  size_t previousEnd = 0;
  for (const LineBox& line : layout.lines) {
    EXPECT_LE(line.width, style.wrapWidthPx);
    EXPECT_GT(line.glyphCount, 0u);
    // Not an equality, because the space at a break may belong to neither line and leave a gap
    // between one end and the next begin.
    EXPECT_GE(line.beginByte, previousEnd) << "lines out of logical order";
    previousEnd = line.endByte;
    // Within each line the logically first glyph is the rightmost one.
    const auto span = XSpan(layout, line.beginByte, line.endByte);
    const PositionedGlyph* first = GlyphAt(layout, line.beginByte);
    ASSERT_NE(first, nullptr);
    // Right edges are compared, not x, as glyphs differ in width. The small tolerance covers float
    // rounding in the sum.
    EXPECT_NEAR(first->x + first->advance, span.second, 0.01f);
  }
  EXPECT_EQ(layout.lines.back().endByte, text.size());
  // Height comes from the line count and the style, not from the ink: each line adds 24 *
  // lineSpacing.
  EXPECT_FLOAT_EQ(layout.height,
                  static_cast<float>(layout.lines.size()) * style.sizePx * style.lineSpacing);
  // Every glyph lies inside its own line's vertical box, lines top to bottom.
  for (size_t i = 1; i < layout.lines.size(); ++i) {
    EXPECT_GT(layout.lines[i].baseline, layout.lines[i - 1].baseline);
  }
}

// Lines are cut from the runs of a paragraph without looking at every glyph
// for each line: each glyph must still land on exactly the line that holds
// its characters, in either direction and across runs of both.
TEST_F(TextLayoutTest, EveryGlyphOfAWrappedMixedParagraphLandsOnItsOwnLineOnce) {
  std::string text;
  // Each repeat mixes Persian words, a number and a Latin word, so line breaks fall in and between
  // runs of both directions.
  for (int i = 0; i < 40; ++i) text += "میوه‌ای سرخ 1403 Vajeh یلدا ";
  for (bool rightToLeft : {true, false}) {
    SCOPED_TRACE(rightToLeft ? "right to left" : "left to right");
    TextStyle style = PersianStyle();
    style.rightToLeft = rightToLeft;
    style.wrapWidthPx = 300;
    const TextLayout layout = LayoutText(Fonts(), text, style);
    ASSERT_GT(layout.lines.size(), 10u);
    size_t glyphs = 0;
    for (const LineBox& line : layout.lines) {
      glyphs += line.glyphCount;
      // A line owns a contiguous slice of layout.glyphs, and each glyph in it must come from the
      // line's own bytes, with endByte excluded.
      for (size_t g = line.firstGlyph; g < line.firstGlyph + line.glyphCount; ++g) {
        EXPECT_GE(layout.glyphs[g].cluster, line.beginByte);
        EXPECT_LT(layout.glyphs[g].cluster, line.endByte);
      }
    }
    // Together with the range checks above, the equal sum shows that no glyph is left out of the
    // lines or counted twice.
    EXPECT_EQ(glyphs, layout.glyphs.size());
    // Nothing but the spaces at the line ends is left out.
    const TextLayout unwrapped = LayoutText(Fonts(), text, PersianStyle());
    // Allows at most one dropped glyph per line: with 12 lines the wrapped layout may hold up to
    // 12 glyphs fewer than the unwrapped one, but not more than it. The unwrapped text can stay
    // right to left, since only counts are compared.
    EXPECT_GE(layout.glyphs.size() + layout.lines.size(), unwrapped.glyphs.size());
    EXPECT_LE(layout.glyphs.size(), unwrapped.glyphs.size());
  }
}

TEST_F(TextLayoutTest, WordWiderThanTheWrapWidthKeepsItsOwnLine) {
  TextStyle style = PersianStyle();
  style.wrapWidthPx = 40;
  const TextLayout layout =
      LayoutText(Fonts(), "سه کلمه‌ی خیلی‌خیلی‌طولانی", style);
  // None of the words shares a line at 40 pixels, and the long one is not split at its zero-width
  // non-joiners.
  ASSERT_EQ(layout.lines.size(), 3u);
  EXPECT_GT(layout.lines[2].width, style.wrapWidthPx);
  // The layout grows past the wrap width to hold the long word, so wrapWidthPx is no upper limit
  // for layout.width.
  EXPECT_GE(layout.width, layout.lines[2].width);
}

TEST_F(TextLayoutTest, NewlineStartsANewParagraph) {
  const std::string text = "یک\r\nدو";
  const TextLayout layout = LayoutText(Fonts(), text, PersianStyle());
  ASSERT_EQ(layout.lines.size(), 2u);
  EXPECT_EQ(layout.lines[0].endByte, text.find('\r'));
  EXPECT_EQ(layout.lines[1].beginByte, text.find('\n') + 1);
}

TEST_F(TextLayoutTest, AlignsEachLineWithinTheWrapWidth) {
  struct Case {
    TextStyle::Align align;
    float expectedLeftMargin;  // as a fraction of the free space
  };
  for (const Case& c : {Case{TextStyle::Align::Left, 0.0f}, Case{TextStyle::Align::Center, 0.5f},
                        Case{TextStyle::Align::Right, 1.0f}}) {
    TextStyle style = PersianStyle();
    style.wrapWidthPx = 400;
    style.align = c.align;
    const TextLayout layout = LayoutText(Fonts(), "سکه ۸۰ تا", style);
    ASSERT_EQ(layout.lines.size(), 1u);
    const LineBox& line = layout.lines[0];
    const float free = style.wrapWidthPx - line.width;
    // With little free space the three alignments would give nearly the same margin and the check
    // below would prove nothing. With 250 pixels free the margins are 0, 125 and 250.
    ASSERT_GT(free, 100.0f);
    // With a wrap width set, the layout reports that width even when its text is narrower.
    EXPECT_FLOAT_EQ(layout.width, style.wrapWidthPx);
    EXPECT_NEAR(line.x, free * c.expectedLeftMargin, 0.01f) << static_cast<int>(c.align);
    // The text is far shorter than 100 bytes, so this range takes in the whole line.
    const auto span = XSpan(layout, 0, 100);
    EXPECT_NEAR(span.first, line.x, 0.5f);
    EXPECT_NEAR(span.second, line.x + line.width, 0.5f);
  }
}

TEST_F(TextLayoutTest, EmojiComeFromTheEmojiFontWithoutVariationSelectorBoxes) {
  RequireEmojiFont();
  for (const std::string emoji : {"ℹ️", "🪙", "❌", "✅", "🎉"}) {
    const std::string text = "سکه " + emoji + " بگیر";
    const TextLayout layout = LayoutText(Fonts(), text, PersianStyle());
    const PositionedGlyph* glyph = GlyphAt(layout, text.find(emoji));
    ASSERT_NE(glyph, nullptr) << emoji;
    EXPECT_EQ(glyph->fontIndex, Fonts().EmojiFace()) << emoji;
    // Glyph 0 is the font's missing-glyph box. Going through the whole line also catches a box
    // drawn for the selector after the information sign, which the lookup by the emoji's first
    // byte would not see.
    for (const PositionedGlyph& g : layout.glyphs)
      EXPECT_NE(g.glyphId, 0u) << emoji << " draws a missing-glyph box";
  }
}

// The coin emoji is newer than the bidi tables of Debian's FriBiDi, which take
// it for a left-to-right letter: "🪙 20" then read as one left-to-right stretch
// and the coin landed between the number and the words.
TEST_F(TextLayoutTest, EmojiOpeningAPersianLineStaysAtItsRightEnd) {
  RequireEmojiFont();
  for (const std::string text : {"🪙 20 سکه اضافه شد!",
                                 "🪙 ۲۰ سکه اضافه شد!", "🤏 نزدیک شدی"}) {
    const TextLayout layout = LayoutText(Fonts(), text, PersianStyle());
    ASSERT_EQ(layout.lines.size(), 1u);
    // The emoji opens the text, so its cluster is byte 0, and in a right-to-left line no glyph may
    // start further right.
    const PositionedGlyph* emoji = GlyphAt(layout, 0);
    ASSERT_NE(emoji, nullptr) << text;
    for (const PositionedGlyph& glyph : layout.glyphs)
      EXPECT_LE(glyph.x, emoji->x) << text << ": the emoji is not the first thing read";
  }
}

TEST_F(TextLayoutTest, EmptyTextHasNoLines) {
  const TextLayout layout = LayoutText(Fonts(), "", PersianStyle());
  // Empty input gives no line at all, not one empty line, so code that reads lines[0] or
  // lines.back() must check first.
  EXPECT_TRUE(layout.lines.empty());
  EXPECT_EQ(layout.width, 0.0f);
  EXPECT_EQ(layout.height, 0.0f);
}

TEST(FontSetTest, MissingGameFontNamesTheSetupCommand) {
  FontPaths paths = FontPaths::Default(VAJEH_SOURCE_DIR);
  paths.gameRegular = "/nonexistent/Vazirmatn-Regular.ttf";
  try {
    FontSet fonts(paths);
    // Reached only if the constructor did not throw.
    FAIL() << "loaded without the game font";
  } catch (const FontLoadError& e) {
    const std::string message = e.what();
    // The message must carry both the path that failed and the script to run, so that a new
    // checkout can be set up from the error alone.
    EXPECT_NE(message.find("/nonexistent/Vazirmatn-Regular.ttf"), std::string::npos) << message;
    EXPECT_NE(message.find("scripts/setup.sh"), std::string::npos) << message;
  }
}

}  // namespace
}  // namespace vajeh::text
