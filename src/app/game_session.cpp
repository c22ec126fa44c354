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
  const char* xdg = std::getenv("XDG_DATA_HOME");
#if VAJEH_HAVE_SDL
  // SDL takes an XDG_DATA_HOME set to nothing as the root folder (/vajeh);
  // an empty value means unset.
  if (!xdg || *xdg)
    if (auto pref = sdl::PrefPath()) return *pref;
#endif
  if (xdg && *xdg) return std::filesystem::path(xdg) / "vajeh";
  if (const char* home = std::getenv("HOME"))
    return std::filesystem::path(home) / ".local/share/vajeh";
  return ".vajeh";
}

std::filesystem::path ContentDirFrom(const AppOptions& options) {
  return options.contentDir.empty() ? ThisGameFiles().content
                                    : std::filesystem::path(options.contentDir);
}

GameOptions GameOptionsFrom(const AppOptions& options) {
  GameOptions game;
  game.dataDir =
      options.dataDir.empty() ? DefaultDataDir() : std::filesystem::path(options.dataDir);
  game.contentDir = ContentDirFrom(options);
  game.seed = options.seed;
  game.fixedClock = options.clock;
  game.offline = options.offline;
  // Left unset when empty, because no value is what selects the system's voice data.
  if (!options.voiceData.empty()) game.voiceDataDir = options.voiceData;
  return game;
}

std::unique_ptr<SteppedGame> OpenGame(const AppOptions& options, int& exitCode,
                                      std::string* failure) {
  std::unique_ptr<SteppedGame> game;
  try {
    game = std::make_unique<SteppedGame>(GameOptionsFrom(options));
  } catch (const PackError& e) {
    std::cerr << e.what() << "\n";
    if (failure) *failure = e.what();
    exitCode = 1;
    return nullptr;
  } catch (const engine::DataFolderError& e) {
    std::cerr << "vajeh: " << e.what() << "\n";
    if (failure) {
      // The dialog says the usual case in the player's own words first.
      const bool inUse = dynamic_cast<const engine::DataFolderInUse*>(&e) != nullptr;
      *failure = (inUse ? std::string(kAlreadyOpenLine) + "\n" : std::string()) + e.what();
    }
    exitCode = 1;
    return nullptr;
  } catch (const std::filesystem::filesystem_error& e) {
    // The data folder is checked for the paths it cannot serve; whatever
    // else the system refuses on the way in still ends in one line, not an
    // abort.
    const std::string line =
        "cannot open the game's files: " + e.path1().string() + ": " + e.code().message();
    std::cerr << "vajeh: " << line << "\n";
    if (failure) *failure = line;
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

int PlayScript(SteppedGame& game, const std::string& script) {
  ScriptRunner runner(game, std::cout, std::cerr);
  if (script == "-") return runner.Run(std::cin, "<stdin>");
  // A folder opens as a stream that reads nothing, which would pass as an
  // empty script.
  std::error_code ec;
  if (std::filesystem::is_directory(script, ec)) {
    std::cerr << "vajeh: script " << script << " is a folder, not a file\n";
    return 2;
  }
  std::ifstream file(script);
  if (!file) {
    std::cerr << "vajeh: cannot read script " << script << "\n";
    return 2;
  }
  const int result = runner.Run(file, script);
  if (file.bad()) {
    std::cerr << "vajeh: cannot read script " << script << " to its end\n";
    return 2;
  }
  return result;
}

}  // namespace vajeh
