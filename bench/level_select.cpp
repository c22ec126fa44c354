// The level-select start with a pack of 1,000 levels, all unlocked: 1,000
// buttons copied from the template, each given its picture from its own
// folder, the dots and the opening page. Target: under 50 ms in release.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "core/folder_name.h"
#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/world.h"
#include "scenes/levels_scene.h"

namespace {

constexpr int kLevels = 1000;

// A content folder with one picture folder per level, listed in shuffled
// order so every search has to look past other levels' names.
std::filesystem::path MakeContent() {
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() /
      ("vajeh-bench-levels-" + std::to_string(std::random_device{}()));
  std::vector<std::string> folders;
  for (int n = 1; n <= kLevels; ++n) {
    std::string folder = vajeh::PadD2(n) + "-level";
    std::filesystem::create_directories(root / "LevelsData" / folder);
    std::ofstream(root / "LevelsData" / folder / "Picture.png", std::ios::binary)
        << "\x89PNG\r\n\x1a\n";
    folders.push_back(folder);
  }
  std::shuffle(folders.begin(), folders.end(), std::mt19937(42));
  std::string json = "{\"folders\":[";
  for (size_t i = 0; i < folders.size(); ++i) json += (i ? ",\"" : "\"") + folders[i] + "\"";
  std::ofstream(root / "levelFolders.json") << json << "]}";
  return root;
}

void BM_LevelSelectStart(benchmark::State& state) {
  const std::filesystem::path content = MakeContent();
  engine::Log log;
  engine::SilentAudioOutput audio;
  engine::PreferenceStore prefs(content / "prefs.txt", &log);
  prefs.SetInt("HighestUnlockedLevel", kLevels);
  engine::Resources resources(content);
  engine::ManualClock clock(engine::WallTime{0, 0});
  engine::Random random(1);
  engine::World world(
      engine::WorldServices{&log, &random, &prefs, &resources, nullptr, &clock, &audio});
  world.RegisterScene("Menu", [](engine::World&) {});
  world.RegisterScene("Levels", vajeh::BuildLevelsScene);
  for (int n = 1; n <= kLevels; ++n) world.RegisterScene(std::to_string(n), [](engine::World&) {});

  for (auto _ : state) {
    world.LoadSceneNow("Levels");
    world.Step(1.0f / 60);  // the screen's start
    state.PauseTiming();
    if (log.Count("✅ Picture لود شد: LevelsData/1000-level/Picture") != 1)
      state.SkipWithError("a picture is missing");
    log.Clear();
    state.ResumeTiming();
  }
  state.counters["levels"] = kLevels;
  std::filesystem::remove_all(content);
}
BENCHMARK(BM_LevelSelectStart)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
