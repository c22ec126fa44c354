#pragma once
// The scripted player's lines that win a level as a player does: the
// answer's letters tapped in order, then the win checked on the screen.

#include <string>

#include "core/level_pack.h"

namespace vajeh {

// tap-letter lines for the answer's letters (spaces skipped: the rows fill
// word after word), then expectations that the win panel is up and that
// this first win unlocked the next level.
std::string WinningScript(const LevelData& level);

}  // namespace vajeh
