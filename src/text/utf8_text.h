#pragma once
// UTF-8 decoding for the text engine, keeping where each code point started so
// glyph clusters can be reported as byte offsets into the caller's string.

#include <cstdint>
#include <string_view>
#include <vector>

namespace vajeh::text {

struct DecodedText {
  std::vector<char32_t> codepoints;
  std::vector<uint32_t> byteOffsets;  // one per code point, plus the input length at the end
};

// The code points as the game's one decoder reads them (core/text.h):
// malformed sequences (stray continuation bytes, overlong forms, surrogates,
// values past U+10FFFF, truncation) decode to U+FFFD one byte at a time, so
// bad input shows a replacement mark instead of being dropped or read past.
DecodedText DecodeUtf8(std::string_view utf8);

}  // namespace vajeh::text
