// Any bytes as levels.json (the first part of the input) and levelFolders.json
// (the second): the pack check and the picture check report faults and never
// fail unsafely; a pack without faults loads.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/level_pack.h"
#include "engine/resources.h"
#include "fuzz_support.h"
#include "screens/pack_pictures_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path folder = FuzzScratchFolder("pack");
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const auto [levels, folders] = FuzzTwoParts(FuzzText(data, size));
  std::ofstream(folder / "levels.json", std::ios::binary)
      .write(levels.data(), static_cast<long>(levels.size()));
  std::ofstream(folder / "levelFolders.json", std::ios::binary)
      .write(folders.data(), static_cast<long>(folders.size()));

  vajeh::PackReport report = vajeh::CheckLevelPack(levels, "levels.json");
  (void)vajeh::FormatReport(report);
  if (report.faults.empty()) {
    engine::Resources resources(folder);
    try {
      vajeh::LevelPack pack = vajeh::LoadLevelPack(resources);
      vajeh::CheckPackPictures(folder, static_cast<int>(pack.levels.size()), report);
    } catch (const vajeh::PackError&) {
      FUZZ_CHECK(false && "a pack the check passes must load");
    }
  }
  return 0;
}
