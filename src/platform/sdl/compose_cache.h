#pragma once
// Xlib reads the keyboard's compose table, some 5,700 lines, each time a
// program opens its window: on a start of the game that is more than the
// whole first frame takes. It can keep a compiled copy in a cache folder and
// map that in instead (the XCOMPOSECACHE setting of Compose(5)), but a
// desktop seldom has one, so the game keeps its own.
#include <filesystem>
#include <optional>

namespace vajeh::sdl {

// $XDG_CACHE_HOME/vajeh/compose, else ~/.cache/vajeh/compose; none without
// either.
std::optional<std::filesystem::path> ComposeCacheFolder();

// While it lives, Xlib keeps its compiled compose tables in `folder`, made
// here for the player alone (Xlib passes over a folder others may write in).
// A cache the player has chosen is left as it is, and so is root, for whom
// Xlib uses none. The setting is in the environment, so this is made before
// the game starts a thread and dropped once the window is open, before any
// other program is started from the game.
class ComposeCacheSetting {
 public:
  explicit ComposeCacheSetting(const std::filesystem::path& folder,
                               unsigned user = EffectiveUser());
  ~ComposeCacheSetting();
  ComposeCacheSetting(const ComposeCacheSetting&) = delete;
  ComposeCacheSetting& operator=(const ComposeCacheSetting&) = delete;

  bool active() const { return active_; }

  static unsigned EffectiveUser();

 private:
  bool active_ = false;
};

}  // namespace vajeh::sdl
