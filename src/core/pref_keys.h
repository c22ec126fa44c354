#pragma once
// Every key the game uses in the preference store. Per-level keys append the
// level scene's name exactly as the scene is named.

#include <string>
#include <string_view>

namespace vajeh {

// Letter pool of a level (text, one letter per button, no separator).
std::string LettersKey(std::string_view sceneName);
// Written on a level's first win (integer).
std::string UnlockedLevelKey(std::string_view sceneName);
inline constexpr std::string_view kHighestUnlockedLevel = "HighestUnlockedLevel";

// Hint record: prefix + scene name + suffix, e.g. "Hint_Level_12_RemovedIndexes".
inline constexpr std::string_view kHintLevelPrefix = "Hint_Level_";
inline constexpr std::string_view kHintRemovedTotal = "_RemovedTotal";
inline constexpr std::string_view kHintRevealedTotal = "_RevealedTotal";
inline constexpr std::string_view kHintRemovalSeed = "_RemovalSeed";
inline constexpr std::string_view kHintRemovedIndexes = "_RemovedIndexes";
inline constexpr std::string_view kHintRevealedIndexes = "_RevealedIndexes";
inline constexpr std::string_view kHintAll = "_All";
inline constexpr std::string_view kHintLetterSelectOpen = "_LetterSelectOpen";
std::string HintKey(std::string_view prefix, std::string_view sceneName, std::string_view suffix);

// Free-coin allowance: rewards in the open window (integer) and its end (text).
inline constexpr std::string_view kRewardCount = "RewardCount";
inline constexpr std::string_view kResetTime = "ResetTime";

inline constexpr std::string_view kSoundState = "SoundState";
// 1: numbers are drawn in Latin digits; absent or anything else: Persian.
inline constexpr std::string_view kLatinDigits = "LatinDigits";
inline constexpr std::string_view kStarPanelShown = "StarPanelShown";
inline constexpr std::string_view kChannelPanelShown = "ChannelPanelShown";

// A change of balance saved with the action it belongs to, until coins.dat
// holds it too (text; see coins/coin_change.h).
inline constexpr std::string_view kPendingCoinChange = "PendingCoinChange";

// Accessibility settings (integers; see core/access_settings.h).
inline constexpr std::string_view kReadClueAloud = "ReadClueAloud";
inline constexpr std::string_view kTextSize = "TextSize";
inline constexpr std::string_view kHighContrast = "HighContrast";
inline constexpr std::string_view kColourScheme = "ColourScheme";
inline constexpr std::string_view kReduceMotion = "ReduceMotion";

}  // namespace vajeh
