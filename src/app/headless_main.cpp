#include "app/headless_main.h"

#include "app/game_session.h"

namespace vajeh {

int RunHeadless(const AppOptions& options) {
  int exitCode = 0;
  auto game = OpenGame(options, exitCode);
  if (!game) return exitCode;
  for (int i = 0; i < 3; ++i) game->Step();  // starts and the first layout
  if (options.script.empty()) return 0;
  return PlayScript(*game, options.script);
}

}  // namespace vajeh
