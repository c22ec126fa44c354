#pragma once
// Byte-level cryptography and Base64 for the coin file. All byte strings are
// raw bytes in std::string.

#include <optional>
#include <string>
#include <string_view>

namespace vajeh {

// Standard Base64 (RFC 4648 alphabet "A-Z a-z 0-9 + /", "=" padding), one
// line, no line breaks.
std::string Base64Encode(std::string_view bytes);

// Strict reading of Base64Encode's output: the length must be a multiple of
// four, only the standard alphabet is allowed, "=" only as one or two final
// padding characters, and unused bits before the padding must be zero. Any
// other character, including white space and a trailing line break, gives
// nullopt. The empty text decodes to no bytes.
std::optional<std::string> Base64Decode(std::string_view text);

// SHA-256 digest, 32 raw bytes (empty only if the crypto library itself fails).
std::string Sha256(std::string_view bytes);

// AES-256 in CBC mode with PKCS#7 padding. nullopt when key32 is not exactly
// 32 bytes or iv16 not exactly 16 bytes, or when the library fails.
std::optional<std::string> Aes256CbcEncrypt(std::string_view plain, std::string_view key32,
                                            std::string_view iv16);

// The reverse; also nullopt when the ciphertext is empty, not a whole number of
// blocks or its padding is wrong (the usual result of a wrong key).
std::optional<std::string> Aes256CbcDecrypt(std::string_view cipher, std::string_view key32,
                                            std::string_view iv16);

}  // namespace vajeh
