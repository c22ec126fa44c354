#pragma once
// Xlib takes its compiled compose table for a day only (Compose(5)), so on
// the first start after that it reads the 5,700-line table again while the
// window opens, some 8 ms, with two character-set conversions for every
// line. So on such a start the game's small helper (vajeh-compose-cache,
// platform/x11) compiles the table into the cache while the game opens its
// files and SDL starts, and Xlib waits for it before it reads the table.
#include <sys/types.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <optional>

namespace vajeh::sdl {

// Whether `folder` holds a compiled table of `user`'s that Xlib would still
// take at `now` by its age. (Xlib also reads the table again once the
// system's compose file is newer; which file that is, only Xlib knows.)
bool ComposeCacheFresh(const std::filesystem::path& folder, std::time_t now, unsigned user);

// The helper beside the program (in a build) or in ../libexec/vajeh (where
// the game is installed); none in neither.
std::optional<std::filesystem::path> ComposeCacheHelper();

class ComposeCacheFiller {
 public:
  // Starts `helper` (by default ComposeCacheHelper(), looked for only then)
  // when `folder`, the cache Xlib is pointed at, holds no fresh table.
  explicit ComposeCacheFiller(const std::filesystem::path& folder,
                              std::optional<std::filesystem::path> helper = std::nullopt);
  // Waits for the helper and clears up after it.
  ~ComposeCacheFiller();
  ComposeCacheFiller(const ComposeCacheFiller&) = delete;
  ComposeCacheFiller& operator=(const ComposeCacheFiller&) = delete;

  bool started() const { return helper_ > 0; }
  // Until the table is in the cache or the helper has given up. One that
  // takes longer than `most` (a compose file on a folder that does not
  // answer) is stopped, and Xlib reads the table itself as it always did.
  void Wait(std::chrono::milliseconds most = std::chrono::milliseconds(250));

  // Has Xlib's opening of the input method, where it reads the table, wait
  // for the helper, so that the helper's work also overlaps the opening of
  // the display. That works where SDL reaches Xlib through the dynamic
  // linker, as an SDL linked with Xlib does; false elsewhere (an SDL that
  // loads Xlib itself), where the window is to Wait() before the display
  // opens. Until this filler goes.
  bool WaitAtInputMethod();

 private:
  pid_t helper_ = -1;
  int done_ = -1;                  // ends when the helper does
  std::filesystem::path filling_;  // where the helper writes the table
};

}  // namespace vajeh::sdl
