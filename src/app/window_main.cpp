#include "app/window_main.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/script_runner.h"
#include "platform/headless/headless_game.h"
#include "vajeh_build_settings.h"

#if VAJEH_HAVE_SDL
#include <SDL.h>

#include "platform/sdl/label_fonts.h"
#include "platform/sdl/screenshot.h"
#include "platform/sdl/window_app.h"
#endif

namespace vajeh {
namespace {

#if VAJEH_HAVE_SDL
// The XDG data folder (~/.local/share/vajeh), the same one the headless
// player uses, so both see one set of saves.
std::filesystem::path DefaultDataDir() {
  if (char* pref = SDL_GetPrefPath("", "vajeh")) {
    std::filesystem::path dir(pref);
    SDL_free(pref);
    return dir;
  }
  if (const char* home = std::getenv("HOME")) return std::filesystem::path(home) / ".local/share/vajeh";
  return ".vajeh";
}

GameOptions GameOptionsFrom(const AppOptions& options) {
  GameOptions game;
  game.dataDir = options.dataDir.empty() ? DefaultDataDir() : std::filesystem::path(options.dataDir);
  game.contentDir = options.contentDir.empty() ? std::filesystem::path(build::kSourceDir) / "content"
                                               : std::filesystem::path(options.contentDir);
  game.seed = options.seed;
  return game;
}

// The game with its scene open and started; null (after saying why) when
// the pack is broken or the scene unknown.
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
#endif

}  // namespace

int RunWindowed(const AppOptions& options) {
#if VAJEH_HAVE_SDL
  if (!sdl::DisplayAvailable()) {
    std::cerr << "vajeh: no display here (DISPLAY and WAYLAND_DISPLAY are unset); for a picture instead: "
                 "vajeh --screenshot out.png --scene 1\n";
    return 1;
  }
  int exitCode = 0;
  auto game = OpenGame(options, exitCode);
  if (!game) return exitCode;
  game->log().SetEcho(true);
  auto labels = sdl::MakeLabelPainter(build::kSourceDir, game->log());
  sdl::WindowOptions window;
  window.width = options.width;
  window.height = options.height;
  window.contentRoot = game->options().contentDir;
  window.labels = labels.get();
  return sdl::RunWindow(game->world(), game->log(), window);
#else
  (void)options;
  std::cerr << "vajeh: built without the SDL front end; use --headless\n";
  return 1;
#endif
}

int RunScreenshot(const AppOptions& options) {
#if VAJEH_HAVE_SDL
  int exitCode = 0;
  auto game = OpenGame(options, exitCode);
  if (!game) return exitCode;
  for (int i = 0; i < 3; ++i) game->Step();  // starts and the first layout
  if (!options.script.empty()) {
    ScriptRunner runner(*game, std::cout, std::cerr);
    int result = 0;
    if (options.script == "-") {
      result = runner.Run(std::cin, "<stdin>");
    } else {
      std::ifstream file(options.script);
      if (!file) {
        std::cerr << "vajeh: cannot read script " << options.script << "\n";
        return 2;
      }
      result = runner.Run(file, options.script);
    }
    if (result != 0) return result;
  }
  auto labels = sdl::MakeLabelPainter(build::kSourceDir, game->log());
  sdl::ScreenshotOptions shot;
  shot.path = options.screenshot;
  shot.width = options.width;
  shot.height = options.height;
  shot.renderer = {game->options().contentDir, labels.get()};
  int result = sdl::RenderScreenshot(game->world(), shot);
  if (result != 0) std::cerr << "vajeh: " << game->log().Lines().back().text << "\n";
  return result;
#else
  (void)options;
  std::cerr << "vajeh: built without the SDL front end\n";
  return 1;
#endif
}

}  // namespace vajeh
