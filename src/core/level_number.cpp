/*
 * Reads a scene name through ParseInt32, so "0" and "-3" also give numbers.
 */
#include "core/level_number.h"

#include "core/decimal.h"

namespace vajeh {

std::optional<int> ParseLevelNumber(std::string_view sceneName) { return ParseInt32(sceneName); }

}  // namespace vajeh
