/*
 * Runs one headless session from start to exit code. It fills the game's options, builds the game,
 * checks and loads the scene, steps a few frames and then plays the script if there is one. A
 * broken pack gives 1, an unknown scene or unreadable script 2, and otherwise the script's own
 * result stands.
 */
#include "app/headless_main.h"

#include <cstdlib>
#include <fstream>
#include <iostream>

#include "app/script_runner.h"
#include "platform/headless/headless_game.h"
#include "vajeh_build_settings.h"

namespace vajeh {
namespace {

std::filesystem::path DefaultDataDir() {
  if (const char* home = std::getenv("HOME")) return std::filesystem::path(home) / ".local/share/vajeh";
  return ".vajeh";
}

}  // namespace

int RunHeadless(const AppOptions& options) {
  GameOptions game;
  game.dataDir = options.dataDir.empty() ? DefaultDataDir() : std::filesystem::path(options.dataDir);
  game.contentDir = options.contentDir.empty() ? std::filesystem::path(build::kSourceDir) / "content"
                                               : std::filesystem::path(options.contentDir);
  game.seed = options.seed;
  std::unique_ptr<HeadlessGame> host;
  try {
    host = std::make_unique<HeadlessGame>(game);
  } catch (const PackError& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  std::string scene = options.scene.empty() ? "Menu" : options.scene;
  if (!host->world().HasScene(scene)) {
    std::cerr << "vajeh: no scene " << scene << "\n";
    return 2;
  }
  host->world().LoadSceneNow(scene);
  // Comes before the script check, so a run without a script still starts the scene.
  for (int i = 0; i < 3; ++i) host->Step();  // starts and the first layout
  if (options.script.empty()) return 0;

  ScriptRunner runner(*host, std::cout, std::cerr);
  // The second argument is the name the runner is given for its input, since standard input has no
  // path.
  if (options.script == "-") return runner.Run(std::cin, "<stdin>");
  std::ifstream file(options.script);
  if (!file) {
    std::cerr << "vajeh: cannot read script " << options.script << "\n";
    return 2;
  }
  return runner.Run(file, options.script);
}

}  // namespace vajeh
