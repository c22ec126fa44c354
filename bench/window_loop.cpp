// Measures the window front end the way a player meets it:
//   bench_window_loop startup [runs]  process start to the first presented
//       frame of the first level, beside a bare SDL program that opens the
//       same window and presents one frame (both as fresh processes)
//   bench_window_loop idle [seconds]   CPU use of an open, untouched window,
//       frames drawn meanwhile, and resident memory
// Needs a display (run under xvfb-run).
#include <SDL.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "app/headless_game.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/world.h"
#include "platform/label_fonts.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/window_app.h"

namespace {

// The game on its first level, saves in a fresh folder.
std::unique_ptr<vajeh::HeadlessGame> FirstLevel() {
  char folder[] = "/tmp/vajeh-bench-XXXXXX";
  if (!mkdtemp(folder)) std::abort();
  auto game = std::make_unique<vajeh::HeadlessGame>(
      vajeh::GameOptions{folder, VAJEH_SOURCE_DIR "/content", 1, std::nullopt});
  game->world().LoadSceneNow("1");
  return game;
}

// The window as the game opens it, silent; `labels` must outlive the loop.
vajeh::sdl::WindowOptions GameWindow(vajeh::HeadlessGame& game,
                                     std::unique_ptr<vajeh::sdl::LabelPainter>& labels) {
  labels = vajeh::sdl::MakeLabelPainter(VAJEH_SOURCE_DIR, game.log());
  vajeh::sdl::WindowOptions options;
  options.contentRoot = VAJEH_SOURCE_DIR "/content";
  options.labels = labels.get();
  options.sound = false;
  return options;
}

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto s = [](timeval t) { return t.tv_sec + t.tv_usec / 1e6; };
  return s(usage.ru_utime) + s(usage.ru_stime);
}

long StatusKb(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::strlen(field)));
  return -1;
}

// Child: the game's first level in its window; writes one byte to fd when
// the first frame is presented, then leaves.
int ChildGame(int fd) {
  auto game = FirstLevel();
  engine::World& world = game->world();
  engine::Log& log = game->log();
  std::unique_ptr<vajeh::sdl::LabelPainter> labels;
  vajeh::sdl::WindowOptions options = GameWindow(*game, labels);
  options.onPresent = [fd](const vajeh::sdl::WindowStats& stats) {
    if (stats.framesDrawn != 1) return;
    char byte = 1;
    if (write(fd, &byte, 1) != 1) std::perror("write");
    std::_Exit(0);
  };
  return vajeh::sdl::RunWindow(world, log, options);
}

// Child: the least an SDL program does to show the same window.
// Same renderer as the game's window (software, no GL framebuffer).
int ChildBare(int fd) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540,
                                        960, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  SDL_SetRenderDrawColor(renderer, 245, 238, 220, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  char byte = 1;
  if (write(fd, &byte, 1) != 1) std::perror("write");
  std::_Exit(0);
}

double TimeChild(const char* self, const char* mode) {
  int pipes[2];
  if (pipe(pipes) != 0) return -1;
  auto start = std::chrono::steady_clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    close(pipes[0]);
    std::string fd = std::to_string(pipes[1]);
    execl(self, self, mode, fd.c_str(), static_cast<char*>(nullptr));
    std::_Exit(127);
  }
  close(pipes[1]);
  char byte = 0;
  ssize_t got = read(pipes[0], &byte, 1);
  auto end = std::chrono::steady_clock::now();
  close(pipes[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (got != 1) return -1;
  return std::chrono::duration<double, std::milli>(end - start).count();
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

int Startup(const char* self, int runs) {
  std::vector<double> game, bare;
  for (int i = 0; i < runs; ++i) {  // interleaved, so both see the same machine
    bare.push_back(TimeChild(self, "--child-bare"));
    game.push_back(TimeChild(self, "--child-game"));
  }
  if (std::count(game.begin(), game.end(), -1.0) || std::count(bare.begin(), bare.end(), -1.0)) {
    std::fprintf(stderr, "a child failed to present a frame\n");
    return 1;
  }
  double g = Median(game), b = Median(bare);
  std::printf(
      "startup to first presented frame (median of %d): game %.1f ms, bare SDL %.1f ms, ratio %.2f\n",
      runs, g, b, g / b);
  return 0;
}

int Idle(double seconds) {
  auto game = FirstLevel();
  engine::World& world = game->world();
  engine::Log& log = game->log();
  std::unique_ptr<vajeh::sdl::LabelPainter> labels;
  vajeh::sdl::WindowOptions options = GameWindow(*game, labels);
  const double settle = 1.0;  // the opening frames are not idle
  options.closeAfterSeconds = settle + seconds;
  double cpuAtSettle = -1;
  long drawnAtSettle = 0, steppedAtSettle = 0, rssKb = 0;
  auto opened = std::chrono::steady_clock::now();
  vajeh::sdl::WindowStats stats;
  options.stats = &stats;
  options.onPresent = [&](const vajeh::sdl::WindowStats& s) {
    rssKb = std::max(rssKb, StatusKb("VmRSS:"));
    drawnAtSettle = s.framesDrawn;
    steppedAtSettle = s.framesStepped;
  };
  // The loop sleeps when idle, so the settle point is marked by a timer the
  // world itself schedules.
  struct Marker : engine::Cloneable<Marker, engine::Behaviour> {
    std::function<void()> mark;
    double after = 1;
    void Start() override { Invoke(static_cast<float>(after), mark); }
  };
  auto& marker = world.Create("Marker").AddComponent<Marker>();  // placed before the first frame
  marker.after = settle;
  marker.mark = [&] { cpuAtSettle = CpuSeconds(); };
  if (vajeh::sdl::RunWindow(world, log, options) != 0) return 1;
  double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - opened).count() - settle;
  double cpu = CpuSeconds() - cpuAtSettle;
  std::printf(
      "idle %.1f s: CPU %.3f s = %.2f %% of one core; frames stepped %ld drawn %ld while idle; "
      "resident %ld kB (peak %ld kB)\n",
      wall, cpu, 100 * cpu / wall, stats.framesStepped - steppedAtSettle,
      stats.framesDrawn - drawnAtSettle, rssKb, StatusKb("VmHWM:"));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "--child-game" && argc > 2) return ChildGame(std::stoi(argv[2]));
  if (mode == "--child-bare" && argc > 2) return ChildBare(std::stoi(argv[2]));
  if (mode == "startup") return Startup(argv[0], argc > 2 ? std::stoi(argv[2]) : 9);
  if (mode == "idle") return Idle(argc > 2 ? std::stod(argv[2]) : 10);
  std::fprintf(stderr, "usage: %s startup [runs] | idle [seconds]\n", argv[0]);
  return 2;
}
