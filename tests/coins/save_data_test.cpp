/*
 * Checks the coin save format in both directions: a balance and its salted hash form a JSON
 * record, which is encrypted with AES-256-CBC and written as Base64. Reading tells two failures
 * apart. Unreadable means the text does not unwrap to a JSON object, or its coins value has the
 * wrong type or size; Tampered means the object is there but lacks the hash that belongs to its
 * coins. Both report 0 coins. EncryptRecord repeats the encryption step, so forged records reach
 * the checks behind it.
 */
#include "coins/save_data.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <sstream>

#include "core/crypto.h"
#include "core/json_record.h"

namespace vajeh {
namespace {

// The defaults of cmake/settings.cmake, with which the fixture file was made;
// spelled out so that a release build with other secrets still reads it.
CoinSecrets FixtureSecrets() { return {"vajeh-coin-key-2026", "vajeh-iv-16bytes", "vjh-salt9"}; }

// Encrypts an arbitrary record text the way the game does, to forge files.
std::string EncryptRecord(const std::string& record, const CoinSecrets& secrets) {
  // AES-256 takes a 32-byte key, so the 19 characters of the fixture key get 13 spaces. The result
  // is used directly, so pass secrets with a key of at most 32 bytes and an IV of one 16-byte
  // block.
  std::string key = secrets.keyText;
  key.resize(32, ' ');
  return Base64Encode(*Aes256CbcEncrypt(record, key, secrets.ivText));
}

std::string ReadFixture(const std::string& name) {
  // Binary mode keeps the bytes as stored, which the byte-for-byte comparison with the encoder
  // needs. A file that cannot be opened gives an empty string, caught by the caller's ASSERT.
  std::ifstream file(std::string(VAJEH_SOURCE_DIR) + "/tests/coins/data/" + name, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(CoinFile, StoredFilesReadBackTheirBalance) {
  struct Case {
    const char* name;
    int coins;
  };
  // One made with the openssl command line, one written by the game itself.
  for (const Case& c : {Case{"coins_1234.dat", 1234}, Case{"coins_lowest_by_game.dat", INT_MIN}}) {
    SCOPED_TRACE(c.name);
    const std::string file = ReadFixture(c.name);
    ASSERT_FALSE(file.empty());
    const DecodedCoins decoded = DecodeCoinFile(file, FixtureSecrets());
    EXPECT_EQ(decoded.status, CoinFileStatus::Ok);
    EXPECT_EQ(decoded.coins, c.coins);
    // Deterministic format: the game writes the very same bytes for that balance.
    EXPECT_EQ(EncodeCoinFile(c.coins, FixtureSecrets()), file);
  }
}

// The IV comes from the secrets and is not drawn anew for each save, so equal balances give equal
// text.
TEST(CoinFile, SameBalanceEncodesToIdenticalText) {
  const auto secrets = CoinSecrets::FromBuildSettings();
  EXPECT_EQ(EncodeCoinFile(510, secrets), EncodeCoinFile(510, secrets));
  EXPECT_NE(EncodeCoinFile(510, secrets), EncodeCoinFile(500, secrets));
}

TEST(CoinFile, BalancesRoundTrip) {
  const auto secrets = CoinSecrets::FromBuildSettings();
  // The lowest int is written as a subtraction because 2147483648 does not fit an int: negating it
  // would give a wider type, and the list could no longer be deduced as one of ints.
  for (int coins : {0, 500, 510, -3, 2147483647, -2147483647 - 1}) {
    const std::string file = EncodeCoinFile(coins, secrets);
    const DecodedCoins decoded = DecodeCoinFile(file, secrets);
    EXPECT_EQ(decoded.status, CoinFileStatus::Ok) << coins;
    EXPECT_EQ(decoded.coins, coins);
    // The file is a single line; the reader accepts no breaks beyond one at the end.
    EXPECT_EQ(file.find_first_of("\r\n"), std::string::npos);
  }
}

TEST(CoinFile, HashIsBase64OfSaltedDigest) {
  const auto secrets = FixtureSecrets();
  // Pinned to a known value, since a change of salt or digest would turn stored files into
  // tampered ones. A 32-byte digest takes 11 Base64 groups of 4 characters, which makes 44.
  EXPECT_EQ(GenerateHash(1234, secrets), "x9v9kOXgv2f5QC1afI8PPbkEwovy6ZghXgl24nZDkc6=");
  EXPECT_EQ(GenerateHash(500, secrets).size(), 44u);
}

TEST(CoinFile, EditedRecordIsTampered) {
  const auto secrets = FixtureSecrets();
  const std::string hash1234 = GenerateHash(1234, secrets);
  // Makes sure that writing 'X' below changes nothing but the case. Base64 is case-sensitive, so
  // that hash must fail too.
  ASSERT_EQ(hash1234[0], 'x');
  std::string otherCase = hash1234;
  otherCase[0] = 'X';
  std::string changed = hash1234;
  changed.replace(0, 4, "AAAA");
  struct Case {
    const char* what;
    std::string record;
  };
  const Case cases[] = {
      {"coins raised, hash kept", WriteCoinRecord(99999, hash1234)},
      {"hash changed", WriteCoinRecord(1234, changed)},
      {"hash in other case", WriteCoinRecord(1234, otherCase)},
      {"hash missing", R"({"coins":1234})"},
      {"empty object", "{}"},
  };
  for (const auto& c : cases) {
    // These records decrypt and parse, so the hash check is what refuses them. A missing hash
    // counts as a wrong one.
    const DecodedCoins decoded = DecodeCoinFile(EncryptRecord(c.record, secrets), secrets);
    EXPECT_EQ(decoded.status, CoinFileStatus::Tampered) << c.what;
    EXPECT_EQ(decoded.coins, 0) << c.what;
  }
}

TEST(CoinFile, AnyJsonObjectWithMatchingHashIsAccepted) {
  const auto secrets = FixtureSecrets();
  // The hash covers the balance, not the record's text, so extra fields, spacing and field order
  // make no difference.
  const std::string record =
      "{ \"extra\": [1, 2], \"hash\" : \"" + GenerateHash(77, secrets) + "\", \"coins\": 77 }";
  const DecodedCoins decoded = DecodeCoinFile(EncryptRecord(record, secrets), secrets);
  EXPECT_EQ(decoded.status, CoinFileStatus::Ok);
  EXPECT_EQ(decoded.coins, 77);
}

TEST(CoinFile, DamagedOrForeignFilesAreUnreadable) {
  const auto secrets = FixtureSecrets();
  const std::string good = EncodeCoinFile(1234, secrets);
  CoinSecrets otherKey = secrets;
  otherKey.keyText = "another-key";
  std::string flipped = good;
  // Picks a letter that differs from the present one, so the damage is real. Character 5 lies in
  // the first cipher block; CBC carries the damage no further than the second, so the padding at
  // the end survives and the JSON has to fail.
  flipped[5] = flipped[5] == 'A' ? 'B' : 'A';
  struct Case {
    const char* what;
    std::string file;
  };
  // Cutting 4 characters leaves well-formed Base64 but no whole number of 16-byte blocks.
  // 4294967296 is 2^32, which would become 0 if cut to 32 bits, so it must be refused and not
  // narrowed.
  const Case cases[] = {
      {"empty", ""},
      {"not base64", "this is not base64!"},
      {"base64 of too few bytes", Base64Encode("short")},
      {"cut short", good.substr(0, good.size() - 4)},
      {"space inside", good.substr(0, 8) + " " + good.substr(8)},
      {"two line breaks", good + "\n\n"},
      {"written with another key", EncodeCoinFile(1234, otherKey)},
      {"first block damaged", flipped},
      {"not json inside", EncryptRecord("coins=1234", secrets)},
      {"json array inside", EncryptRecord("[1234]", secrets)},
      {"coins as text", EncryptRecord(R"({"coins":"1234","hash":""})", secrets)},
      {"coins beyond 32 bits", EncryptRecord(R"({"coins":4294967296,"hash":""})", secrets)},
  };
  for (const auto& c : cases) {
    const DecodedCoins decoded = DecodeCoinFile(c.file, secrets);
    EXPECT_EQ(decoded.status, CoinFileStatus::Unreadable) << c.what;
    EXPECT_EQ(decoded.coins, 0) << c.what;
  }
}

TEST(CoinFile, OneTrailingLineBreakFromAnEditorIsTolerated) {
  const auto secrets = FixtureSecrets();
  const std::string good = EncodeCoinFile(42, secrets);
  EXPECT_EQ(DecodeCoinFile(good + "\n", secrets).coins, 42);
  EXPECT_EQ(DecodeCoinFile(good + "\r\n", secrets).coins, 42);
}

TEST(CoinFile, KeyTextIsPaddedWithSpaces) {
  CoinSecrets shortKey = FixtureSecrets();
  CoinSecrets spacedKey = shortKey;
  // 19 and 22 characters both fill up to the same 32-byte key.
  spacedKey.keyText += "   ";
  EXPECT_EQ(EncodeCoinFile(9, shortKey), EncodeCoinFile(9, spacedKey));
}

TEST(CoinFile, InvalidSecretsEncodeNothingAndReadNothing) {
  CoinSecrets longKey = FixtureSecrets();
  // One byte over the 32-byte limit; a key that long is refused, not shortened.
  longKey.keyText = std::string(33, 'k');
  CoinSecrets shortIv = FixtureSecrets();
  shortIv.ivText = "iv";
  for (const auto& secrets : {longKey, shortIv}) {
    EXPECT_FALSE(secrets.IsValid());
    EXPECT_EQ(EncodeCoinFile(5, secrets), "");
    // The file itself is good, so the refusal comes from the secrets used for reading.
    EXPECT_EQ(DecodeCoinFile(EncodeCoinFile(5, FixtureSecrets()), secrets).status,
              CoinFileStatus::Unreadable);
  }
  // With invalid build secrets the game could neither write nor read a balance.
  EXPECT_TRUE(CoinSecrets::FromBuildSettings().IsValid());
}

}  // namespace
}  // namespace vajeh
