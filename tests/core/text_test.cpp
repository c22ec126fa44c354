/*
 * Covers the two ways of normalising Persian text and the splitting of UTF-8 into code points.
 * Normalize gives a decomposed form, NormalizeChar a composed one with Arabic letters turned into
 * Persian ones, and both drop direction marks and trim white space. The remaining tests fix what
 * happens to input that is not valid Unicode.
 */
#include "core/text.h"

#include <gtest/gtest.h>

namespace vajeh {
namespace {

struct TextCase {
  const char* what;
  std::string input;
  std::string expected;
};

const std::string kAb = "\u0622\u0628";                  // آب
const std::string kAbDecomposed = "\u0627\u0653\u0628";  // ا + madda above + ب

// U+0622 comes out as the two code points U+0627 U+0653. ZWNJ, LRM and RLM go wherever they stand,
// while white space goes only at the ends. U+200B counts as neither, so it stays.
TEST(Normalize, FollowsCompatibilityDecompositionAndStripsMarks) {
  const TextCase cases[] = {
      {"empty", "", ""},
      {"alef madda decomposes", kAb, kAbDecomposed},
      {"spaces, trailing ZWNJ and space", "  " + kAb + "\u200C ", kAbDecomposed},
      {"RLM inside a word", "\u0633\u200F\u0644\u0627\u0645", "\u0633\u0644\u0627\u0645"},
      {"LRM and ZWNJ between letters", "\u0645\u200E\u06CC\u200C\u0631\u0648\u062F",
       "\u0645\u06CC\u0631\u0648\u062F"},
      {"lam-alef ligature splits", "\uFEFB", "\u0644\u0627"},
      {"no-break and ideographic spaces trimmed", "\u00A0\u3000\u0628\u2028\u0085", "\u0628"},
      {"inner space kept", "\u0633\u0644\u0627\u0645 \u062F\u0646\u06CC\u0627",
       "\u0633\u0644\u0627\u0645 \u062F\u0646\u06CC\u0627"},
      {"only white space and marks", " \u200C\t\u200F\n", ""},
      {"zero-width space is not white space", "\u200B\u0628", "\u200B\u0628"},
      {"Arabic yeh stays Arabic", "\u064A", "\u064A"},
  };
  for (const auto& c : cases) EXPECT_EQ(Normalize(c.input), c.expected) << c.what;
}

TEST(Normalize, PaddedAnswerEqualsPlainAnswer) {
  EXPECT_EQ(Normalize("  " + kAb + "\u200C "), Normalize(kAb));
}

// Mapping has to follow composition: the presentation form U+FEF2 first becomes Arabic yeh U+064A,
// and only then Persian yeh U+06CC.
TEST(NormalizeChar, ComposesAndMapsArabicLettersToPersian) {
  const TextCase cases[] = {
      {"empty", "", ""},
      {"Arabic yeh", "\u064A", "\u06CC"},
      {"Arabic kaf", "\u0643", "\u06A9"},
      {"final-form yeh is composed, then mapped", "\uFEF2", "\u06CC"},
      {"alef madda stays composed", "\u0627\u0653", "\u0622"},
      {"ZWNJ between two letters joins them", "\u0645\u06CC\u200C\u0631", "\u0645\u06CC\u0631"},
      {"marks and white space around a letter", " \u200F\u0628\u200E\t", "\u0628"},
      {"whole answer", " \u0643\u062A\u0627\u0628 \u064A\u0627\u0631 ",
       "\u06A9\u062A\u0627\u0628 \u06CC\u0627\u0631"},
  };
  for (const auto& c : cases) EXPECT_EQ(NormalizeChar(c.input), c.expected) << c.what;
}

// The results of the two functions must not be compared with each other, since the same letter can
// differ between them.
TEST(NormalizeChar, DiffersFromLevelNormalize) {
  EXPECT_NE(NormalizeChar(kAb), Normalize(kAb));
  EXPECT_NE(NormalizeChar("\u064A"), Normalize("\u064A"));
}

TEST(Letters, OneEntryPerCodePoint) {
  const std::string text = "\u0633\u0644\u0627\u0645 a\U0001F389";
  // The last entry takes four bytes in UTF-8 but is one code point, so the count is 7: four
  // Persian letters, a space, "a" and the emoji.
  const std::vector<std::string> expected = {"\u0633", "\u0644", "\u0627",    "\u0645",
                                             " ",      "a",      "\U0001F389"};
  EXPECT_EQ(SplitLetters(text), expected);
  EXPECT_EQ(LetterCount(text), 7u);
  EXPECT_EQ(ToCodePoints(text), U"\u0633\u0644\u0627\u0645 a\U0001F389");
  EXPECT_EQ(FromCodePoints(ToCodePoints(text)), text);
  EXPECT_TRUE(SplitLetters("").empty());
}

TEST(Letters, InvalidUtf8BecomesReplacementCharacters) {
  // The literal is in two pieces because a hex escape takes every hex digit after it, so "\xD8b"
  // would read as one escape. Each undecodable byte gives its own U+FFFD, so the cut E2 82 at the
  // end gives two.
  const std::string bad =
      "a\xFF\xD8"
      "b\xE2\x82";  // stray byte, cut two-byte and cut three-byte sequences
  const std::u32string expected = U"a\uFFFD\uFFFDb\uFFFD\uFFFD";
  EXPECT_EQ(ToCodePoints(bad), expected);
  EXPECT_EQ(LetterCount(bad), expected.size());
  EXPECT_EQ(SplitLetters(bad).size(), expected.size());
  EXPECT_EQ(ToCodePoints("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD");  // encoded surrogate
  EXPECT_EQ(Normalize(" \xFF\u0628 "), "\uFFFD\u0628");
  EXPECT_EQ(NormalizeChar("\xC0\x80"), "\uFFFD\uFFFD");  // overlong NUL
}

TEST(Letters, UnencodableCodePointsBecomeReplacementCharacters) {
  // 0xD800 is a surrogate and 0x110000 is one past the last code point, so neither has a UTF-8
  // form.
  const char32_t codePoints[] = {U'a', 0xD800, 0x110000, U'b'};
  EXPECT_EQ(FromCodePoints(std::u32string_view(codePoints, 4)), "a\uFFFD\uFFFDb");
}

TEST(Letters, EmbeddedNulIsALetter) {
  // The length is passed because the constructor would otherwise stop at the NUL and keep only
  // "a".
  const std::string text("a\0b", 3);
  EXPECT_EQ(LetterCount(text), 3u);
  EXPECT_EQ(Normalize(text), text);
}

}  // namespace
}  // namespace vajeh
