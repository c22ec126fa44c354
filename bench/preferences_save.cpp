// Cost of one preference save with 500 keys (a long-played game's store:
// per-level letters, hint records and unlock flags), split into building the
// file text and putting it on disk, plus the whole Save with its backup.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "engine/atomic_file.h"
#include "engine/preferences.h"

namespace {

// All three benchmarks fill their store with this many keys through the same Fill, so the
// text-building and disk-writing figures can be set against the whole Save.
constexpr int kKeys = 500;

// The process id keeps simultaneous runs apart. Within one run each call gives the same path, so a
// benchmark removes the folder when done and the next creates it again.
std::filesystem::path BenchFolder() {
  auto folder =
      std::filesystem::temp_directory_path() / ("vajeh-bench-prefs-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  return folder;
}

// Even indices store text, odd ones numbers, five keys to a level. Ending each key in the index
// keeps all of them distinct: i = 7 gives "Hint_Level_2_RemovedTotal_7" with the value 49.
void Fill(engine::PreferenceStore& store) {
  for (int i = 0; i < kKeys; ++i) {
    std::string level = std::to_string(i / 5 + 1);
    if (i % 2 == 0) {
      store.SetString("Letters_" + level + "_" + std::to_string(i), "سلامبکتیدنمرزگشف");
    } else {
      store.SetInt("Hint_Level_" + level + "_RemovedTotal_" + std::to_string(i), i * 7);
    }
  }
}

void BM_PreferencesSerialize(benchmark::State& state) {
  auto folder = BenchFolder();
  engine::PreferenceStore store(folder / "unused.txt", nullptr);
  Fill(store);
  for (auto _ : state) {
    std::string text = store.Serialize();
    benchmark::DoNotOptimize(text.data());
  }
  // This extra Serialize runs after the timed loop, so measuring the length adds nothing to the
  // figure.
  state.SetBytesProcessed(state.iterations() * int64_t(store.Serialize().size()));
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PreferencesSerialize);

void BM_PreferencesAtomicWrite(benchmark::State& state) {
  auto folder = BenchFolder();
  engine::PreferenceStore store(folder / "unused.txt", nullptr);
  Fill(store);
  // Built once before the loop, so only the file write is timed.
  std::string text = store.Serialize();
  for (auto _ : state) {
    if (!engine::WriteFileAtomically(folder / "prefs.txt", text))
      state.SkipWithError("write failed");
  }
  state.SetBytesProcessed(state.iterations() * int64_t(text.size()));
  std::filesystem::remove_all(folder);
}
// Wall time counts the waits on the disk, which CPU time would miss.
BENCHMARK(BM_PreferencesAtomicWrite)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_PreferencesSave(benchmark::State& state) {
  auto folder = BenchFolder();
  engine::PreferenceStore store(folder / "prefs.txt", nullptr);
  Fill(store);
  for (auto _ : state) {
    if (!store.Save()) state.SkipWithError("save failed");
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PreferencesSave)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
