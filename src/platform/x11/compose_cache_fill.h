#pragma once
// The work of the game's compose cache helper (vajeh-compose-cache): the
// player's compose table compiled into a folder of the cache, then moved
// into the cache whole.
#include <filesystem>

namespace vajeh::x11 {

// Compiles the table of the player's locale into `filling` (with the game's
// own compiler where it can be sure of writing what Xlib would, else
// through Xlib's own input method, which reads it and writes it there) and
// moves it into `folder` whole: the game's Xlib must never map in half a
// file. False when no table was written.
bool FillComposeCache(const std::filesystem::path& filling, const std::filesystem::path& folder);

}  // namespace vajeh::x11
