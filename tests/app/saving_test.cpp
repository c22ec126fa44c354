// Saving as a player meets it: the whole game headless over one data folder,
// ended and started again like an app that is closed and opened.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/stepped_game.h"
#include "coins/coin_manager.h"
#include "coins/show_ad.h"
#include "core/pref_keys.h"
#include "engine/atomic_file.h"
#include "engine/log.h"
#include "support/game_fixture.h"
#include "support/temp_dir.h"

namespace {

class SavingTest : public ::testing::Test {
 protected:
  vajeh::SteppedGame& Start(const std::string& scene) {
    game_.reset();
    game_ = std::make_unique<vajeh::SteppedGame>(
        vajeh::GameOptions{dir_.path(), VAJEH_SOURCE_DIR "/content", 5, kNoonInTehran});
    game_->world().LoadSceneNow(scene);
    game_->RunFor(0.2f);
    return *game_;
  }
  vajeh::SteppedGame& game() { return *game_; }
  void Type(const char* letter) {
    game_->world().QueueText(letter);
    game_->RunFor(0.05f);
  }
  void WinLevel1() {
    Type("آ");
    Type("ب");
    game_->RunFor(0.3f);
  }
  void Reward() {
    vajeh::ShowAd::OnRewardedClosed(game_->world(), {"", true});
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
  std::vector<std::string> AllBytesInTheFolder() const {
    std::vector<std::string> all;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path()))
      if (auto bytes = engine::ReadWholeFile(entry.path())) all.push_back(*bytes);
    return all;
  }

  TempDir dir_;
  std::unique_ptr<vajeh::SteppedGame> game_;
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

// A save file and its backup that cannot be read (a file of mode 000, which
// root reads all the same, so the read is failed here; a disk error) lose
// nothing to the saves of the next run: they are moved aside first.
TEST_F(SavingTest, SavesThatCannotBeReadSurviveAStartAndAWin) {
  struct Case {
    const char* file;
    int readErrno;
  };
  for (const Case& c : {Case{"prefs.txt", EACCES}, Case{"prefs.txt", EIO},
                        Case{"coins.dat", EACCES}, Case{"coins.dat", EIO}}) {
    SCOPED_TRACE(std::string(c.file) + " errno " + std::to_string(c.readErrno));
    game_.reset();
    std::filesystem::remove_all(dir_.path());
    std::filesystem::create_directories(dir_.path());
    Start("1");
    WinLevel1();
    Reward();
    const std::string backup = std::string(c.file) + ".bak";
    const std::vector<std::string> original = {*engine::ReadWholeFile(Data(c.file)),
                                               *engine::ReadWholeFile(Data(backup))};
    engine::AtomicWriteFaults faults;
    faults.readErrno = c.readErrno;
    faults.unreadableNames = {c.file, backup};
    engine::SetAtomicWriteFaultsForTest(&faults);
    Start("1");
    WinLevel1();
    Reward();
    game_.reset();
    engine::SetAtomicWriteFaultsForTest(nullptr);
    const std::vector<std::string> now = AllBytesInTheFolder();
    for (const std::string& bytes : original)
      EXPECT_NE(std::find(now.begin(), now.end(), bytes), now.end())
          << "bytes lost: " << bytes.substr(0, 60);
  }
}

// The first win's coin file never stands without its backup: cut at every
// step, with the coin file damaged afterwards, the balance is the one before
// the win or after it, never the 0 of a file with nothing behind it.
TEST_F(SavingTest, AFirstWinCutAnywhereLeavesACoinFileWithItsBackup) {
  Start("1");
  engine::AtomicWriteFaults counting;
  engine::SetAtomicWriteFaultsForTest(&counting);
  WinLevel1();
  engine::SetAtomicWriteFaultsForTest(nullptr);
  for (int step = 1; step <= counting.steps; ++step) {
    SCOPED_TRACE("cut at step " + std::to_string(step));
    game_.reset();
    std::filesystem::remove_all(dir_.path());
    std::filesystem::create_directories(dir_.path());
    Start("1");
    engine::AtomicWriteFaults killed;
    killed.crashAtStep = step;
    engine::SetAtomicWriteFaultsForTest(&killed);
    WinLevel1();
    game_.reset();
    engine::SetAtomicWriteFaultsForTest(nullptr);
    if (std::filesystem::exists(Data("coins.dat"))) std::ofstream(Data("coins.dat")) << "damaged";
    Start("Levels");
    EXPECT_TRUE(Coins() == 500 || Coins() == 510) << Coins();
  }
}

}  // namespace
