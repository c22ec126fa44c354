// The desktop's cryptography, with OpenSSL's libcrypto; the page has the
// same with Nettle (crypto_nettle.cpp), a tenth of the bytes to download.
#ifndef VAJEH_CRYPTO_NETTLE
#include "core/crypto.h"

#include <openssl/evp.h>

#include <climits>
#include <cstdint>
#include <memory>

namespace vajeh {
namespace {

constexpr size_t kKeyBytes = 32;
constexpr size_t kIvBytes = 16;

struct CipherContextDeleter {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

// One pass of AES-256-CBC, encrypting or decrypting. The context is released
// by its owner on every return path.
std::optional<std::string> RunCipher(std::string_view input, std::string_view key32,
                                     std::string_view iv16, bool encrypt) {
  if (key32.size() != kKeyBytes || iv16.size() != kIvBytes) return std::nullopt;
  if (input.size() > static_cast<size_t>(INT_MAX) - size_t{2} * EVP_MAX_BLOCK_LENGTH)
    return std::nullopt;
  CipherContext context(EVP_CIPHER_CTX_new());
  if (!context) return std::nullopt;
  if (EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, Bytes(key32), Bytes(iv16),
                        encrypt ? 1 : 0) != 1) {
    return std::nullopt;
  }
  std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
  auto* out = reinterpret_cast<unsigned char*>(output.data());
  int written = 0;
  if (EVP_CipherUpdate(context.get(), out, &written, Bytes(input),
                       static_cast<int>(input.size())) != 1) {
    return std::nullopt;
  }
  int finalWritten = 0;
  if (EVP_CipherFinal_ex(context.get(), out + written, &finalWritten) != 1) return std::nullopt;
  output.resize(static_cast<size_t>(written) + static_cast<size_t>(finalWritten));
  return output;
}

}  // namespace

std::string Base64Encode(std::string_view bytes) {
  if (bytes.empty()) return {};
  std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  // EVP_EncodeBlock takes an int length; larger inputs are encoded in chunks of whole 3-byte
  // groups.
  constexpr size_t kChunk = size_t{3} * 1024 * 1024;
  size_t outPos = 0;
  for (size_t pos = 0; pos < bytes.size(); pos += kChunk) {
    const std::string_view chunk = bytes.substr(pos, kChunk);
    outPos +=
        static_cast<size_t>(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data() + outPos),
                                            Bytes(chunk), static_cast<int>(chunk.size())));
  }
  text.resize(outPos);
  return text;
}

std::optional<std::string> Base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  // EVP_DecodeBlock reads "=" as zero bits anywhere, skips white space at both
  // ends and counts the padding in its length. It does the decoding; the
  // strictness comes from asking that the bytes encode back to this very text.
  size_t padding = 0;
  while (padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
  if (padding > 2) return std::nullopt;
  std::string bytes(text.size() / 4 * 3, '\0');
  // Whole 4-character groups per call, each within EVP's int length.
  constexpr size_t kChunk = size_t{4} * 1024 * 1024;
  size_t outPos = 0;
  for (size_t pos = 0; pos < text.size(); pos += kChunk) {
    const std::string_view chunk = text.substr(pos, kChunk);
    const int written = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data() + outPos),
                                        Bytes(chunk), static_cast<int>(chunk.size()));
    if (written < 0 || static_cast<size_t>(written) != chunk.size() / 4 * 3) return std::nullopt;
    outPos += static_cast<size_t>(written);
  }
  bytes.resize(outPos - padding);
  if (Base64Encode(bytes) != text) return std::nullopt;
  return bytes;
}

std::string Sha256(std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1)
    return {};
  return std::string(reinterpret_cast<const char*>(digest), length);
}

std::optional<std::string> Aes256CbcEncrypt(std::string_view plain, std::string_view key32,
                                            std::string_view iv16) {
  return RunCipher(plain, key32, iv16, true);
}

std::optional<std::string> Aes256CbcDecrypt(std::string_view cipher, std::string_view key32,
                                            std::string_view iv16) {
  if (cipher.empty() || cipher.size() % kIvBytes != 0) return std::nullopt;
  return RunCipher(cipher, key32, iv16, false);
}

}  // namespace vajeh
#endif  // VAJEH_CRYPTO_NETTLE
