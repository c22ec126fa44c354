#include "app/window_main.h"

#include <cstdlib>
#include <future>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "app/end_program.h"
#include "app/game_files.h"
#include "app/game_session.h"
#include "app/log_file.h"

#include "app/label_fonts.h"
#include "platform/headless/headless_frontend.h"
#include "render/draw_list.h"
#include "render/painted_art.h"

#if VAJEH_HAVE_SDL
#include "app/frame_loop.h"
#include "platform/sdl/compose_cache.h"
#include "platform/sdl/display.h"
#include "platform/sdl/sdl_frontend.h"
#include "platform/sdl/start_failure_dialog.h"
#endif

namespace vajeh {
namespace {

// The game's own fonts and emoji pictures, wherever the program is installed.
std::unique_ptr<render::LabelPainter> MakeGameLabelPainter(engine::Log& log) {
  const GameFiles files = ThisGameFiles();
  return MakeLabelPainter(text::FontPaths::InFolder(files.fonts), files.content / "emoji", log);
}

}  // namespace

#if VAJEH_HAVE_SDL
namespace {

// The game opened, and the art and labels of its first frame painted, on a
// thread of its own while the window opens.
struct OpenedGame {
  std::unique_ptr<SteppedGame> game;  // null when it could not open
  int exitCode = 0;
  std::string failure;
  std::unique_ptr<render::LabelPainter> labels;
  std::optional<render::PaintedArt> firstFrame;
};

// The first scene's Starts, and the layouts they set off, run before it is
// first drawn, so its first frame shows it complete.
void SettleFirstScene(engine::World& world) {
  constexpr int kMostSteps = 4;
  for (int i = 0; i < kMostSteps && world.HasWorkForAnyFrame(); ++i) world.Step(0);
}

// `work` on a thread of its own; where no thread is to be had, it runs on
// the calling one when its result is asked for.
template <class Work>
auto OnAThread(Work work) -> std::future<decltype(work())> {
  try {
    return std::async(std::launch::async, std::move(work));
  } catch (const std::system_error&) {
    return std::async(std::launch::deferred, std::move(work));
  }
}

// The art, pictures and labels of the first frame, on threads of their own,
// as none waits for another.
render::PaintedArt PaintAhead(const render::DrawList& list, const render::CanvasView& view,
                              const std::filesystem::path& contentRoot,
                              render::LabelPainter* labels) {
  auto labelsPainting = OnAThread([&] {
    return labels ? render::PaintLabelsOf(list, view, *labels)
                  : std::vector<render::PaintedArt::Label>{};
  });
  // A level select page's twelve pictures take longest: three threads
  // share them.
  constexpr int kPictureThreads = 3;
  std::vector<std::future<std::unordered_map<std::string, render::PixelImage>>> pictures;
  for (int share = 0; share < kPictureThreads; ++share)
    pictures.push_back(OnAThread(
        [&, share] { return render::PaintPicturesOf(list, contentRoot, share, kPictureThreads); }));
  render::PaintedArt painted;
  painted.art = render::PaintBuiltinArtOf(list, view);
  for (auto& read : pictures) painted.art.merge(read.get());
  painted.labels = labelsPainting.get();
  return painted;
}

OpenedGame OpenAndPaint(const AppOptions& options) {
  // The fonts and emoji pictures are read beside the game's own files, and
  // what that has to say goes into the game's log once it is open.
  engine::Log labelsLog;
  auto labelsOpening = OnAThread([&labelsLog] { return MakeGameLabelPainter(labelsLog); });
  OpenedGame opened;
  opened.game = OpenGame(options, opened.exitCode, &opened.failure);
  opened.labels = labelsOpening.get();
  if (!opened.game) return opened;
  SteppedGame& game = *opened.game;
  // The player's console hears only of what the player must act on; the
  // whole story goes to a file beside the saves.
  game.log().SetEcho(true, engine::LogLevel::Info, !options.verbose);
  KeepLogInFile(game.log(), game.options().dataDir / kLogFileName);
  game.log().KeepAtMost(kKeptLogLines);
  for (const engine::LogLine& line : labelsLog.Lines()) game.log().Write(line);
  SettleFirstScene(game.world());
  try {
    const engine::World& world = game.world();
    auto view = render::CanvasView::Fit(world.canvasSize(), options.width, options.height);
    render::DrawList list = render::CollectDrawList(world, view);
    opened.firstFrame = PaintAhead(list, view, game.options().contentDir, opened.labels.get());
  } catch (const std::exception&) {
    // Painted ahead or not, the first frame is drawn all the same.
  }
  return opened;
}

// What the window said before the game and its log were there goes into the
// game's log, and everything it says later too.
void JoinLogs(engine::Log& window, engine::Log& game) {
  for (const engine::LogLine& line : window.Lines()) game.Write(line);
  window.AddSink([&game](const engine::LogLine& line) { game.Write(line); });
}

}  // namespace
#endif

int RunWindowed(const AppOptions& options) {
#if VAJEH_HAVE_SDL
  if (!sdl::DisplayAvailable()) {
    std::cerr
        << "vajeh: no display here (DISPLAY and WAYLAND_DISPLAY are unset); for a picture instead: "
           "vajeh --screenshot out.png --scene 1\n";
    return 1;
  }
  // Opening the window is mostly waiting on the display and SDL's own
  // set-up, and opening the game is reading its files and painting: each
  // goes on its own thread, and they meet before the first frame. Nothing of
  // the game is touched here until then.
  // Before the thread: the setting lives in the environment.
  std::optional<sdl::ComposeCacheSetting> composeCache;
  if (sdl::OpensOnX11())
    if (auto folder = sdl::ComposeCacheFolder()) composeCache.emplace(*folder);
  std::future<OpenedGame> opening;
  try {
    opening = std::async(std::launch::async, [&options] { return OpenAndPaint(options); });
  } catch (const std::system_error&) {
    // No thread to be had: the game opens after the window.
  }
  // Declared in this order so the window goes before the game whose log it
  // writes to.
  engine::Log windowLog;
  OpenedGame opened;
  sdl::SdlFrontendOptions window;
  window.width = options.width;
  window.height = options.height;
  window.fitDisplay = !options.sizeGiven;
  window.contentRoot = ContentDirFrom(options);
  auto frontend = std::make_unique<sdl::SdlFrontend>(windowLog, window);
  opened = opening.valid() ? opening.get() : OpenAndPaint(options);
  // Xlib has its compose table; a browser the game opens later keeps its
  // own cache.
  composeCache.reset();
  if (!opened.game) {
    for (const engine::LogLine& line : windowLog.Lines())
      if (line.forPlayer || options.verbose)
        std::cerr << "[" << engine::LogLevelName(line.level) << "] " << line.text << "\n";
    frontend.reset();
    if (!opened.failure.empty()) sdl::ShowStartFailure(opened.failure, opened.labels.get());
    return opened.exitCode;
  }
  SteppedGame& game = *opened.game;
  JoinLogs(windowLog, game.log());
  if (!frontend->ok()) return 1;
  frontend->UseLabels(opened.labels.get());
  if (opened.firstFrame) frontend->Offer(std::move(*opened.firstFrame));
  FrontendLinks links(*frontend);
  game.UseLinkOpener(links);
  FrontendAudio audio(*frontend);
  game.world().audio().SetOutput(&audio);
  game.audioOutput().HandOverVoiceTo(audio);
  FrameLoopOptions loop;
  loop.exitAfterFirstFrame = options.exitAfterFirstFrame;
  RunFrameLoop(game.world(), *frontend, loop);
  game.world().audio().SetOutput(nullptr);
  // The game closes, saving what it still holds; the window is left to the
  // end of the process, which takes it off the screen at once.
  opened.game.reset();
  EndProgram(0);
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
