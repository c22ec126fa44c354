// vajeh-compose-cache FILLING FOLDER: fills the game's compose cache on a
// day's first start while the game opens beside it. A program of its own
// rather than a copy of the game, as splitting off a copy of the game takes
// the game longer than starting this small one; it links Xlib alone.
#include <unistd.h>

#include "platform/x11/compose_cache_fill.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const bool filled = vajeh::x11::FillComposeCache(argv[1], argv[2]);
  // The game waits for this end of its pipe: it is let go here, not after
  // the program's memory has been given back.
  close(STDOUT_FILENO);
  _exit(filled ? 0 : 1);
}
