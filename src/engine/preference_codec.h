#pragma once
// The preference file's text form. UTF-8 lines:
//   vajeh-preferences 1
//   i<TAB>key<TAB>-42          one line per entry, keys in byte order;
//   s<TAB>key<TAB>text         "i" integer, "s" text
//   end<TAB>2<TAB>9f0c...      entry count and FNV-1a 64 of every byte above
// Backslash, tab, newline and carriage return inside keys and texts are
// written as \\ \t \n \r, so any bytes round-trip. The trailer makes a cut-off
// or altered file fail to decode instead of loading half of it.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using PreferenceValue = std::variant<int, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue>;

std::string EncodePreferences(const PreferenceMap& entries);
// The entries, or nothing with the fault in `*error` when the text is not a
// whole, intact preference file.
std::optional<PreferenceMap> DecodePreferences(std::string_view text, std::string* error);

}  // namespace engine
