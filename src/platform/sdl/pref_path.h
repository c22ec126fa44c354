#pragma once
// Where the desktop keeps a program's saves, as SDL names it for this system.
#include <filesystem>
#include <optional>

namespace vajeh::sdl {

// The folder for Vajeh's saves; none when SDL cannot name or make one.
std::optional<std::filesystem::path> PrefPath();

}  // namespace vajeh::sdl
