/*
 * Turns a level's answer into tap lines and two closing checks; for level 3 the last line expects
 * UnlockedLevel_3 to read 4.
 */
#include "app/winning_script.h"

#include "core/text.h"

namespace vajeh {

std::string WinningScript(const LevelData& level) {
  std::string script = "# level " + std::to_string(level.number) + ": " + level.answer + "\n";
  for (const std::string& letter : SplitLetters(level.answer))
    if (letter != " ") script += "tap-letter " + letter + "\n";
  script += "expect active WinPanel true\n";
  script += "expect pref UnlockedLevel_" + std::to_string(level.number) + " " +
            std::to_string(level.number + 1) + "\n";
  return script;
}

}  // namespace vajeh
