/*
 * Turns a change of balance into the text of a pending note and back, and decides from a balance
 * read from disk whether that change is still due. CoinManager makes its seal over
 * FormatCoinChange's text, so altering that format makes sealed notes already on disk fail their
 * check.
 */
#include "coins/coin_change.h"

#include <charconv>

namespace vajeh {
namespace {

// The end check refuses trailing characters: "12x" parses as 12 but stops before the x. A number
// too large for int fails through ec.
bool ParseWhole(std::string_view text, int& value) {
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::string FormatCoinChange(const CoinChange& change) {
  return std::to_string(change.before) + "," + std::to_string(change.after);
}

std::string FormatCoinNote(const CoinChange& change, std::string_view seal) {
  return FormatCoinChange(change) + "," + std::string(seal);
}

std::optional<CoinNote> ParseCoinNote(std::string_view text) {
  const size_t comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const size_t second = text.find(',', comma + 1);
  CoinNote note;
  if (!ParseWhole(text.substr(0, comma), note.change.before) ||
      !ParseWhole(text.substr(comma + 1, second == std::string_view::npos ? std::string_view::npos
                                                                          : second - comma - 1),
                  note.change.after))
    return std::nullopt;
  // "490,500" passes with an empty seal, but "490,500," is refused.
  if (second != std::string_view::npos) {
    note.seal = std::string(text.substr(second + 1));
    if (note.seal.empty()) return std::nullopt;
  }
  return note;
}

bool IsChangeTheGameMakes(const CoinChange& change) {
  // Widened first, because the difference of two ints can overflow int.
  const long long moved = static_cast<long long>(change.after) - change.before;
  if (moved == kCoinsOfAWin || moved == kCoinsOfAReward) return true;
  // 500 to 450 passes as a cost; 30 to -20 does not.
  return moved <= 0 && change.after >= 0;
}

CoinChangeState SettleCoinChange(const CoinChange& change, int balanceRead) {
  // Checked first: a change that moved nothing (a free hint) is done.
  if (balanceRead == change.after) return CoinChangeState::Applied;
  if (balanceRead == change.before) return CoinChangeState::NotApplied;
  return CoinChangeState::Unrelated;
}

}  // namespace vajeh
