/*
 * Writes a balance change as text, reads it back strictly, and compares it with a balance to tell
 * whether it still has to be applied.
 */
#include "coins/coin_change.h"

#include <charconv>

namespace vajeh {
namespace {

bool ParseWhole(std::string_view text, int& value) {
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Parsing stops at the first non-digit, so the end check rejects "12x"; a number too large for
  // int fails through ec.
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::string FormatCoinChange(const CoinChange& change) {
  return std::to_string(change.before) + "," + std::to_string(change.after);
}

std::optional<CoinChange> ParseCoinChange(std::string_view text) {
  const size_t comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  CoinChange change;
  // A second comma stays in the right half and fails there: "5,6,7" gives nothing.
  if (!ParseWhole(text.substr(0, comma), change.before) ||
      !ParseWhole(text.substr(comma + 1), change.after))
    return std::nullopt;
  return change;
}

CoinChangeState SettleCoinChange(const CoinChange& change, int balanceRead) {
  // Checked first: a change that moved nothing (a free hint) is done.
  if (balanceRead == change.after) return CoinChangeState::Applied;
  if (balanceRead == change.before) return CoinChangeState::NotApplied;
  return CoinChangeState::Unrelated;
}

}  // namespace vajeh
