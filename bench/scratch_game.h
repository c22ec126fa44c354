#pragma once
// A game for a benchmark, with saves in a fresh folder of its own under
// /tmp that goes with it: the folder is removed once the game has saved and
// closed, so runs leave nothing behind.
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "app/stepped_game.h"

namespace bench {

class ScratchGame {
 public:
  // `name`: the folder's name before its random part; `clock`: the game's
  // fixed clock, if any.
  ScratchGame(const std::string& name, std::optional<engine::WallTime> clock = std::nullopt) {
    std::string pattern = "/tmp/" + name + "-XXXXXX";
    if (!mkdtemp(pattern.data())) std::abort();
    folder_ = pattern;
    game_ = std::make_unique<vajeh::SteppedGame>(
        vajeh::GameOptions{folder_, VAJEH_SOURCE_DIR "/content", 1, clock});
  }
  ScratchGame(ScratchGame&& other) noexcept
      : folder_(std::exchange(other.folder_, {})), game_(std::move(other.game_)) {}
  ScratchGame& operator=(ScratchGame&&) = delete;
  ~ScratchGame() {
    game_.reset();
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }

  vajeh::SteppedGame* operator->() const { return game_.get(); }
  // The game's own folder, for whatever else a run needs to write.
  const std::filesystem::path& folder() const { return folder_; }
  vajeh::SteppedGame& operator*() const { return *game_; }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<vajeh::SteppedGame> game_;
};

}  // namespace bench
