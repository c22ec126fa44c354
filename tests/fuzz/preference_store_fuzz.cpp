// The preference store over a folder whose prefs.txt and prefs.txt.bak hold
// any bytes (the two parts of the input): it loads, takes a write, saves, and
// a second store over the folder reads that write back.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/log.h"
#include "engine/preferences.h"
#include "fuzz_support.h"

namespace {

void Put(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<long>(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path folder = FuzzScratchFolder("prefs");
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const auto [main, backup] = FuzzTwoParts(FuzzText(data, size));
  const std::filesystem::path file = folder / "prefs.txt";
  Put(file, main);
  if (!backup.empty()) Put(folder / "prefs.txt.bak", backup);
  engine::Log log;
  {
    engine::PreferenceStore store(file, &log);
    store.SetInt("HighestUnlockedLevel", 7);
    store.SetString("Letters_1", std::string(main.substr(0, 64)));
    FUZZ_CHECK(store.Save());
  }
  engine::PreferenceStore reread(file, &log);
  FUZZ_CHECK(reread.GetInt("HighestUnlockedLevel") == 7);
  FUZZ_CHECK(reread.GetString("Letters_1") == main.substr(0, 64));
  return 0;
}
