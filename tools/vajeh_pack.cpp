// vajeh-pack check <content folder>: checks the level pack before it ships:
// levels.json, the folder list and every level's picture. Prints every fault
// and warning, one a line; exits 1 on a fault, 2 on bad usage, 0 otherwise.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "core/level_pack.h"
#include "screens/pack_pictures_check.h"

namespace {

int Check(const std::filesystem::path& content) {
  std::filesystem::path file = content / "levels.json";
  const std::string shown = file.lexically_normal().string();
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::cout << shown << ": cannot be read\n";
    return 1;
  }
  std::ostringstream text;
  text << in.rdbuf();
  vajeh::PackReport report = vajeh::CheckLevelPack(text.str(), shown);
  vajeh::CheckPackPictures(content, static_cast<int>(report.pack.levels.size()), report);
  std::cout << vajeh::FormatReport(report);
  if (!report.ok()) return 1;
  std::cout << shown << ": " << report.pack.levels.size() << " levels, no faults\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "check") return Check(argv[2]);
  std::cerr << "usage: vajeh-pack check <content folder>\n";
  return 2;
}
