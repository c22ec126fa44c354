#include "app/window_main.h"

#include <future>
#include <iostream>
#include <memory>
#include <system_error>

#include "app/game_files.h"
#include "app/game_session.h"
#include "app/log_file.h"

#include "platform/headless/headless_frontend.h"
#include "platform/label_fonts.h"
#include "render/draw_list.h"
#include "render/painted_art.h"

#if VAJEH_HAVE_SDL
#include "platform/sdl/window_app.h"
#endif

namespace vajeh {
namespace {

// The game's own fonts and emoji pictures, wherever the program is installed.
std::unique_ptr<render::LabelPainter> MakeGameLabelPainter(engine::Log& log) {
  const GameFiles files = ThisGameFiles();
  return MakeLabelPainter(text::FontPaths::InFolder(files.fonts), files.content / "emoji", log);
}

}  // namespace

int RunWindowed(const AppOptions& options) {
#if VAJEH_HAVE_SDL
  if (!sdl::DisplayAvailable()) {
    std::cerr
        << "vajeh: no display here (DISPLAY and WAYLAND_DISPLAY are unset); for a picture instead: "
           "vajeh --screenshot out.png --scene 1\n";
    return 1;
  }
  int exitCode = 0;
  std::string failure;
  auto game = OpenGame(options, exitCode, &failure);
  if (!game) {
    if (!failure.empty()) sdl::ShowStartFailure(failure);
    return exitCode;
  }
  // The player's console hears of trouble only; the whole story goes to a
  // file beside the saves.
  game->log().SetEcho(true, options.verbose ? engine::LogLevel::Info : engine::LogLevel::Warning);
  KeepLogInFile(game->log(), game->options().dataDir / kLogFileName);
  auto labels = MakeGameLabelPainter(game->log());
  sdl::SdlFrontendOptions window;
  window.width = options.width;
  window.height = options.height;
  window.fitDisplay = !options.sizeGiven;
  window.contentRoot = game->options().contentDir;
  window.labels = labels.get();
  // Opening the window is mostly waiting on the display and SDL's own set-up;
  // meanwhile another thread paints the art and labels the first frame will
  // show (it only reads the world, which nothing else touches until then).
  std::future<render::PaintedArt> firstFrame;
  try {
    firstFrame = std::async(std::launch::async, [&game, &labels, &options] {
      const engine::World& world = game->world();
      auto view = render::CanvasView::Fit(world.canvasSize(), options.width, options.height);
      return render::PaintArtOf(render::CollectDrawList(world, view), view, labels.get());
    });
  } catch (const std::system_error&) {
    // No thread to be had: the first frame paints its own.
  }
  sdl::SdlFrontend frontend(game->log(), window);
  if (firstFrame.valid()) {
    try {
      frontend.Offer(firstFrame.get());
    } catch (const std::exception&) {
      // Painted ahead or not, the first frame is drawn all the same.
    }
  }
  if (!frontend.ok()) return 1;
  FrontendLinks links(frontend);
  game->UseLinkOpener(links);
  FrontendAudio audio(frontend);
  game->world().audio().SetOutput(&audio);
  FrameLoopOptions loop;
  loop.exitAfterFirstFrame = options.exitAfterFirstFrame;
  RunFrameLoop(game->world(), frontend, loop);
  game->world().audio().SetOutput(nullptr);
  return 0;
#else
  (void)options;
  std::cerr << "vajeh: built without the SDL front end; use --headless\n";
  return 1;
#endif
}

int RunScreenshot(const AppOptions& options) {
  int exitCode = 0;
  auto game = OpenGame(options, exitCode);
  if (!game) return exitCode;
  for (int i = 0; i < 3; ++i) game->Step();  // starts and the first layout
  if (!options.script.empty()) {
    if (int result = PlayScript(*game, options.script); result != 0) return result;
  }
  auto labels = MakeGameLabelPainter(game->log());
  ScreenshotOptions shot;
  shot.path = options.screenshot;
  shot.width = options.width;
  shot.height = options.height;
  shot.renderer = {game->options().contentDir, labels.get()};
  int result = WriteScreenshot(game->world(), shot);
  if (result != 0) std::cerr << "vajeh: " << game->log().Lines().back().text << "\n";
  return result;
}

}  // namespace vajeh
