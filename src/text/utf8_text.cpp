/*
 * Splits a UTF-8 string into code points by stepping through it with DecodeCodePoint, noting
 * beside each the byte where it began.
 */
#include "text/utf8_text.h"

#include "core/text.h"

namespace vajeh::text {

DecodedText DecodeUtf8(std::string_view utf8) {
  DecodedText out;
  out.codepoints.reserve(utf8.size());
  out.byteOffsets.reserve(utf8.size() + 1);
  for (size_t i = 0; i < utf8.size();) {
    char32_t codepoint = 0;
    const size_t length = DecodeCodePoint(utf8, i, codepoint);
    out.codepoints.push_back(codepoint);
    out.byteOffsets.push_back(static_cast<uint32_t>(i));
    i += length;
  }
  // With this extra entry, code point i spans byteOffsets[i] to byteOffsets[i + 1], even the last
  // one.
  out.byteOffsets.push_back(static_cast<uint32_t>(utf8.size()));
  return out;
}

}  // namespace vajeh::text
