#include "text/utf8_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vajeh::text {
namespace {

TEST(DecodeUtf8Test, DecodesAndReplacesMalformedBytesOneAtATime) {
  struct Case {
    std::string input;
    std::vector<char32_t> codepoints;
    std::vector<uint32_t> offsets;
  };
  const Case cases[] = {
      {"a\xD8\xB3", {U'a', 0x633}, {0, 1, 3}},
      {"\xF0\x9F\xAA\x99!", {0x1FA99, U'!'}, {0, 4, 5}},
      {"\x80x", {0xFFFD, U'x'}, {0, 1, 2}},                      // stray continuation byte
      {"\xC0\xAF", {0xFFFD, 0xFFFD}, {0, 1, 2}},                 // overlong '/'
      {"\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}, {0, 1, 2, 3}},  // surrogate
      {"\xF4\x90\x80\x80", {0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}, {0, 1, 2, 3, 4}},  // past U+10FFFF
      {"\xD8", {0xFFFD}, {0, 1}},                                // truncated at the end
      {"\xE2\x82x", {0xFFFD, 0xFFFD, U'x'}, {0, 1, 2, 3}},       // truncated inside
      {"\xE0\x80\xAF", {0xFFFD, 0xFFFD, 0xFFFD}, {0, 1, 2, 3}},  // overlong in three bytes
      {"\xF5\x80\x80\x80", {0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}, {0, 1, 2, 3, 4}},  // no such lead
      {"\xC2\x80\xF4\x8F\xBF\xBF", {0x80, 0x10FFFF}, {0, 2, 6}},  // the lowest and highest
      {"", {}, {0}},
  };
  for (const Case& c : cases) {
    const DecodedText decoded = DecodeUtf8(c.input);
    EXPECT_EQ(decoded.codepoints, c.codepoints) << c.input;
    EXPECT_EQ(decoded.byteOffsets, c.offsets) << c.input;
  }
}

}  // namespace
}  // namespace vajeh::text
