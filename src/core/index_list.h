#pragma once
// Text form of the position lists kept in the hint record: decimal integers
// joined by "," with no spaces and no trailing separator; the empty list is
// the empty text ("3,7,12", "5", "").

#include <string>
#include <string_view>
#include <vector>

namespace vajeh {

std::string IntListToString(const std::vector<int>& list);

// Empty text gives an empty list. Otherwise the text is split at every ",";
// each part is read with ParseInt32 (surrounding white space and a sign
// allowed). Parts that are not a 32-bit integer, empty parts included, are
// left out of the list and, when skippedParts is given, appended to it as
// written so the caller can report the damaged record.
std::vector<int> StringToIntList(std::string_view data,
                                 std::vector<std::string>* skippedParts = nullptr);

}  // namespace vajeh
