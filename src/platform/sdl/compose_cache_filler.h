#pragma once
// Xlib takes its compiled compose table for a day only (Compose(5)), so on
// the first start after that it reads the 5,700-line table again while the
// window opens, and the game reads it much more slowly than a bare program
// would: once a process has a second thread, the C library locks every
// character it reads. So on such a start a copy of the game, split off
// before any thread, compiles the table into the cache (with the game's own
// compiler, compose_table.h, where it can, else through Xlib) while the game
// opens its files and SDL starts, and the window waits for it before it
// opens the display.
#include <sys/types.h>

#include <chrono>
#include <ctime>
#include <filesystem>

namespace vajeh::sdl {

// Whether `folder` holds a compiled table of `user`'s that Xlib would still
// take at `now` by its age. (Xlib also reads the table again once the
// system's compose file is newer; which file that is, only Xlib knows.)
bool ComposeCacheFresh(const std::filesystem::path& folder, std::time_t now, unsigned user);

class ComposeCacheFiller {
 public:
  // Starts the copy when `folder`, the cache Xlib is pointed at, holds no
  // fresh table, and only while this process has a single thread: a copy of
  // a process with threads may find another thread's lock held for ever.
  explicit ComposeCacheFiller(const std::filesystem::path& folder);
  // Waits for the copy and clears up after it.
  ~ComposeCacheFiller();
  ComposeCacheFiller(const ComposeCacheFiller&) = delete;
  ComposeCacheFiller& operator=(const ComposeCacheFiller&) = delete;

  bool started() const { return copy_ > 0; }
  // Until the table is in the cache or the copy has given up. One that
  // takes longer than `most` (a compose file on a folder that does not
  // answer) is stopped, and Xlib reads the table itself as it always did.
  void Wait(std::chrono::milliseconds most = std::chrono::milliseconds(250));

 private:
  pid_t copy_ = -1;
  int done_ = -1;                  // closed by the copy when it is done
  std::filesystem::path filling_;  // where Xlib in the copy writes the table
};

}  // namespace vajeh::sdl
