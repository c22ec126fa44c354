#pragma once
// Names of files handed in by game code are confined to one root folder.

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// `name` as a relative path that stays inside whatever folder it is joined
// to, or nothing when it is absolute, has a root name or contains a ".."
// component. The empty name gives the empty path (the root itself).
std::optional<std::filesystem::path> ConfinedRelativePath(std::string_view name);

}  // namespace engine
