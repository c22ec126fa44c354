// The crash sweep: each action that changes both save files (a win, a hint
// purchase, a reward) is cut at every one of its disk steps in turn, as a
// killed game or a full disk would cut it, and the game started afresh over
// the folder must show the action wholly done or not at all. Every step the
// saving code takes is counted (creating, writing, flushing, renaming and
// removing files, making and flushing folders). A folder that refuses its
// flush after a file was replaced is followed by a kill at every later step:
// the replaced file is the truth the next action must start from.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/stepped_game.h"
#include "coins/coin_manager.h"
#include "coins/show_ad.h"
#include "core/pref_keys.h"
#include "engine/atomic_file.h"
#include "engine/world.h"
#include "hints/hint.h"
#include "support/game_fixture.h"
#include "support/temp_dir.h"

namespace {

// What the player has after the action: the balance and the action's own
// record in the preferences.
struct Earned {
  int coins = 0;
  std::string record;
  bool operator==(const Earned&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Earned& earned) {
  return out << earned.coins << " coins, record \"" << earned.record << "\"";
}

struct Action {
  const char* name;
  const char* scene;
  std::function<void(vajeh::SteppedGame&)> act;
  std::function<std::string(engine::PreferenceStore&)> record;
  // Played this many times in one run; each may be wholly done or not.
  int times = 1;
};

// Names the action in the test's name and its failures.
void PrintTo(const Action& action, std::ostream* out) { *out << action.name; }

std::unique_ptr<vajeh::SteppedGame> StartGame(const TempDir& dir, const std::string& scene) {
  auto game = std::make_unique<vajeh::SteppedGame>(
      vajeh::GameOptions{dir.path(), VAJEH_SOURCE_DIR "/content", 5, kNoonInTehran});
  game->world().LoadSceneNow(scene);
  game->RunFor(0.2f);
  return game;
}

// A restarted game's view of the folder.
Earned Restarted(const TempDir& dir, const Action& action) {
  auto game = StartGame(dir, "Levels");
  const vajeh::CoinManager* wallet = vajeh::CoinManager::Instance();
  return {wallet ? wallet->GetCoins() : -1, action.record(game->prefs())};
}

void Type(vajeh::SteppedGame& game, const char* letter) {
  game.world().QueueText(letter);
  game.RunFor(0.05f);
}

const Action kActions[] = {
    {"win of level 1", "1",
     [](vajeh::SteppedGame& game) {
       Type(game, "آ");
       Type(game, "ب");
     },
     [](engine::PreferenceStore& prefs) {
       return std::to_string(prefs.GetInt(std::string(vajeh::kHighestUnlockedLevel), 1));
     }},
    {"reveal-letter hint", "1",
     [](vajeh::SteppedGame& game) { game.world().FindComponent<vajeh::Hint>()->RevealLetter(0); },
     [](engine::PreferenceStore& prefs) {
       return prefs.GetString(
           vajeh::HintKey(vajeh::kHintLevelPrefix, "1", vajeh::kHintRevealedIndexes));
     }},
    {"rewarded video", "Menu",
     [](vajeh::SteppedGame& game) {
       vajeh::ShowAd::OnRewardedClosed(game.world(), {"", true});
     },
     [](engine::PreferenceStore& prefs) {
       return std::to_string(prefs.GetInt(std::string(vajeh::kRewardCount), 0));
     }},
    // The second starts from what the first left on the disk.
    {"two rewarded videos", "Menu",
     [](vajeh::SteppedGame& game) {
       vajeh::ShowAd::OnRewardedClosed(game.world(), {"", true});
     },
     [](engine::PreferenceStore& prefs) {
       return std::to_string(prefs.GetInt(std::string(vajeh::kRewardCount), 0));
     },
     2},
};

// Plays the action over a fresh folder with `faults` installed from its
// first step to the end of the run, then restarts.
Earned PlayCut(const Action& action, engine::AtomicWriteFaults& faults, int times) {
  TempDir dir;
  {
    auto game = StartGame(dir, action.scene);
    engine::SetAtomicWriteFaultsForTest(&faults);
    for (int i = 0; i < times; ++i) {
      action.act(*game);
      game->RunFor(0.3f);
    }
    game.reset();  // a killed game writes nothing more
  }
  engine::SetAtomicWriteFaultsForTest(nullptr);
  Earned first = Restarted(dir, action);
  EXPECT_EQ(Restarted(dir, action), first) << "a second start must find the same";
  return first;
}

class CrashSweep : public ::testing::TestWithParam<Action> {
 protected:
  // What a restart may find: the action done any number of its times.
  bool Whole(const Earned& earned) const {
    return std::find(whole_.begin(), whole_.end(), earned) != whole_.end();
  }
  void SetUp() override {
    for (int times = 0; times <= GetParam().times; ++times) {
      engine::AtomicWriteFaults none;
      whole_.push_back(PlayCut(GetParam(), none, times));
    }
  }
  std::vector<Earned> whole_;
};

TEST_P(CrashSweep, EveryCutOfAnActionLeavesItWhollyDoneOrNotAtAll) {
  const Action& action = GetParam();
  ASSERT_NE(whole_.front(), whole_.back());
  engine::AtomicWriteFaults counting;
  PlayCut(action, counting, action.times);
  ASSERT_GT(counting.steps, 4);
  for (engine::FileStep kind :
       {engine::FileStep::Create, engine::FileStep::Write, engine::FileStep::Flush,
        engine::FileStep::Rename, engine::FileStep::FlushFolder})
    EXPECT_NE(std::find(counting.taken.begin(), counting.taken.end(), kind), counting.taken.end())
        << "a kind of step the sweep never saw: " << static_cast<int>(kind);
  int cuts = 0;
  for (int step = 1; step <= counting.steps; ++step) {
    SCOPED_TRACE("step " + std::to_string(step) + " of " + std::to_string(counting.steps));
    engine::AtomicWriteFaults killed;
    killed.crashAtStep = step;
    const Earned cut = PlayCut(action, killed, action.times);
    EXPECT_TRUE(Whole(cut)) << cut;
    // A disk that refuses one step and then works again: the game goes
    // on, and what it saved later must not split the action either.
    engine::AtomicWriteFaults refused;
    refused.failAtStep = step;
    const Earned failed = PlayCut(action, refused, action.times);
    EXPECT_TRUE(Whole(failed)) << failed;
    cuts += 2;
    if (counting.taken[step - 1] != engine::FileStep::FlushFolder) continue;
    // The folder refused its flush after a replacement; a kill at any step
    // after it.
    for (int kill = step + 1; kill <= refused.steps + 1; ++kill) {
      SCOPED_TRACE("killed at step " + std::to_string(kill) + " after the refused flush");
      engine::AtomicWriteFaults both;
      both.failAtStep = step;
      both.crashAtStep = kill;
      const Earned after = PlayCut(action, both, action.times);
      EXPECT_TRUE(Whole(after)) << after;
      ++cuts;
    }
  }
  ::testing::Test::RecordProperty("steps", counting.steps);
  ::testing::Test::RecordProperty("cuts", cuts);
}

INSTANTIATE_TEST_SUITE_P(Actions, CrashSweep, ::testing::ValuesIn(kActions),
                         [](const ::testing::TestParamInfo<Action>& info) {
                           std::string name;
                           for (const char* c = info.param.name; *c; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name;
                         });

}  // namespace
