// The crash sweep: each action that changes both save files (a win, a hint
// purchase, a reward) is cut at every one of its disk steps in turn, as a
// killed game or a full disk would cut it, and the game started afresh over
// the folder must show the action wholly done or not at all.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "app/headless_game.h"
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
  std::function<void(vajeh::HeadlessGame&)> act;
  std::function<std::string(engine::PreferenceStore&)> record;
};

std::unique_ptr<vajeh::HeadlessGame> StartGame(const TempDir& dir, const std::string& scene) {
  auto game = std::make_unique<vajeh::HeadlessGame>(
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

void Type(vajeh::HeadlessGame& game, const char* letter) {
  game.world().QueueText(letter);
  game.RunFor(0.05f);
}

const Action kActions[] = {
    {"win of level 1", "1",
     [](vajeh::HeadlessGame& game) {
       Type(game, "آ");
       Type(game, "ب");
     },
     [](engine::PreferenceStore& prefs) {
       return std::to_string(prefs.GetInt(std::string(vajeh::kHighestUnlockedLevel), 1));
     }},
    {"reveal-letter hint", "1",
     [](vajeh::HeadlessGame& game) { game.world().FindComponent<vajeh::Hint>()->RevealLetter(0); },
     [](engine::PreferenceStore& prefs) {
       return prefs.GetString(
           vajeh::HintKey(vajeh::kHintLevelPrefix, "1", vajeh::kHintRevealedIndexes));
     }},
    {"rewarded video", "Menu",
     [](vajeh::HeadlessGame& game) {
       vajeh::ShowAd::OnRewardedClosed(game.world(), {"", true});
     },
     [](engine::PreferenceStore& prefs) {
       return std::to_string(prefs.GetInt(std::string(vajeh::kRewardCount), 0));
     }},
};

// Plays the action over a fresh folder with `faults` installed from its
// first step to the end of the run, then restarts.
Earned PlayCut(const Action& action, engine::AtomicWriteFaults& faults) {
  TempDir dir;
  {
    auto game = StartGame(dir, action.scene);
    engine::SetAtomicWriteFaultsForTest(&faults);
    action.act(*game);
    game->RunFor(0.3f);
    game.reset();  // a killed game writes nothing more
  }
  engine::SetAtomicWriteFaultsForTest(nullptr);
  Earned first = Restarted(dir, action);
  EXPECT_EQ(Restarted(dir, action), first) << "a second start must find the same";
  return first;
}

TEST(CrashSweep, EveryCutOfAnActionLeavesItWhollyDoneOrNotAtAll) {
  int swept = 0;
  for (const Action& action : kActions) {
    SCOPED_TRACE(action.name);
    TempDir untouched;
    StartGame(untouched, action.scene).reset();
    const Earned before = Restarted(untouched, action);
    engine::AtomicWriteFaults counting;
    const Earned after = PlayCut(action, counting);
    ASSERT_NE(before, after);
    ASSERT_GT(counting.steps, 4);
    for (int step = 1; step <= counting.steps; ++step) {
      SCOPED_TRACE("step " + std::to_string(step) + " of " + std::to_string(counting.steps));
      engine::AtomicWriteFaults killed;
      killed.crashAtStep = step;
      const Earned cut = PlayCut(action, killed);
      EXPECT_TRUE(cut == before || cut == after) << cut;
      // A disk that refuses one step and then works again: the game goes
      // on, and what it saved later must not split the action either.
      engine::AtomicWriteFaults refused;
      refused.failAtStep = step;
      const Earned failed = PlayCut(action, refused);
      EXPECT_TRUE(failed == before || failed == after) << failed;
    }
    swept += counting.steps;
  }
  ::testing::Test::RecordProperty("steps", swept);
}

}  // namespace
