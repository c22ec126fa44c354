#include "platform/sdl/compose_cache_filler.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "support/scoped_env.h"
#include "support/temp_dir.h"

// Last: Xlib's header defines words such as None and Status.
#if __has_include(<X11/Xlib.h>)
#include <X11/Xlib.h>
#endif

namespace vajeh::sdl {
namespace {

namespace fs = std::filesystem;

#ifdef VAJEH_COMPOSE_HELPER
const fs::path kHelper = VAJEH_COMPOSE_HELPER;
#else
const fs::path kHelper = "/nonexistent/vajeh-compose-cache";
#endif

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

// Xlib writes no cache for root, so the helper is watched filling one as an
// ordinary player: a child of this test that becomes "nobody" when the test
// runs as root. Its exit code says what it found.
int AsPlayer(const std::function<int()>& test) {
  const pid_t child = fork();
  if (child == 0) {
    if (geteuid() == 0) {
      const passwd* nobody = getpwnam("nobody");
      if (!nobody || setgroups(0, nullptr) != 0 || setgid(nobody->pw_gid) != 0 ||
          setuid(nobody->pw_uid) != 0)
        _exit(100);
    }
    _exit(test());
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The helper asks nothing of the display: with none named at all it still
// leaves a whole table in the cache, and nothing half-written beside it.
TEST(ComposeCacheFillerTest, TheHelperFillsTheCacheWithoutADisplay) {
  TempDir player;
  const fs::path folder = player / "compose";
  fs::create_directory(folder);
  if (geteuid() == 0) {
    const passwd* nobody = getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    ASSERT_EQ(chown(player.path().c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    ASSERT_EQ(chown(folder.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
  }
  const int found = AsPlayer([&folder] {
    unsetenv("DISPLAY");
    {
      ComposeCacheFiller filler(folder, kHelper);
      if (!filler.started()) return 1;
      filler.Wait(std::chrono::seconds(5));
    }
    int tables = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (!entry.is_regular_file() || entry.file_size() == 0) return 2;
      ++tables;
    }
    if (tables != 1) return 3;
    return ComposeCacheFresh(folder, std::time(nullptr), static_cast<unsigned>(geteuid())) ? 0 : 4;
  });
  // 1: no helper started; 2: something else in the cache; 3: no table (or more);
  // 4: a table Xlib would not take.
  EXPECT_EQ(found, 0);
}

// A helper held up reading the table (here a compose file that is a pipe no
// one writes to, as a hung network folder would be) is stopped at the limit;
// the game goes on, and neither the helper nor its folder is left behind.
TEST(ComposeCacheFillerTest, AHelperThatIsHeldUpIsStoppedAndLeavesNothingBehind) {
  TempDir player;
  const fs::path pipe = player / "Compose";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const fs::path folder = player / "compose";
  fs::create_directory(folder);
  {
    ScopedEnv composeFile("XCOMPOSEFILE", pipe.c_str());
    ComposeCacheFiller filler(folder, kHelper);
    ASSERT_TRUE(filler.started());
    const auto begun = std::chrono::steady_clock::now();
    filler.Wait(std::chrono::milliseconds(100));
    filler.Wait();  // a second wait is no wait
    // Stopped, not waited for: it would never have ended.
    EXPECT_LT(std::chrono::steady_clock::now() - begun, std::chrono::seconds(5));
  }
  EXPECT_TRUE(fs::is_empty(folder));
  // Reaped, not left as a zombie.
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
}

#if __has_include(<X11/Xlib.h>)
// Where SDL links Xlib (as the system's SDL this test links does), Xlib's
// opening of the input method waits for the helper: here one that would
// take seconds, stopped at the limit.
TEST(ComposeCacheFillerTest, XlibsInputMethodWaitsForTheHelper) {
  TempDir folder;
  const fs::path slow = folder / "slow-helper";
  std::ofstream(slow) << "#!/bin/sh\nexec sleep 5\n";
  fs::permissions(slow, fs::perms::owner_all);
  const fs::path cache = folder / "compose";
  fs::create_directory(cache);
  ComposeCacheFiller filler(cache, slow);
  ASSERT_TRUE(filler.started());
  ASSERT_TRUE(filler.WaitAtInputMethod());
  XSetLocaleModifiers("@im=none");
  const auto begun = std::chrono::steady_clock::now();
  XIM method = XOpenIM(nullptr, nullptr, nullptr, nullptr);
  EXPECT_GE(std::chrono::steady_clock::now() - begun, std::chrono::milliseconds(200));
  if (method) XCloseIM(method);
}
#endif

TEST(ComposeCacheFillerTest, NoHelperForAFreshTable) {
  TempDir folder;
  std::ofstream(folder.path() / "l4_030_313cb605_00280cc0") << "compiled table";
  EXPECT_FALSE(ComposeCacheFiller(folder.path(), kHelper).started());
  EXPECT_EQ(fs::directory_iterator(folder.path())->path().filename(), "l4_030_313cb605_00280cc0");
}

// One that cannot be started leaves the table to Xlib, and nothing behind.
TEST(ComposeCacheFillerTest, AMissingHelperLeavesTheTableToXlib) {
  TempDir folder;
  EXPECT_FALSE(ComposeCacheFiller(folder.path(), folder / "vajeh-compose-cache").started());
  EXPECT_TRUE(fs::is_empty(folder.path()));
}

}  // namespace
}  // namespace vajeh::sdl
