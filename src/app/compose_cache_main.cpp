// vajeh-compose-cache FILLING FOLDER: fills the game's compose cache on a
// day's first start while the game opens beside it. A program of its own
// rather than a copy of the game, as splitting off a copy of the game takes
// the game longer than starting this small one; it links Xlib alone.
#include "platform/x11/compose_cache_fill.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  return vajeh::x11::FillComposeCache(argv[1], argv[2]) ? 0 : 1;
}
