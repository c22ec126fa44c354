// The page's cryptography (see crypto.cpp): the same AES-256-CBC with PKCS#7
// padding, SHA-256 and strict Base64 with Nettle, so a coin file reads and
// writes byte for byte as on the desktop.
#ifdef VAJEH_CRYPTO_NETTLE
#include <nettle/aes.h>
#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/sha2.h>

#include <cstdint>

#include "core/crypto.h"

namespace vajeh {
namespace {

constexpr size_t kKeyBytes = 32;
constexpr size_t kIvBytes = 16;
constexpr size_t kBlock = AES_BLOCK_SIZE;

// A non-const std::string picks this overload and gives a writable buffer; views pick the one
// below and stay read-only. Either pointer holds only while the string is neither resized nor
// destroyed.
uint8_t* Bytes(std::string& text) { return reinterpret_cast<uint8_t*>(text.data()); }
const uint8_t* Bytes(std::string_view text) {
  return reinterpret_cast<const uint8_t*>(text.data());
}

}  // namespace

std::string Base64Encode(std::string_view bytes) {
  if (bytes.empty()) return {};
  // The raw encoder writes no terminator, so the buffer is exactly the text: 4 characters for
  // every 3 bytes begun, 4 bytes giving 8.
  std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
  base64_encode_raw(reinterpret_cast<char*>(text.data()), bytes.size(), Bytes(bytes));
  return text;
}

std::optional<std::string> Base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  base64_decode_ctx context;
  base64_decode_init(&context);
  std::string bytes(BASE64_DECODE_LENGTH(text.size()), '\0');
  // Goes in as the buffer's size and comes out as the bytes decoded: "QQ==" has room for 3 and
  // yields 1, so the resize below cuts the rest.
  size_t written = bytes.size();
  // The final call fails when the text stops inside a group or its padding is incomplete. White
  // space passes both calls: four spaces decode to nothing, and only the comparison below refuses
  // them.
  if (!base64_decode_update(&context, &written, Bytes(bytes), text.size(), text.data()) ||
      !base64_decode_final(&context))
    return std::nullopt;
  bytes.resize(written);
  // As strict as the desktop's: only what encodes back to this very text.
  if (Base64Encode(bytes) != text) return std::nullopt;
  return bytes;
}

std::string Sha256(std::string_view bytes) {
  sha256_ctx context;
  sha256_init(&context);
  sha256_update(&context, bytes.size(), Bytes(bytes));
  std::string digest(SHA256_DIGEST_SIZE, '\0');
  sha256_digest(&context, digest.size(), Bytes(digest));
  return digest;
}

std::optional<std::string> Aes256CbcEncrypt(std::string_view plain, std::string_view key32,
                                            std::string_view iv16) {
  // Nettle takes key and IV as bare pointers without lengths, so their sizes must be checked
  // before it reads them.
  if (key32.size() != kKeyBytes || iv16.size() != kIvBytes) return std::nullopt;
  aes256_ctx context;
  aes256_set_encrypt_key(&context, Bytes(key32));
  // PKCS#7: 1 to 16 bytes, each holding their count.
  const size_t pad = kBlock - plain.size() % kBlock;
  std::string padded(plain);
  // 5 bytes gain 11 bytes of value 11; 16 bytes gain a whole block of 16s, so there is always
  // padding to strip and cbc_encrypt gets whole blocks.
  padded.append(pad, static_cast<char>(pad));
  // CBC overwrites the IV with the last cipher block as it runs, hence a copy of the caller's.
  std::string iv(iv16);
  std::string cipher(padded.size(), '\0');
  cbc_encrypt(&context, reinterpret_cast<nettle_cipher_func*>(aes256_encrypt), kBlock, Bytes(iv),
              padded.size(), Bytes(cipher), Bytes(padded));
  return cipher;
}

std::optional<std::string> Aes256CbcDecrypt(std::string_view cipher, std::string_view key32,
                                            std::string_view iv16) {
  if (key32.size() != kKeyBytes || iv16.size() != kIvBytes) return std::nullopt;
  if (cipher.empty() || cipher.size() % kBlock != 0) return std::nullopt;
  aes256_ctx context;
  // Decryption needs its own key schedule; the encrypting one would not undo the cipher.
  aes256_set_decrypt_key(&context, Bytes(key32));
  std::string iv(iv16);
  std::string plain(cipher.size(), '\0');
  cbc_decrypt(&context, reinterpret_cast<nettle_cipher_func*>(aes256_decrypt), kBlock, Bytes(iv),
              cipher.size(), Bytes(plain), Bytes(cipher));
  const size_t pad = static_cast<uint8_t>(plain.back());
  // With at least one block present, a count of 1 to 16 also keeps the subtraction below from
  // wrapping.
  if (pad < 1 || pad > kBlock) return std::nullopt;
  for (size_t i = plain.size() - pad; i < plain.size(); ++i)
    if (static_cast<uint8_t>(plain[i]) != pad) return std::nullopt;
  // A text ending in three bytes of value 3 loses those three; a lone block of 16s becomes the
  // empty text, which is a success and not nullopt.
  plain.resize(plain.size() - pad);
  return plain;
}

}  // namespace vajeh
#endif  // VAJEH_CRYPTO_NETTLE
