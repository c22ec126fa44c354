/*
 * Pins the Base64, SHA-256 and AES-256-CBC helpers to published vectors, then to the inputs they
 * must refuse. Refusal is an empty optional, never an exception or partial output in these cases.
 * Binary data travels in std::string, so tests with zero bytes pass explicit lengths, and Hex
 * makes digests and cipher blocks comparable as text.
 */
#include "core/crypto.h"

#include <gtest/gtest.h>

namespace vajeh {
namespace {

std::string Hex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  // The byte has to be unsigned: a negative char would shift to a negative index into kDigits.
  // 0xF5 gives 15 and 5, so "f5".
  for (unsigned char b : bytes) {
    hex += kDigits[b >> 4];
    hex += kDigits[b & 15];
  }
  return hex;
}

TEST(Base64, MatchesRfc4648Vectors) {
  const std::pair<std::string, std::string> vectors[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {std::string("\xFB\xFF\0", 3), "+/8A"},
  };
  // The last row's bytes FB FF 00 split into the six-bit values 62, 63, 60 and 0, written "+/8A",
  // so both symbols of the alphabet are covered.
  for (const auto& [bytes, text] : vectors) {
    EXPECT_EQ(Base64Encode(bytes), text);
    EXPECT_EQ(Base64Decode(text), bytes) << text;
  }
}

TEST(Base64, LongInputIsOneLine) {
  const std::string bytes(10000, '\x5A');
  const std::string text = Base64Encode(bytes);
  // 10000 bytes make 3334 groups of four, or 13336 characters, far beyond the length at which
  // MIME-style encoders break lines.
  EXPECT_EQ(text.find('\n'), std::string::npos);
  EXPECT_EQ(Base64Decode(text), bytes);
}

TEST(Base64, RefusesAnythingButTheStandardAlphabet) {
  const char* cases[] = {
      "Zg",        // no padding
      "Zg=",       // short padding
      "Zm9v\n",    // trailing line break
      "Zm 9v",     // space inside
      "Zm9v====",  // padding as a whole group
      "Z===",
      "Zg==Zm9v",  // padding before the end
      "Zm=v",
      "Zh==",  // unused bits set
      "Zm9=",
      "Zm-_",  // URL-safe alphabet
      // What OpenSSL's block decoder would take on its own.
      "Zm9v    ",  // white space after
      "  Zm9v  ",  // and before
      "A=A=",      // padding inside a group
  };
  // "Zh==" fails because h is 33, binary 100001, and one byte uses just its top two bits; the
  // other four must be zero, as in g (32). "Zm9=" fails likewise: 9 is 61, which ends in 01.
  for (const char* text : cases) EXPECT_EQ(Base64Decode(text), std::nullopt) << text;
  // The length of 4 keeps the zero byte in the view. Without it the text would be "Zm9" and would
  // test missing padding instead.
  EXPECT_EQ(Base64Decode(std::string_view("Zm9\0", 4)), std::nullopt);
}

TEST(Sha256, MatchesKnownDigests) {
  EXPECT_EQ(Hex(Sha256("")), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(Hex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(Aes256Cbc, MatchesNistVectorAndRoundTrips) {
  // NIST SP 800-38A F.2.5, first block; PKCS#7 then appends one whole block.
  std::string key, iv, plain;
  for (unsigned char b : {0x60, 0x3d, 0xeb, 0x10, 0x15, 0xca, 0x71, 0xbe, 0x2b, 0x73, 0xae,
                          0xf0, 0x85, 0x7d, 0x77, 0x81, 0x1f, 0x35, 0x2c, 0x07, 0x3b, 0x61,
                          0x08, 0xd7, 0x2d, 0x98, 0x10, 0xa3, 0x09, 0x14, 0xdf, 0xf4})
    key += static_cast<char>(b);
  for (int i = 0; i < 16; ++i) iv += static_cast<char>(i);
  for (unsigned char b : {0x6b, 0xc1, 0xbe, 0xe2, 0x2e, 0x40, 0x9f, 0x96, 0xe9, 0x3d, 0x7e, 0x11,
                          0x73, 0x93, 0x17, 0x2a})
    plain += static_cast<char>(b);
  const auto cipher = Aes256CbcEncrypt(plain, key, iv);
  ASSERT_TRUE(cipher.has_value());
  EXPECT_EQ(cipher->size(), 32u);
  // Only the first block is compared, as the second is the padding block, which the vector does
  // not cover.
  EXPECT_EQ(Hex(cipher->substr(0, 16)), "f58c4c04d6e5f1ba779eabfb5f7bfbd6");
  EXPECT_EQ(Aes256CbcDecrypt(*cipher, key, iv), plain);
  // Empty text still encrypts to a block of padding, so it comes back as "" and not as nullopt,
  // unlike the empty cipher text refused in the next test.
  EXPECT_EQ(Aes256CbcDecrypt(*Aes256CbcEncrypt("", key, iv), key, iv), "");
}

TEST(Aes256Cbc, RefusesBadSizesPaddingAndKeys) {
  const std::string key(32, 'k');
  const std::string iv(16, 'v');
  const std::string cipher = *Aes256CbcEncrypt("{\"coins\":500}", key, iv);
  EXPECT_EQ(Aes256CbcEncrypt("x", std::string(31, 'k'), iv), std::nullopt);
  EXPECT_EQ(Aes256CbcEncrypt("x", key, std::string(17, 'v')), std::nullopt);
  EXPECT_EQ(Aes256CbcDecrypt("", key, iv), std::nullopt);
  EXPECT_EQ(Aes256CbcDecrypt(cipher.substr(0, 15), key, iv), std::nullopt);
  std::string lastByteFlipped = cipher;
  // The 13-byte text fills one padded block, so changing its cipher byte scrambles the whole
  // decrypted block and the padding no longer fits.
  lastByteFlipped.back() ^= 0x5A;
  EXPECT_EQ(Aes256CbcDecrypt(lastByteFlipped, key, iv), std::nullopt);
  // A wrong key can by chance leave valid padding, so the test asks only that the original text
  // does not come back, not for nullopt.
  EXPECT_NE(Aes256CbcDecrypt(cipher, std::string(32, 'K'), iv),
            std::optional<std::string>("{\"coins\":500}"));
}

}  // namespace
}  // namespace vajeh
