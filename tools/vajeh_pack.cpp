// vajeh-pack check <content folder>: checks the level pack before it ships.
// Prints every fault and warning, one a line; exits 1 on a fault, 2 on bad
// usage, 0 otherwise.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "core/level_pack.h"

int main(int argc, char** argv) {
  if (argc != 3 || std::string(argv[1]) != "check") {
    std::cerr << "usage: vajeh-pack check <content folder>\n";
    return 2;
  }
  std::filesystem::path file = std::filesystem::path(argv[2]) / "levels.json";
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::cout << file.string() << ": cannot be read\n";
    return 1;
  }
  std::ostringstream text;
  text << in.rdbuf();
  vajeh::PackReport report = vajeh::CheckLevelPack(text.str(), file.lexically_normal().string());
  std::cout << vajeh::FormatReport(report);
  if (!report.ok()) return 1;
  std::cout << file.lexically_normal().string() << ": " << report.pack.levels.size()
            << " levels, no faults\n";
  return 0;
}
