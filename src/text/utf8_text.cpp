#include "text/utf8_text.h"

namespace vajeh::text {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Returns the code point at `i` and its length, or a replacement of length 1.
char32_t DecodeOne(std::string_view s, size_t i, size_t& length) {
  const auto byte = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
  const uint8_t lead = byte(i);
  length = 1;
  if (lead < 0x80) return lead;
  size_t need = 0;
  char32_t cp = 0;
  char32_t minimum = 0;
  if ((lead & 0xE0) == 0xC0) {
    need = 1, cp = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    need = 2, cp = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    need = 3, cp = lead & 0x07, minimum = 0x10000;
  } else {
    return kReplacement;
  }
  if (i + need >= s.size()) return kReplacement;  // truncated at the end
  for (size_t k = 1; k <= need; ++k) {
    const uint8_t next = byte(i + k);
    if ((next & 0xC0) != 0x80) return kReplacement;
    cp = (cp << 6) | (next & 0x3F);
  }
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
  length = need + 1;
  return cp;
}

}  // namespace

DecodedText DecodeUtf8(std::string_view utf8) {
  DecodedText out;
  out.codepoints.reserve(utf8.size());
  out.byteOffsets.reserve(utf8.size() + 1);
  size_t i = 0;
  while (i < utf8.size()) {
    size_t length = 1;
    out.codepoints.push_back(DecodeOne(utf8, i, length));
    out.byteOffsets.push_back(static_cast<uint32_t>(i));
    i += length;
  }
  out.byteOffsets.push_back(static_cast<uint32_t>(utf8.size()));
  return out;
}

}  // namespace vajeh::text
