#pragma once
// The note that makes one player action a single step across the two save
// files. A win, a hint purchase or a reward changes the preferences (the
// unlock, the hint record, the reward count) and the balance in coins.dat.
// The wallet writes "<balance before>,<balance after>,<seal>" under
// "PendingCoinChange" into the preferences and saves them together with the
// action's own values, then replaces coins.dat, then saves the preferences
// again without the note (a note left behind would be taken up again by a
// start that finds the coin file deleted). A game killed in
// between finds the note at its next start: a coin file that still reads the
// balance before gets the balance after; one that already reads the balance
// after needs nothing. Either way the note is dropped, so settling it twice
// changes nothing.
//
// The preference file is plain text that anyone can edit, so the note must
// not be a way around the coin file's seal: it carries the same salted hash
// the coin file does (save_data.h), over its two balances. A note without a
// seal, as earlier versions of the game wrote it, counts only for a change
// the game makes itself: a win's 10 coins, a reward's 20, or a hint's cost
// that leaves the balance at 0 or more.

#include <optional>
#include <string>
#include <string_view>

namespace vajeh {

struct CoinChange {
  int before = 0;
  int after = 0;
};

struct CoinNote {
  CoinChange change;
  std::string seal;  // empty for a note of an earlier version
};

// "<before>,<after>": the text the seal is made over.
std::string FormatCoinChange(const CoinChange& change);
// "<before>,<after>,<seal>".
std::string FormatCoinNote(const CoinChange& change, std::string_view seal);
// Nothing unless the text is two decimal integers joined by ",", followed
// by "," and a seal that is not empty, or not.
std::optional<CoinNote> ParseCoinNote(std::string_view text);

// A change the game itself makes (+10 for a win, +20 for a reward, a hint's
// cost down to no less than 0): the only ones an unsealed note may carry.
bool IsChangeTheGameMakes(const CoinChange& change);

// What a first win and a reward pay (Level and ShowAd check they agree).
inline constexpr int kCoinsOfAWin = 10;
inline constexpr int kCoinsOfAReward = 20;

enum class CoinChangeState {
  NotApplied,  // the coin file reads the balance before: apply the change
  Applied,     // it reads the balance after
  Unrelated    // it reads something else (replaced or reset since)
};
CoinChangeState SettleCoinChange(const CoinChange& change, int balanceRead);

}  // namespace vajeh
