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
  ASSERT_EQ(levels.size(), 180u);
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
  std::istringstream in("expect label CoinWallet/CoinText \"" + std::to_string(500 + 10 * 180) +
                        "\"\n");
  std::ostringstream out, err;
  EXPECT_EQ(vajeh::ScriptRunner(game, out, err).Run(in, "coins"), 0) << err.str();
}

// The longest answers (کاروانسرا, nine letters) ran their row of slots off
// both sides of the screen.
TEST_F(WholePackTest, EveryAnswerRowFitsTheScreen) {
  const float width = game.world().canvasSize().x;
  for (const vajeh::LevelData& level : game.pack().levels) {
    game.world().LoadSceneNow(std::to_string(level.number));
    game.RunFor(0.1f);
    engine::Object& rows = Named("Answer");
    for (int r = 0; r < rows.childCount(); ++r) {
      engine::Object& row = rows.child(r);
      for (int i = 0; i < row.childCount(); ++i) {
        for (engine::Vec2 corner : row.child(i).WorldCorners()) {
          EXPECT_GE(corner.x, 0) << "level " << level.number << ", slot " << i << " of row " << r;
          EXPECT_LE(corner.x, width)
              << "level " << level.number << ", slot " << i << " of row " << r;
        }
      }
    }
  }
}

}  // namespace
