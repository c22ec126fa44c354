// Process start to the first presented frame, the way a player starts the
// game (sound on, saves from an earlier start), beside the bare SDL program
// (bench/bare/bare_sdl.c) opening the same window: fresh processes, timed
// from fork to exit, alternating. `vajeh --exit-after-first-frame` leaves
// right after its first present, so its figure includes the whole shutdown.
// Needs a display (bench/run-all starts Xvfb), except BM_LoaderToExit.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "pairs.h"

namespace {

// Milliseconds from fork to exit of `argv`; negative when it failed.
double RunMs(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  auto start = std::chrono::steady_clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    execv(args[0], args.data());
    std::_Exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1;
}

void BM_StartToFirstFrame(benchmark::State& state, const char* scene) {
  char folder[] = "/tmp/vajeh-bench-start-XXXXXX";
  if (!mkdtemp(folder)) std::abort();
  std::vector<std::string> game{
      VAJEH_GAME, "--exit-after-first-frame", "--scene", scene, "--data-dir", folder};
  std::vector<std::string> bare{VAJEH_BARE_SDL};
  // The first start makes the save files; a player's later starts find them.
  if (RunMs(game) < 0 || RunMs(bare) < 0) {
    state.SkipWithError("a program did not start (no display?)");
    return;
  }
  for (auto _ : state) {
    bench::Pairs pairs = bench::Alternate(
        static_cast<int>(state.range(0)), [&] { return RunMs(game); }, [&] { return RunMs(bare); });
    for (double g : pairs.game)
      if (g < 0) state.SkipWithError("the game failed to start");
    pairs.Report(state);
    state.SetIterationTime(bench::Median(pairs.game) / 1000);
  }
  std::string rm = std::string("rm -rf ") + folder;
  if (std::system(rm.c_str()) != 0) state.SkipWithError("cannot remove the data folder");
}
BENCHMARK_CAPTURE(BM_StartToFirstFrame, Menu, "Menu")
    ->Arg(101)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartToFirstFrame, Levels, "Levels")
    ->Arg(101)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartToFirstFrame, Level1, "1")
    ->Arg(101)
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
