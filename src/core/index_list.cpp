/*
 * Converts between a list of integers and comma-joined text, with ParseInt32 judging each part on
 * the way back.
 */
#include "core/index_list.h"

#include "core/decimal.h"

namespace vajeh {

std::string IntListToString(const std::vector<int>& list) {
  std::string text;
  for (size_t i = 0; i < list.size(); ++i) {
    if (i > 0) text += ',';
    text += std::to_string(list[i]);
  }
  return text;
}

std::vector<int> StringToIntList(std::string_view data, std::vector<std::string>* skippedParts) {
  std::vector<int> list;
  // Without this return the loop would find one empty part and report it as skipped.
  if (data.empty()) return list;
  size_t start = 0;
  while (true) {
    size_t comma = data.find(',', start);
    std::string_view part = data.substr(
        start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    if (auto value = ParseInt32(part)) {
      list.push_back(*value);
    } else if (skippedParts != nullptr) {
      skippedParts->emplace_back(part);
    }
    // The last part has no comma after it; "3," therefore still yields a final empty part, which
    // is skipped.
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return list;
}

}  // namespace vajeh
