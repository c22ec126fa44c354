// The shipped pack played through from level 1 to its last level by the
// scripted player, tapping each answer's letters and the win panel's way on,
// as a player does.
#include <gtest/gtest.h>

#include <sstream>

#include "app/script_runner.h"
#include "app/winning_script.h"
#include "support/game_fixture.h"

namespace {

class WholePackTest : public GameTest {};

TEST_F(WholePackTest, EveryLevelIsWonWithItsOwnAnswerAndLeadsToTheNext) {
  const std::vector<vajeh::LevelData>& levels = game.pack().levels;
  ASSERT_EQ(levels.size(), 120u);
  game.world().LoadSceneNow("1");
  game.RunFor(0.1f);
  for (const vajeh::LevelData& level : levels) {
    std::string script = vajeh::WinningScript(level);
    if (level.number < static_cast<int>(levels.size()))
      script += "tap NextButton\nwait 0.7\nexpect scene " + std::to_string(level.number + 1) + "\n";
    std::istringstream in(script);
    std::ostringstream out, err;
    vajeh::ScriptRunner runner(game, out, err);
    ASSERT_EQ(runner.Run(in, "level " + std::to_string(level.number)), 0) << err.str();
  }
  // Every first win paid its ten coins.
  std::istringstream in("expect label CoinWallet/CoinText \"" + std::to_string(500 + 10 * 120) +
                        "\"\n");
  std::ostringstream out, err;
  EXPECT_EQ(vajeh::ScriptRunner(game, out, err).Run(in, "coins"), 0) << err.str();
}

}  // namespace
