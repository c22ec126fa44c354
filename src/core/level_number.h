#pragma once
// A level scene is named by its number in decimal ("1", "2", ...).

#include <optional>
#include <string_view>

namespace vajeh {

// The scene name read as a 32-bit signed decimal integer, the whole text
// (surrounding white space and a sign allowed, see ParseInt32). Names such as
// "Menu", "Levels", "", "7a" or "99999999999" give nullopt.
std::optional<int> ParseLevelNumber(std::string_view sceneName);

}  // namespace vajeh
