// Process start to the first presented frame, the way a player starts the
// game (sound on, saves from an earlier start, as an ordinary user), beside
// the bare SDL program (bench/bare/bare_sdl.c) opening the same window:
// fresh processes, timed from fork to exit, alternating.
// `vajeh --exit-after-first-frame` leaves right after its first present, so
// its figure includes the whole shutdown. Needs a display (bench/run-all
// starts Xvfb), except BM_LoaderToExit.
//
// Three things a player's desktop has and a test display may lack:
// - Another client. An X server with none left resets itself, and a program
//   started then waits some 12 ms for it: the same wait in both programs of
//   a pair, which hides the difference between them. This program stays
//   connected while it measures, as a desktop's window manager does.
// - An ordinary user. Xlib keeps no compose cache for root, so when run as
//   root the programs run as "nobody", with a home folder of their own.
// - A session bus. SDL's start connects to it; with none named, libdbus forks
//   the program to launch one, and a fork costs more the more the program
//   has in memory (the game's painting threads are at work by then). So when
//   the environment names no bus, this program starts one for the player,
//   as a desktop session does.
#include <X11/Xlib.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "pairs.h"

namespace {

// Whom the measured programs run as, and their folders.
struct Player {
  std::filesystem::path folder;  // everything below goes when the benchmark ends
  std::optional<uid_t> user;     // set when run as root
  gid_t group = 0;
  std::filesystem::path home, cache, data;

  Player() {
    char pattern[] = "/tmp/vajeh-bench-start-XXXXXX";
    if (!mkdtemp(pattern)) std::abort();
    folder = pattern;
    home = folder / "home";
    cache = folder / "cache";
    data = folder / "data";
    for (const auto& f : {home, cache, data}) std::filesystem::create_directory(f);
    if (geteuid() == 0) {
      const passwd* nobody = getpwnam("nobody");
      if (!nobody) std::abort();
      user = nobody->pw_uid;
      group = nobody->pw_gid;
      for (const auto& f : {folder, home, cache, data})
        if (chown(f.c_str(), *user, group) != 0) std::abort();
    }
  }
  ~Player() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
};

// Leaves the process as `player`'s user when there is one; false when it
// could not.
bool BecomePlayer(const Player& player) {
  return !player.user ||
         (setgroups(0, nullptr) == 0 && setgid(player.group) == 0 && setuid(*player.user) == 0);
}

// The player's session bus while it lives, named in this process's
// environment for the programs it starts; none when the environment already
// names one.
class SessionBus {
 public:
  explicit SessionBus(const Player& player) {
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS")) return;
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("no pipe for the session bus");
    const std::string address = "unix:path=" + (player.folder / "bus").string();
    const std::string printTo = "--print-address=" + std::to_string(ends[1]);
    daemon_ = fork();
    if (daemon_ == 0) {
      close(ends[0]);
      if (!BecomePlayer(player)) std::_Exit(126);
      execlp("dbus-daemon", "dbus-daemon", "--session", "--nofork", "--nopidfile", printTo.c_str(),
             ("--address=" + address).c_str(), nullptr);
      std::_Exit(127);
    }
    close(ends[1]);
    // The bus prints its address once it listens.
    std::string printed;
    char c;
    while (read(ends[0], &c, 1) == 1 && c != '\n') printed += c;
    close(ends[0]);
    if (printed.empty()) {
      Stop();
      throw std::runtime_error("dbus-daemon did not start (scripts/setup.sh bench installs it)");
    }
    setenv("DBUS_SESSION_BUS_ADDRESS", printed.c_str(), 1);
    named_ = true;
  }
  ~SessionBus() {
    Stop();
    if (named_) unsetenv("DBUS_SESSION_BUS_ADDRESS");
  }
  SessionBus(const SessionBus&) = delete;
  SessionBus& operator=(const SessionBus&) = delete;

 private:
  void Stop() {
    if (daemon_ <= 0) return;
    kill(daemon_, SIGTERM);
    waitpid(daemon_, nullptr, 0);
    daemon_ = -1;
  }
  pid_t daemon_ = -1;
  bool named_ = false;
};

using Environment = std::vector<std::pair<std::string, std::string>>;

// Milliseconds from fork to exit of `argv`; negative when it failed.
double RunMs(const std::vector<std::string>& argv, const Player* player = nullptr,
             const Environment& environment = {}) {
  std::vector<char*> args;
  for (auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  auto start = std::chrono::steady_clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    if (player) {
      setenv("XDG_CACHE_HOME", player->cache.c_str(), 1);
      if (player->user) setenv("HOME", player->home.c_str(), 1);
      if (!BecomePlayer(*player)) std::_Exit(126);
    }
    for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
    execv(args[0], args.data());
    std::_Exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1;
}

struct DisplayCloser {
  void operator()(Display* display) const { XCloseDisplay(display); }
};

// How a start is set up: the scene, the window's size, and whether the save
// has every level unlocked.
struct Start {
  const char* scene;
  int width = 540, height = 960;
  bool allUnlocked = false;
};

// Where the game has Xlib keep its compiled compose table for `player`.
std::string ComposeCacheOf(const Player& player) {
  return (player.cache / "vajeh" / "compose").string();
}

// What every start stands on: a client connected to the display all along,
// as a desktop's window manager is, and the player's session bus. False,
// with the benchmark skipped, without them.
struct Desktop {
  std::unique_ptr<Display, DisplayCloser> display;
  std::optional<SessionBus> bus;
};

bool OpenDesktop(benchmark::State& state, const Player& player, Desktop& desktop) {
  desktop.display.reset(XOpenDisplay(nullptr));
  if (!desktop.display) {
    state.SkipWithError("no display");
    return false;
  }
  try {
    desktop.bus.emplace(player);
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return false;
  }
  return true;
}

// The game's start against the bare program opening a window of the same
// size, which is given the compose cache the game keeps for itself (the
// game's starts fill it), so that both read the same table.
void BM_StartToFirstFrame(benchmark::State& state, Start start) {
  Player player;
  Desktop desktop;
  if (!OpenDesktop(state, player, desktop)) return;
  const std::string size = std::to_string(start.width) + "x" + std::to_string(start.height);
  std::vector<std::string> game{
      VAJEH_GAME,   "--exit-after-first-frame", "--scene", start.scene, "--size", size,
      "--data-dir", player.data.string()};
  std::vector<std::string> bare{VAJEH_BARE_SDL, "0", std::to_string(start.width),
                                std::to_string(start.height)};
  const Environment sameCache{{"XCOMPOSECACHE", ComposeCacheOf(player)}};
  // The first start makes the save files; a player's later starts find them.
  if (RunMs(game, &player) < 0 || RunMs(bare, &player, sameCache) < 0) {
    state.SkipWithError("a program did not start");
    return;
  }
  if (start.allUnlocked) {
    const auto script = player.folder / "unlock.vjs";
    std::ofstream(script) << "set-pref HighestUnlockedLevel 1000\n";
    if (RunMs({VAJEH_GAME, "--headless", "--data-dir", player.data.string(), "--script",
               script.string()},
              &player) < 0) {
      state.SkipWithError("the levels could not be unlocked");
      return;
    }
  }
  for (auto _ : state) {
    bench::Pairs pairs = bench::Alternate(
        static_cast<int>(state.range(0)), [&] { return RunMs(game, &player); },
        [&] { return RunMs(bare, &player, sameCache); });
    for (double g : pairs.game)
      if (g < 0) state.SkipWithError("the game failed to start");
    pairs.Report(state);
    state.SetIterationTime(bench::Median(pairs.game) / 1000);
  }
}

BENCHMARK_CAPTURE(BM_StartToFirstFrame, Menu, Start{"Menu"})
    ->Arg(41)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartToFirstFrame, Levels, Start{"Levels"})
    ->Arg(41)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartToFirstFrame, Level1, Start{"1"})
    ->Arg(41)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartToFirstFrame, LevelsAllUnlocked, Start{"Levels", 540, 960, true})
    ->Arg(41)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartToFirstFrame, Level1At1080x1920, Start{"1", 1080, 1920})
    ->Arg(41)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// What the game's own compose cache folder saves at every start: the game
// as it starts (A) against the game told to keep no cache (B), as on a
// desktop with no compose cache of its own.
void BM_ComposeCacheFolder(benchmark::State& state) {
  Player player;
  Desktop desktop;
  if (!OpenDesktop(state, player, desktop)) return;
  std::vector<std::string> game{VAJEH_GAME,   "--exit-after-first-frame", "--scene", "1",
                                "--data-dir", player.data.string()};
  const Environment noCache{{"XCOMPOSECACHE", (player.folder / "none").string()}};
  if (RunMs(game, &player) < 0) {
    state.SkipWithError("the game did not start");
    return;
  }
  for (auto _ : state) {
    bench::Pairs pairs = bench::Alternate(
        static_cast<int>(state.range(0)), [&] { return RunMs(game, &player); },
        [&] { return RunMs(game, &player, noCache); });
    pairs.Report(state);
    state.SetIterationTime(bench::Median(pairs.game) / 1000);
  }
}
BENCHMARK(BM_ComposeCacheFolder)
    ->Arg(41)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// What the loader costs before main(): the game printing its options and
// leaving beside an empty program that links SDL2 alone (bare/empty_sdl.c),
// the part the bare window program pays too.
void BM_LoaderToExit(benchmark::State& state) {
  std::vector<std::string> game{VAJEH_GAME, "--help"};
  std::vector<std::string> empty{VAJEH_EMPTY_SDL};
  for (auto _ : state) {
    bench::Pairs pairs = bench::Alternate(
        static_cast<int>(state.range(0)), [&] { return RunMs(game); },
        [&] { return RunMs(empty); });
    for (std::size_t i = 0; i < pairs.game.size(); ++i)
      if (pairs.game[i] < 0 || pairs.bare[i] < 0) state.SkipWithError("a program failed");
    pairs.Report(state);
    state.SetIterationTime(bench::Median(pairs.game) / 1000);
  }
}
BENCHMARK(BM_LoaderToExit)->Arg(41)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
