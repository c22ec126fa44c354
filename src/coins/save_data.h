#pragma once
// The coin file "coins.dat": one line of Base64 over AES-256-CBC (PKCS#7) of
// the record {"coins":N,"hash":"H"}, where H is Base64 of SHA-256 of the
// balance in decimal followed by the salt. Encoding and decoding only; the
// wallet reads and writes the file. Secrets are never logged or shown.

#include <optional>
#include <string>
#include <string_view>

namespace vajeh {

struct CoinSecrets {
  std::string keyText;  // up to 32 ASCII characters, right-padded with spaces to 32 bytes
  std::string ivText;   // exactly 16 bytes
  std::string salt;     // appended to the balance text before hashing

  // The values fixed when the game is built (vajeh_build_settings.h).
  static CoinSecrets FromBuildSettings();

  // Key text of at most 32 bytes and an iv of exactly 16 bytes.
  bool IsValid() const;
};

// Base64 of SHA-256 over decimal(value) + salt; 44 characters.
std::string GenerateHash(int value, const CoinSecrets& secrets);

// The same salted hash over any text: Base64 of SHA-256 over text + salt.
// Seals the note of a change of balance kept in the preferences.
std::string SealText(std::string_view text, const CoinSecrets& secrets);

// The whole file text for a balance. The vector is fixed, so the same balance
// always gives the same text. Empty text only when the secrets are not valid.
std::string EncodeCoinFile(int coins, const CoinSecrets& secrets);

// The two layers under the record: Base64 of AES-256-CBC (PKCS#7) with the
// padded key and the fixed vector. Nothing on any failure (invalid secrets,
// not Base64, no whole block, bad padding, which is what a wrong key gives).
std::optional<std::string> EncryptCoinText(std::string_view plainText, const CoinSecrets& secrets);
std::optional<std::string> DecryptCoinText(std::string_view cipherText, const CoinSecrets& secrets);

enum class CoinFileStatus {
  Ok,         // record read and its hash matches: coins is the balance
  Tampered,   // record read but its hash does not match its coins
  Unreadable  // empty, not Base64, wrong key, bad padding, not a coin record
};

struct DecodedCoins {
  CoinFileStatus status;
  int coins;  // the balance when Ok, otherwise 0
};

// A single trailing line break ("\n" or "\r\n") is tolerated because text
// editors add one on save; any other stray character makes the file
// Unreadable.
DecodedCoins DecodeCoinFile(std::string_view fileText, const CoinSecrets& secrets);

}  // namespace vajeh
