#include "platform/sdl/compose_cache_filler.h"

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#if defined(__GLIBC__)
#include <sys/single_threaded.h>
#endif

#include <cerrno>
#include <clocale>
#include <cstring>
#include <string>
#include <system_error>

#include "platform/sdl/compose_cache.h"
#include "platform/sdl/compose_table.h"
#include "platform/sdl/xlib_compose.h"

#ifndef VAJEH_HAVE_X11
#define VAJEH_HAVE_X11 0
#endif
#if VAJEH_HAVE_X11
#include <X11/Xlib.h>
#endif

namespace vajeh::sdl {

namespace {

// Xlib's own limit, with a minute to spare for the time the start takes.
constexpr std::time_t kTableLifetime = 24 * 60 * 60 - 60;

bool SingleThreaded() {
#if defined(__GLIBC__)
  return __libc_single_threaded;
#else
  return false;
#endif
}

// The game's own compiled table in `filling`, where it can be sure of
// writing what Xlib would.
bool CompileInto(const std::filesystem::path& filling) {
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) return false;
  const ComposeKeys keys = XlibComposeKeys();
  const auto compose = XlibComposeFile(keys);
  if (!compose) return false;
  const auto table = CompileComposeTable(*compose, keys);
  if (!table) return false;
  // Only the player may write it, as Xlib asks.
  const int fd =
      open((filling / table->name).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  std::size_t written = 0;
  ssize_t n = 0;
  while (written < table->bytes.size() &&
         (n = write(fd, table->bytes.data() + written, table->bytes.size() - written)) > 0)
    written += static_cast<std::size_t>(n);
  const bool whole = close(fd) == 0 && written == table->bytes.size();
  if (!whole) unlink((filling / table->name).c_str());
  return whole;
}

// The copy: compiles the table into `filling` (or, where the game's own
// compiler leaves it to Xlib, opens Xlib's own input method, which reads it
// and writes it there), moves it into `folder` whole (the game's Xlib must
// never map in half a file), closes `done`, and leaves without any of the
// game's exit work. It opens no display: that input method never asks the
// server anything, and connecting first would only hold up the reading.
[[noreturn]] void FillCache(const std::filesystem::path& filling,
                            const std::filesystem::path& folder, int done) {
#if VAJEH_HAVE_X11
  // Xlib picks the table by the character set of the player's locale.
  std::setlocale(LC_CTYPE, "");
  bool filled = CompileInto(filling);
  if (!filled) {
    // Xlib's own input method, whatever input server the desktop names: it
    // is the one that reads the table.
    XSetLocaleModifiers("@im=none");
    filled = setenv("XCOMPOSECACHE", filling.c_str(), 1) == 0 &&
             XOpenIM(nullptr, nullptr, nullptr, nullptr) != nullptr;
  }
  if (filled) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(filling, error))
      std::filesystem::rename(entry.path(), folder / entry.path().filename(), error);
  }
  close(done);
#else
  (void)filling, (void)folder, (void)done;
#endif
  _exit(0);
}

}  // namespace

bool ComposeCacheFresh(const std::filesystem::path& folder, std::time_t now, unsigned user) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    struct stat info {};
    if (lstat(entry.path().c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    if (info.st_uid == user && info.st_size > 0 && info.st_mtime > now - kTableLifetime)
      return true;
  }
  return false;
}

ComposeCacheFiller::ComposeCacheFiller(const std::filesystem::path& folder) {
  if (!VAJEH_HAVE_X11 || !SingleThreaded() ||
      ComposeCacheFresh(folder, std::time(nullptr), ComposeCacheSetting::EffectiveUser()))
    return;
  // Made for the player alone, as Xlib asks of a cache folder.
  std::string filling = (folder / ".filling-XXXXXX").string();
  if (!mkdtemp(filling.data())) return;
  filling_ = filling;
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return;
  copy_ = fork();
  if (copy_ == 0) {
    close(ends[0]);
    FillCache(filling_, folder, ends[1]);
  }
  close(ends[1]);
  if (copy_ < 0)
    close(ends[0]);
  else
    done_ = ends[0];
}

void ComposeCacheFiller::Wait(std::chrono::milliseconds most) {
  if (done_ < 0) return;
  // Nothing is ever written: the pipe ends when the copy closes its end or
  // is gone.
  pollfd end{done_, POLLIN, 0};
  int ready;
  while ((ready = poll(&end, 1, static_cast<int>(most.count()))) < 0 && errno == EINTR) {
  }
  if (ready == 0) kill(copy_, SIGKILL);
  close(done_);
  done_ = -1;
}

ComposeCacheFiller::~ComposeCacheFiller() {
  Wait();
  if (copy_ > 0) waitpid(copy_, nullptr, 0);
  if (!filling_.empty()) {
    std::error_code error;
    std::filesystem::remove_all(filling_, error);
  }
}

}  // namespace vajeh::sdl
