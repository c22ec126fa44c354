// Saving as a player meets it: the whole game headless over one data folder,
// ended and started again like an app that is closed and opened.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/headless_game.h"
#include "coins/coin_manager.h"
#include "core/pref_keys.h"
#include "engine/log.h"
#include "support/game_fixture.h"
#include "support/temp_dir.h"

namespace {

// Each test keeps one data folder across several runs of the game, so a later Start knows only
// what an earlier run saved. dir_ is declared before game_, so the game is destroyed before its
// folder is.
class SavingTest : public ::testing::Test {
 protected:
  vajeh::HeadlessGame& Start(const std::string& scene) {
    // Ends the old run before the new one opens the same folder. Assigning alone would build the
    // new game while the old one still lived.
    game_.reset();
    game_ = std::make_unique<vajeh::HeadlessGame>(
        vajeh::GameOptions{dir_.path(), VAJEH_SOURCE_DIR "/content", 5, kNoonInTehran});
    game_->world().LoadSceneNow(scene);
    game_->RunFor(0.2f);
    return *game_;
  }
  vajeh::HeadlessGame& game() { return *game_; }
  void Type(const char* letter) {
    game_->world().QueueText(letter);
    game_->RunFor(0.05f);
  }
  void WinLevel1() {
    Type("آ");
    Type("ب");
    game_->RunFor(0.3f);
  }
  int Coins() { return vajeh::CoinManager::Instance()->GetCoins(); }
  int Highest() { return game_->prefs().GetInt(std::string(vajeh::kHighestUnlockedLevel), 1); }
  int Errors() {
    int n = 0;
    for (const auto& line : game_->log().Lines()) n += line.level == engine::LogLevel::Error;
    return n;
  }
  std::filesystem::path Data(const std::string& name) const { return dir_ / name; }

  TempDir dir_;
  std::unique_ptr<vajeh::HeadlessGame> game_;
};

TEST_F(SavingTest, AWinIsKeptWhenThePreferenceFileWasDeletedDuringPlay) {
  Start("1");
  ASSERT_TRUE(std::filesystem::exists(Data("prefs.txt")));  // the letter pool was stored
  // The running game must write the whole file again at its next save, without an error, from what
  // it holds in memory.
  std::filesystem::remove(Data("prefs.txt"));
  WinLevel1();
  EXPECT_EQ(Errors(), 0);
  Start("Levels");
  // Winning level 1 unlocks level 2, and the win adds 10 to the first balance of 500.
  EXPECT_EQ(Highest(), 2);
  EXPECT_EQ(Coins(), 510);
}

}  // namespace
