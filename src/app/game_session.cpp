#include "app/game_session.h"

#include <cstdlib>
#include <fstream>
#include <iostream>

#include "app/game_files.h"
#include "app/script_runner.h"

#if VAJEH_HAVE_SDL
#include "platform/sdl/pref_path.h"
#endif

namespace vajeh {

std::filesystem::path DefaultDataDir() {
#if VAJEH_HAVE_SDL
  if (auto pref = sdl::PrefPath()) return *pref;
#endif
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "vajeh";
  if (const char* home = std::getenv("HOME"))
    return std::filesystem::path(home) / ".local/share/vajeh";
  return ".vajeh";
}

GameOptions GameOptionsFrom(const AppOptions& options) {
  GameOptions game;
  game.dataDir =
      options.dataDir.empty() ? DefaultDataDir() : std::filesystem::path(options.dataDir);
  game.contentDir = options.contentDir.empty() ? ThisGameFiles().content
                                               : std::filesystem::path(options.contentDir);
  game.seed = options.seed;
  game.fixedClock = options.clock;
  game.offline = options.offline;
  if (!options.voiceData.empty()) game.voiceDataDir = options.voiceData;
  return game;
}

std::unique_ptr<HeadlessGame> OpenGame(const AppOptions& options, int& exitCode) {
  std::unique_ptr<HeadlessGame> game;
  try {
    game = std::make_unique<HeadlessGame>(GameOptionsFrom(options));
  } catch (const PackError& e) {
    std::cerr << e.what() << "\n";
    exitCode = 1;
    return nullptr;
  }
  std::string scene = options.scene.empty() ? "Menu" : options.scene;
  if (!game->world().HasScene(scene)) {
    std::cerr << "vajeh: no scene " << scene << "\n";
    exitCode = 2;
    return nullptr;
  }
  game->world().LoadSceneNow(scene);
  return game;
}

int PlayScript(HeadlessGame& game, const std::string& script) {
  ScriptRunner runner(game, std::cout, std::cerr);
  if (script == "-") return runner.Run(std::cin, "<stdin>");
  std::ifstream file(script);
  if (!file) {
    std::cerr << "vajeh: cannot read script " << script << "\n";
    return 2;
  }
  return runner.Run(file, script);
}

}  // namespace vajeh
