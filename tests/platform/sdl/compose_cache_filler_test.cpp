#include "platform/sdl/compose_cache_filler.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/single_threaded.h>
#include <sys/socket.h>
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

// A display that takes the connection and never answers, as a hung server
// would: its name, while it lives.
class SilentDisplay {
 public:
  SilentDisplay() {
    socket_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (socket_ < 0 || bind(socket_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        listen(socket_, 4) != 0 ||
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
      return;
    // X's display N listens on TCP port 6000 + N.
    name_ = "127.0.0.1:" + std::to_string(ntohs(address.sin_port) - 6000);
  }
  ~SilentDisplay() {
    if (socket_ >= 0) close(socket_);
  }
  const std::string& name() const { return name_; }

 private:
  int socket_ = -1;
  std::string name_;
};

// Whether the copy gives up at once (no display to read the table for) or
// is stopped at the limit (a display that never answers), the game goes on,
// and neither the copy nor its folder is left behind.
TEST(ComposeCacheFillerTest, ACopyThatCannotFillTheCacheLeavesNothingBehind) {
  if (!__libc_single_threaded) GTEST_SKIP() << "another test's thread is still counted";
  const char* display = std::getenv("DISPLAY");
  const std::string saved = display ? display : "";
  SilentDisplay silent;
  ASSERT_FALSE(silent.name().empty());
  for (const char* shown : {static_cast<const char*>(nullptr), silent.name().c_str()}) {
    SCOPED_TRACE(shown ? "a display that never answers" : "no display");
    if (shown)
      setenv("DISPLAY", shown, 1);
    else
      unsetenv("DISPLAY");
    TempDir folder;
    {
      ComposeCacheFiller filler(folder.path());
      ASSERT_TRUE(filler.started());
      filler.Wait(std::chrono::milliseconds(100));
      filler.Wait();  // a second wait is no wait
    }
    EXPECT_TRUE(fs::is_empty(folder.path()));
    // Reaped, not left as a zombie.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
  }
  if (display)
    setenv("DISPLAY", saved.c_str(), 1);
  else
    unsetenv("DISPLAY");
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
