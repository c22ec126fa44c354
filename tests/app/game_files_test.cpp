#include "app/game_files.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_dir.h"

namespace vajeh {
namespace {

// An unpacked package: <root>/usr/games/vajeh and <root>/usr/share/vajeh.
TEST(GameFiles, InstalledGameReadsShareBesideItsProgramFolder) {
  TempDir root;
  std::filesystem::create_directories(root / "usr/games");
  std::filesystem::create_directories(root / "usr/share/vajeh/content");
  std::ofstream(root / "usr/share/vajeh/content/levels.json") << "{}";

  GameFiles files = FindGameFiles(root / "usr/games", "/src/vajeh");
  EXPECT_EQ(files.content, root / "usr/share/vajeh/content");
  EXPECT_EQ(files.fonts, root / "usr/share/vajeh/fonts");
}

// A program built in the source tree, or a share folder without a pack (an
// unrelated share/vajeh, a half-removed install), reads the source tree.
TEST(GameFiles, WithoutAnInstalledPackTheSourceTreeServes) {
  TempDir root;
  std::filesystem::create_directories(root / "build/release/src");
  std::filesystem::create_directories(root / "usr/share/vajeh/content");
  for (const std::filesystem::path& programDir :
       {root / "build/release/src", root / "usr/games", std::filesystem::path()}) {
    GameFiles files = FindGameFiles(programDir, "/src/vajeh");
    EXPECT_EQ(files.content, "/src/vajeh/content") << programDir;
    EXPECT_EQ(files.fonts, "/src/vajeh/third_party/fonts") << programDir;
  }
}

}  // namespace
}  // namespace vajeh
