#include "platform/sdl/compose_cache_filler.h"

#include <gtest/gtest.h>
#include <sys/single_threaded.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "support/temp_dir.h"

namespace vajeh::sdl {
namespace {

namespace fs = std::filesystem;

void SetAge(const fs::path& file, std::time_t now, std::chrono::seconds age) {
  const std::time_t written = now - static_cast<std::time_t>(age.count());
  const utimbuf times{written, written};
  ASSERT_EQ(utime(file.c_str(), &times), 0);
}

// Xlib keeps a player's table for a day; the filler must not run for one it
// would still take, nor count one it would not.
TEST(ComposeCacheFreshTest, OnlyATableOfThePlayersFromTheLastDayCounts) {
  using std::chrono::hours, std::chrono::seconds;
  const std::time_t now = std::time(nullptr);
  const unsigned me = static_cast<unsigned>(geteuid());
  struct Case {
    const char* what;
    std::optional<seconds> age;  // none: no table at all
    std::size_t bytes;
    unsigned user;
    bool fresh;
  };
  for (const Case& c : {Case{"no table", std::nullopt, 0, me, false},
                        Case{"written a minute ago", seconds(60), 100, me, true},
                        Case{"written 23 hours ago", hours(23), 100, me, true},
                        Case{"written 25 hours ago", hours(25), 100, me, false},
                        Case{"empty", seconds(60), 0, me, false},
                        Case{"another player's", seconds(60), 100, me + 1, false}}) {
    SCOPED_TRACE(c.what);
    TempDir folder;
    if (c.age) {
      const fs::path table = folder.path() / "l4_030_313cb605_00280cc0";
      std::ofstream(table) << std::string(c.bytes, 'x');
      SetAge(table, now, *c.age);
    }
    // A folder in the cache is never a table.
    fs::create_directory(folder.path() / ".filling-abc123");
    EXPECT_EQ(ComposeCacheFresh(folder.path(), now, c.user), c.fresh);
  }
  EXPECT_FALSE(ComposeCacheFresh("/nonexistent/vajeh/compose", now, me));
}

// With no display to read the table for, the copy gives up at once; the
// game goes on, and neither the copy nor its folder is left behind.
TEST(ComposeCacheFillerTest, ACopyThatGivesUpLeavesNothingBehind) {
  if (!__libc_single_threaded) GTEST_SKIP() << "another test's thread is still counted";
  const char* display = std::getenv("DISPLAY");
  const std::string saved = display ? display : "";
  unsetenv("DISPLAY");
  TempDir folder;
  {
    ComposeCacheFiller filler(folder.path());
    ASSERT_TRUE(filler.started());
    filler.Wait();
    filler.Wait();  // a second wait is no wait
  }
  if (display) setenv("DISPLAY", saved.c_str(), 1);
  EXPECT_TRUE(fs::is_empty(folder.path()));
  // Reaped, not left as a zombie.
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
}

TEST(ComposeCacheFillerTest, NoCopyForAFreshTableOrAProcessWithThreads) {
  TempDir folder;
  std::ofstream(folder.path() / "l4_030_313cb605_00280cc0") << "compiled table";
  EXPECT_FALSE(ComposeCacheFiller(folder.path()).started());
  fs::remove(folder.path() / "l4_030_313cb605_00280cc0");
  std::thread([] {}).join();
  EXPECT_FALSE(ComposeCacheFiller(folder.path()).started());
  EXPECT_TRUE(fs::is_empty(folder.path()));
}

}  // namespace
}  // namespace vajeh::sdl
