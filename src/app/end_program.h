#pragma once
// How the program ends once the game is saved and closed.

namespace vajeh {

// Flushes what was printed and ends the process with `code` at once. What
// exit() would still do is the libraries' own tidying, which first waits
// for any library still being read in (the sound's, just after the first
// frame) and takes the window down piece by piece: a player who closes the
// window should not wait for either, and the system frees it all with the
// process.
[[noreturn]] void EndProgram(int code);

}  // namespace vajeh
