// The set clock of scripted play and screenshots moves with the frames.
#include "support/game_fixture.h"

namespace {

TEST_F(GameTest, TheSetClockMovesWithTheFramesAndADayPassesQuickly) {
  game.world().LoadSceneNow("Menu");
  game.RunFor(10);
  EXPECT_NEAR(static_cast<double>(game.clock().Now().unixMicros - kNoonInTehran.unixMicros), 10e6,
              2e4);
  EXPECT_EQ(game.clock().Now().utcOffsetMinutes, kNoonInTehran.utcOffsetMinutes);
  // Idle stretches go in steps up to the next timer, as in the window.
  std::int64_t frames = game.world().frameCount();
  game.RunFor(86400);
  EXPECT_NEAR(static_cast<double>(game.clock().Now().unixMicros - kNoonInTehran.unixMicros),
              86410e6, 1e6);
  EXPECT_LT(game.world().frameCount() - frames, 200000);
}

}  // namespace
