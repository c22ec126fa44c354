/*
 * Checks that encoded preferences decode to the same map and that damaged text is refused with a
 * reason. Each test encodes the same sample and then cuts, alters or extends the text.
 */
#include "engine/preference_codec.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Covers both value types, a negative number, an empty key, and text with a tab, a newline and a
// backslash, which need escaping if they are not to break the line format.
PreferenceMap Sample() {
  return {{"HighestUnlockedLevel", 12}, {"Letters_1", std::string("سلام\tبا\nخط\\")}, {"", -1}};
}

TEST(PreferenceCodec, DecodesWhatItEncodes) {
  std::string error;
  auto decoded = DecodePreferences(EncodePreferences(Sample()), &error);
  ASSERT_TRUE(decoded.has_value()) << error;
  EXPECT_EQ(*decoded, Sample());
  EXPECT_EQ(DecodePreferences(EncodePreferences({}), &error), PreferenceMap{});
}

TEST(PreferenceCodec, RefusesEveryTruncation) {
  std::string text = EncodePreferences(Sample());
  // Runs from the empty text up to one byte short of the whole, so even losing only the last byte
  // must be noticed.
  for (size_t length = 0; length < text.size(); ++length) {
    std::string error;
    EXPECT_FALSE(DecodePreferences(text.substr(0, length), &error).has_value())
        << "length " << length;
    EXPECT_FALSE(error.empty());
  }
}

TEST(PreferenceCodec, RefusesAlteredOrAppendedBytes) {
  std::string text = EncodePreferences(Sample());
  std::string flipped = text;
  // One changed digit still leaves readable text, so only the checksum can tell.
  flipped[flipped.find("12")] = '3';
  std::string error;
  EXPECT_FALSE(DecodePreferences(flipped, &error).has_value());
  EXPECT_EQ(error, "checksum mismatch");
  EXPECT_FALSE(DecodePreferences(text + "i\tx\t1\n", &error).has_value());
}

}  // namespace
}  // namespace engine
