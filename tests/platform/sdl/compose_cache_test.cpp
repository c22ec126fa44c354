#include "platform/sdl/compose_cache.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace vajeh::sdl {
namespace {

std::string Setting() {
  const char* value = std::getenv("XCOMPOSECACHE");
  return value ? value : "";
}

// Who starts the game, and whether Xlib is then pointed at the game's folder.
TEST(ComposeCacheSettingTest, APlayersStartKeepsTheTableInAFolderOfTheirOwn) {
  struct Case {
    const char* who;
    unsigned user;
    const char* playersOwn;  // XCOMPOSECACHE before the game starts
    bool active;
  };
  for (const Case& c : {Case{"a player", 1000, nullptr, true},
                        Case{"a player with a cache of their own", 1000, "/elsewhere", false},
                        Case{"root, whose cache Xlib never reads", 0, nullptr, false}}) {
    SCOPED_TRACE(c.who);
    TempDir temp;
    const std::filesystem::path folder = temp.path() / "cache" / "vajeh" / "compose";
    ScopedEnv playersOwn("XCOMPOSECACHE", c.playersOwn);
    {
      ComposeCacheSetting setting(folder, c.user);
      EXPECT_EQ(setting.active(), c.active);
      EXPECT_EQ(Setting(),
                c.active ? folder.string() : std::string(c.playersOwn ? c.playersOwn : ""));
      EXPECT_EQ(std::filesystem::exists(folder), c.active);
      if (c.active) {
        struct stat info {};
        ASSERT_EQ(stat(folder.c_str(), &info), 0);
        // Xlib passes over a folder that others may write in.
        EXPECT_EQ(info.st_mode & 0777, 0700u);
      }
    }
    // Gone again, so programs started from the game later keep their own.
    EXPECT_EQ(Setting(), c.playersOwn ? c.playersOwn : "");
  }
}

TEST(ComposeCacheSettingTest, AFolderXlibWouldMisreadIsNotOffered) {
  ScopedEnv none("XCOMPOSECACHE", nullptr);
  TempDir temp;
  ComposeCacheSetting setting(temp.path() / "a=b", 1000);
  EXPECT_FALSE(setting.active());
  EXPECT_EQ(Setting(), "");
}

}  // namespace
}  // namespace vajeh::sdl
