#pragma once
// Reading of 32-bit signed decimal integers as the game stores them in scene
// names and index lists.

#include <cstdint>
#include <optional>
#include <string_view>

namespace vajeh {

// The whole text must be one decimal integer: optional surrounding white space
// (tab, line feed, vertical tab, form feed, carriage return, space), an
// optional single "+" or "-", then one or more ASCII digits (leading zeros
// allowed). Anything else, or a value outside the 32-bit range, gives nullopt.
std::optional<int32_t> ParseInt32(std::string_view text);

}  // namespace vajeh
