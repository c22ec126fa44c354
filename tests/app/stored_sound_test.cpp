// Sound switched off in an earlier run stays off, whatever scene the game
// starts on.
#include <gtest/gtest.h>

#include "app/stepped_game.h"
#include "puzzle/level.h"
#include "support/game_fixture.h"
#include "support/temp_dir.h"

namespace {

TEST(StoredSoundTest, AMutedGameStartedOnALevelPlaysNothingAudible) {
  TempDir dir;
  vajeh::GameOptions options{dir.path(), VAJEH_SOURCE_DIR "/content", 5, kNoonInTehran};
  {
    vajeh::SteppedGame earlier(options);
    earlier.prefs().SetInt("SoundState", 0);
    earlier.prefs().Save();
  }
  vajeh::SteppedGame game(options);
  game.world().LoadSceneNow("3");
  game.Step();
  auto* level = game.world().FindComponent<vajeh::Level>();
  ASSERT_NE(level, nullptr);
  game.Tap(level->GetLettersParent()->child(0));  // a letter click, routed like a finger
  const auto& volumes = game.audioOutput().volumes;
  ASSERT_FALSE(volumes.empty());
  for (float volume : volumes) EXPECT_EQ(volume, 0.0f);
}

}  // namespace
