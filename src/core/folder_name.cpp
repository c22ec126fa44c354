/*
 * Matches a folder name against a level number written padded and plain, trying the padded forms
 * first.
 */
#include "core/folder_name.h"

#include <cstdint>

namespace vajeh {

std::string PadD2(int number) {
  // Widened so that the magnitude of INT_MIN is representable.
  int64_t value = number;
  std::string digits = std::to_string(value < 0 ? -value : value);
  if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
  return value < 0 ? "-" + digits : digits;
}

int FolderFormForLevel(std::string_view folder, int level) {
  const std::string padded = PadD2(level);
  const std::string plain = std::to_string(level);
  // Levels of two or more digits have the same padded and plain text, so "12-forest" gives 1 for
  // level 12, and 3 or 4 arise only from -9 to 9.
  if (folder.starts_with(padded + "-")) return 1;
  if (folder == padded) return 2;
  if (folder.starts_with(plain + "-")) return 3;
  if (folder == plain) return 4;
  return 0;
}

bool FolderBelongsToLevel(std::string_view folder, int level) {
  return FolderFormForLevel(folder, level) != 0;
}

}  // namespace vajeh
