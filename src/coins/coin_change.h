#pragma once
// The note that makes one player action a single step across the two save
// files. A win, a hint purchase or a reward changes the preferences (the
// unlock, the hint record, the reward count) and the balance in coins.dat.
// The wallet writes "<balance before>,<balance after>" under
// "PendingCoinChange" into the preferences and saves them together with the
// action's own values, then replaces coins.dat, then saves the preferences
// again without the note (a note left behind would be taken up again by a
// start that finds the coin file deleted). A game killed in
// between finds the note at its next start: a coin file that still reads the
// balance before gets the balance after; one that already reads the balance
// after needs nothing. Either way the note is dropped, so settling it twice
// changes nothing.

#include <optional>
#include <string>
#include <string_view>

namespace vajeh {

struct CoinChange {
  int before = 0;
  int after = 0;
};

std::string FormatCoinChange(const CoinChange& change);
// Nothing unless the text is exactly two decimal integers joined by ",".
std::optional<CoinChange> ParseCoinChange(std::string_view text);

enum class CoinChangeState {
  NotApplied,  // the coin file reads the balance before: apply the change
  Applied,     // it reads the balance after
  Unrelated    // it reads something else (replaced or reset since)
};
CoinChangeState SettleCoinChange(const CoinChange& change, int balanceRead);

}  // namespace vajeh
