#pragma once
// The small JSON records the game reads and writes: the coin record inside the
// coin file and the level-picture folder list.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vajeh {

struct CoinRecord {
  int coins = 0;
  std::string hash;
};

// Exactly {"coins":<decimal>,"hash":"<hash>"}: compact, in this member order.
std::string WriteCoinRecord(int coins, const std::string& hash);

// Any JSON object: other members are ignored, a missing "coins" reads as 0 and
// a missing "hash" as empty text. nullopt when the text is not JSON, not an
// object, "coins" is not an integer in the 32-bit range (500.0 and "500" are
// refused) or "hash" is present but not a string.
std::optional<CoinRecord> ReadCoinRecord(std::string_view json);

// The "folders" member of {"folders":[...]}, in order. nullopt when the text
// is not a JSON object, has no "folders" array, or an entry is not a string.
std::optional<std::vector<std::string>> ReadFolderList(std::string_view json);

}  // namespace vajeh
