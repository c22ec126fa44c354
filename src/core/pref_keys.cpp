/*
 * Builds per-level preference keys by joining fixed text to the scene name, which goes in
 * unchanged.
 */
#include "core/pref_keys.h"

namespace vajeh {

std::string LettersKey(std::string_view sceneName) { return "Letters_" + std::string(sceneName); }

std::string UnlockedLevelKey(std::string_view sceneName) {
  return "UnlockedLevel_" + std::string(sceneName);
}

std::string HintKey(std::string_view prefix, std::string_view sceneName, std::string_view suffix) {
  std::string key;
  // Reserves the full length first, so the appends need no further growth.
  key.reserve(prefix.size() + sceneName.size() + suffix.size());
  key.append(prefix).append(sceneName).append(suffix);
  return key;
}

}  // namespace vajeh
