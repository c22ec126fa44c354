#pragma once
// Level picture folders are named after their level number, e.g. "07-forest",
// "07", "7-forest" or "7".

#include <string>
#include <string_view>

namespace vajeh {

// The number with at least two digits, zero-padded ("07", "12", "123"); a
// negative number keeps its sign in front ("-07").
std::string PadD2(int number);

// Which of the four name forms the folder has for level, tried in this order:
// 1 begins with PadD2(level) + "-", 2 equals PadD2(level), 3 begins with the
// plain decimal + "-", 4 equals the plain decimal. Exact, case-sensitive.
// Returns 0 when none holds.
int FolderFormForLevel(std::string_view folder, int level);

bool FolderBelongsToLevel(std::string_view folder, int level);

}  // namespace vajeh
