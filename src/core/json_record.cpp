/*
 * Writes and reads small JSON objects with nlohmann::json; the readers answer unusable input with
 * nullopt. Both go through ParseObject, then check a member's type before get, which would throw
 * on a mismatch.
 */
#include "core/json_record.h"

#include <nlohmann/json.hpp>

#include <cstdint>

namespace vajeh {
namespace {

// Parses without exceptions; a failed parse gives a discarded value.
nlohmann::json ParseObject(std::string_view text) {
  auto value = nlohmann::json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  // Arrays, bare numbers and failed parses all end up discarded here, so callers need a single
  // test.
  if (!value.is_object()) return nlohmann::json(nlohmann::json::value_t::discarded);
  return value;
}

}  // namespace

std::string WriteCoinRecord(int coins, const std::string& hash) {
  // ordered_json keeps insertion order, so the order of these assignments is the order in the
  // text.
  nlohmann::ordered_json record;
  record["coins"] = coins;
  record["hash"] = hash;
  // Indent -1 keeps the text on one line; the replace handler turns invalid UTF-8 in hash into
  // U+FFFD, where the default would throw.
  return record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<CoinRecord> ReadCoinRecord(std::string_view json) {
  const auto value = ParseObject(json);
  if (value.is_discarded()) return std::nullopt;
  CoinRecord record;
  if (auto coins = value.find("coins"); coins != value.end()) {
    // is_number_integer is true for unsigned values too, so this test comes first:
    // 18446744073709551615 read as int64_t would become -1 and pass the range check.
    if (coins->is_number_unsigned()) {
      const auto number = coins->get<uint64_t>();
      if (number > static_cast<uint64_t>(INT32_MAX)) return std::nullopt;
      record.coins = static_cast<int>(number);
    } else if (coins->is_number_integer()) {
      const auto number = coins->get<int64_t>();
      if (number < INT32_MIN || number > INT32_MAX) return std::nullopt;
      record.coins = static_cast<int>(number);
    } else {
      return std::nullopt;
    }
  }
  if (auto hash = value.find("hash"); hash != value.end()) {
    if (!hash->is_string()) return std::nullopt;
    record.hash = hash->get<std::string>();
  }
  return record;
}

std::optional<std::vector<std::string>> ReadFolderList(std::string_view json) {
  const auto value = ParseObject(json);
  if (value.is_discarded()) return std::nullopt;
  const auto folders = value.find("folders");
  if (folders == value.end() || !folders->is_array()) return std::nullopt;
  std::vector<std::string> names;
  for (const auto& entry : *folders) {
    // One entry of another type rejects the whole list, while an empty array gives an empty list.
    if (!entry.is_string()) return std::nullopt;
    names.push_back(entry.get<std::string>());
  }
  return names;
}

}  // namespace vajeh
