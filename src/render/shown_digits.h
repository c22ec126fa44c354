#pragma once
// Numbers as a Persian reader expects them. The game writes its numbers in
// ASCII digits (stored values, logs and scripts read "510"); only drawing
// turns them into Persian digits.
#include <string>
#include <string_view>

namespace vajeh::render {

// `text` with each of 0-9 replaced by the Persian digit of the same value
// (U+06F0-U+06F9). Both kinds are European numbers to the bidirectional
// algorithm, so a number keeps its place and its reading order in a line.
std::string WithPersianDigits(std::string_view text);

}  // namespace vajeh::render
