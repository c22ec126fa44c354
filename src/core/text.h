#pragma once
// Text helpers for Persian game text. All text is UTF-8 in std::string; a
// "letter" is one Unicode code point. Every Persian letter is also a single
// UTF-16 unit, so letter counts equal those of a UTF-16 reading, and since we
// never cut inside a code point no surrogate pair can be split.
//
// Invalid UTF-8 never fails: every byte that does not start a well-formed
// sequence (stray continuation bytes, truncated or overlong sequences, encoded
// surrogates, values past U+10FFFF) is replaced by one U+FFFD, and decoding
// resumes at the next byte.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vajeh {

// Form used by the level's win test: compatibility decomposition (NFKD), then
// every U+200C (ZWNJ), U+200F (RLM) and U+200E (LRM) removed, then Unicode
// white space trimmed at both ends. Arabic and Persian variants of a letter
// stay different. Empty text gives empty text.
std::string Normalize(std::string_view text);

// Form used by the hints: compatibility composition (NFKC), the same three
// removals, Arabic yeh U+064A -> Persian yeh U+06CC, then Arabic kaf U+0643 ->
// keheh U+06A9, then Unicode white space trimmed at both ends.
std::string NormalizeChar(std::string_view input);

// One entry per code point, each a valid UTF-8 string, in text order.
std::vector<std::string> SplitLetters(std::string_view utf8);

std::u32string ToCodePoints(std::string_view utf8);

// The code point starting at utf8[pos] (pos < utf8.size()) into `out`, and
// the number of bytes it takes; a byte that starts no well-formed sequence
// gives U+FFFD and 1. Every reader of UTF-8 in the game goes through this.
size_t DecodeCodePoint(std::string_view utf8, size_t pos, char32_t& out);

// Code points that cannot be encoded (surrogates, above U+10FFFF) become U+FFFD.
std::string FromCodePoints(std::u32string_view codePoints);

// Number of code points, counted as ToCodePoints decodes them.
size_t LetterCount(std::string_view utf8);

// True for the code points of the Unicode White_Space property.
bool IsUnicodeWhiteSpace(char32_t c);

// True for marks that sit on the letter before them instead of standing
// alone (general categories Mn, Mc and Me): harakat, shadda, a combining madda.
bool IsCombiningMark(char32_t c);

// True for letters of any script (general categories Lu, Ll, Lt, Lm and Lo).
bool IsLetter(char32_t c);

}  // namespace vajeh
