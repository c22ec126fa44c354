/*
 * Turns a coin balance into the text of the coin file and back. Encoding hashes the balance, puts
 * number and hash in a record, then encrypts and Base64-encodes it; decoding peels the layers off
 * in reverse and recomputes the hash to compare. Both directions check the secrets first, and a
 * failure comes back as a value: an empty optional, an empty text or a status.
 */
#include "coins/save_data.h"

#include <optional>

#include "core/crypto.h"
#include "core/json_record.h"
#include "vajeh_build_settings.h"

namespace vajeh {
namespace {

constexpr size_t kKeyBytes = 32;
constexpr size_t kIvBytes = 16;

static_assert(std::string_view(build::kCoinKey).size() <= kKeyBytes,
              "coin key text must be at most 32 bytes");
static_assert(std::string_view(build::kCoinIv).size() == kIvBytes,
              "coin vector text must be exactly 16 bytes");

// A 20-character key text gets 12 spaces. resize would also cut a longer text, so callers check
// IsValid first.
std::string PaddedKey(const CoinSecrets& secrets) {
  std::string key = secrets.keyText;
  key.resize(kKeyBytes, ' ');
  return key;
}

// The two-character ending is tested first: a text ending in "\r\n" also ends in '\n', and the
// shorter cut would leave a stray '\r'.
std::string_view WithoutTrailingLineBreak(std::string_view text) {
  if (text.ends_with("\r\n")) return text.substr(0, text.size() - 2);
  if (text.ends_with('\n')) return text.substr(0, text.size() - 1);
  return text;
}

}  // namespace

CoinSecrets CoinSecrets::FromBuildSettings() {
  return {build::kCoinKey, build::kCoinIv, build::kCoinSalt};
}

bool CoinSecrets::IsValid() const {
  return keyText.size() <= kKeyBytes && ivText.size() == kIvBytes;
}

std::string GenerateHash(int value, const CoinSecrets& secrets) {
  return SealText(std::to_string(value), secrets);
}

std::string SealText(std::string_view text, const CoinSecrets& secrets) {
  return Base64Encode(Sha256(std::string(text) + secrets.salt));
}

std::optional<std::string> EncryptCoinText(std::string_view plainText, const CoinSecrets& secrets) {
  if (!secrets.IsValid()) return std::nullopt;
  const auto cipher = Aes256CbcEncrypt(plainText, PaddedKey(secrets), secrets.ivText);
  if (!cipher) return std::nullopt;
  return Base64Encode(*cipher);
}

std::optional<std::string> DecryptCoinText(std::string_view cipherText,
                                           const CoinSecrets& secrets) {
  if (!secrets.IsValid()) return std::nullopt;
  const auto cipher = Base64Decode(cipherText);
  // Text that decodes to no bytes holds no cipher block to decrypt, so it fails here.
  if (!cipher || cipher->empty()) return std::nullopt;
  return Aes256CbcDecrypt(*cipher, PaddedKey(secrets), secrets.ivText);
}

std::string EncodeCoinFile(int coins, const CoinSecrets& secrets) {
  return EncryptCoinText(WriteCoinRecord(coins, GenerateHash(coins, secrets)), secrets)
      .value_or("");
}

// The hash is recomputed from the balance read: a record changed from 50 to 500 still carries the
// hash of 50 and comes back Tampered with 0 coins.
DecodedCoins DecodeCoinFile(std::string_view fileText, const CoinSecrets& secrets) {
  constexpr DecodedCoins kUnreadable{CoinFileStatus::Unreadable, 0};
  const auto plain = DecryptCoinText(WithoutTrailingLineBreak(fileText), secrets);
  if (!plain) return kUnreadable;
  const auto record = ReadCoinRecord(*plain);
  if (!record) return kUnreadable;
  // Ordinal comparison: the hash is case-sensitive Base64.
  if (record->hash != GenerateHash(record->coins, secrets)) return {CoinFileStatus::Tampered, 0};
  return {CoinFileStatus::Ok, record->coins};
}

}  // namespace vajeh
