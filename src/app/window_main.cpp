#include "app/window_main.h"

#include <iostream>
#include <memory>

#include "app/game_files.h"
#include "app/game_session.h"

#if VAJEH_HAVE_SDL
#include "platform/label_fonts.h"
#include "platform/sdl/link_opener.h"
#include "platform/sdl/screenshot.h"
#include "platform/sdl/window_app.h"
#endif

namespace vajeh {

int RunWindowed(const AppOptions& options) {
#if VAJEH_HAVE_SDL
  if (!sdl::DisplayAvailable()) {
    std::cerr
        << "vajeh: no display here (DISPLAY and WAYLAND_DISPLAY are unset); for a picture instead: "
           "vajeh --screenshot out.png --scene 1\n";
    return 1;
  }
  int exitCode = 0;
  auto game = OpenGame(options, exitCode);
  if (!game) return exitCode;
  game->log().SetEcho(true);
  sdl::SdlLinkOpener links(game->log());
  game->UseLinkOpener(links);
  auto labels = sdl::MakeLabelPainter(sdl::FontPaths::InFolder(ThisGameFiles().fonts), game->log());
  sdl::WindowOptions window;
  window.width = options.width;
  window.height = options.height;
  window.contentRoot = game->options().contentDir;
  window.labels = labels.get();
  window.exitAfterFirstFrame = options.exitAfterFirstFrame;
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
    if (int result = PlayScript(*game, options.script); result != 0) return result;
  }
  auto labels = sdl::MakeLabelPainter(sdl::FontPaths::InFolder(ThisGameFiles().fonts), game->log());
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
