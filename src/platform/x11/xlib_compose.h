#pragma once
// What Xlib itself says about the compose table, for the game's own compiler
// of it (compose_table.h): the names of keys, their characters, and which
// file it reads.
#include <optional>
#include <string>

#include "platform/x11/compose_table.h"

namespace vajeh::x11 {

// Xlib's names of keys and characters, and the table of the current locale
// for an include's "%L".
ComposeKeys XlibComposeKeys();

// The compose file Xlib reads, chosen as Xlib chooses it: the one
// XCOMPOSEFILE names, else ~/.XCompose, else the locale's own (`keys`).
std::optional<std::string> XlibComposeFile(const ComposeKeys& keys);

}  // namespace vajeh::x11
