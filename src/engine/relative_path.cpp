/*
 * Turns a name into a path by its text alone, refusing "a/../b" but accepting "a..b".
 */
#include "engine/relative_path.h"

namespace engine {

std::optional<std::filesystem::path> ConfinedRelativePath(std::string_view name) {
  std::filesystem::path path{std::string(name)};
  if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) return std::nullopt;
  for (const auto& part : path) {
    if (part == "..") return std::nullopt;
  }
  return path;
}

}  // namespace engine
