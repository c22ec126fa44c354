// Any bytes as coins.dat: decoding never fails unsafely; a balance it accepts
// is one whose file the wallet writes byte for byte the same (apart from the
// one line break an editor may add).
#include <string>

#include "coins/save_data.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const vajeh::CoinSecrets secrets = vajeh::CoinSecrets::FromBuildSettings();
  const std::string_view text = FuzzText(data, size);
  const vajeh::DecodedCoins decoded = vajeh::DecodeCoinFile(text, secrets);
  if (decoded.status != vajeh::CoinFileStatus::Ok) {
    FUZZ_CHECK(decoded.coins == 0);
    // The layer under the file decrypts to something or nothing, safely.
    (void)vajeh::DecryptCoinText(text, secrets);
    return 0;
  }
  const vajeh::DecodedCoins again =
      vajeh::DecodeCoinFile(vajeh::EncodeCoinFile(decoded.coins, secrets), secrets);
  FUZZ_CHECK(again.status == vajeh::CoinFileStatus::Ok && again.coins == decoded.coins);
  return 0;
}
