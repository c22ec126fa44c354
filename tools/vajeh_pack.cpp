// The maker's tool for the level pack.
//   vajeh-pack check <content folder>
//     checks levels.json, the folder list and every level's picture. Prints
//     every fault and warning, one a line; exits 1 on a fault.
//   vajeh-pack sheet <content folder> <out folder> [--page <n>]...
//     draws every level's start screen and win panel into one PNG a page of
//     twelve, and an index of the whole pack (see app/pack_sheet.h).
// Exits 2 on bad usage, 0 when all went well.
#include <filesystem>
#include <iostream>
#include <string>

#include "app/game_files.h"
#include "app/pack_sheet.h"
#include "core/level_pack.h"
#include "engine/atomic_file.h"
#include "screens/pack_pictures_check.h"

namespace {

int Check(const std::filesystem::path& content) {
  std::filesystem::path file = content / "levels.json";
  const std::string shown = file.lexically_normal().string();
  // Read only as a regular file: a FIFO or a device under the name would
  // block the check or never end.
  const engine::FileRead read = engine::ReadFileChecked(file);
  if (read.status != engine::FileRead::Status::Ok) {
    std::cout << shown << ": cannot be read (" << read.Reason() << ")\n";
    return 1;
  }
  vajeh::PackReport report = vajeh::CheckLevelPack(read.bytes, shown);
  vajeh::CheckPackPictures(content, static_cast<int>(report.pack.levels.size()), report);
  std::cout << vajeh::FormatReport(report);
  if (!report.ok()) return 1;
  std::cout << shown << ": " << report.pack.levels.size() << " levels, no faults\n";
  return 0;
}

int Usage() {
  std::cerr << "usage: vajeh-pack check <content folder>\n"
               "       vajeh-pack sheet <content folder> <out folder> [--page <n>]...\n";
  return 2;
}

int Sheet(int argc, char** argv) {
  vajeh::SheetOptions options;
  options.contentDir = argv[2];
  options.outDir = argv[3];
  options.fontsDir = vajeh::ThisGameFiles().fonts;
  for (int i = 4; i < argc; i += 2) {
    std::string page = i + 1 < argc ? argv[i + 1] : "";
    if (std::string(argv[i]) != "--page" || page.empty() ||
        page.find_first_not_of("0123456789") != std::string::npos || page.size() > 4)
      return Usage();
    options.pages.push_back(std::stoi(page));
  }
  return vajeh::MakePackSheet(options, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
  std::string command = argc > 1 ? argv[1] : "";
  if (argc == 3 && command == "check") return Check(argv[2]);
  if (argc >= 4 && command == "sheet") return Sheet(argc, argv);
  return Usage();
}
