/*
 * Loads scenes in a stepped game and checks which SoundPlayer lives on, what it plays and when its
 * absence is logged. The fixture gives each test its own game on a temporary data folder. A test
 * loads a scene, steps the game, and then reads the component, the audio output and the log, whose
 * lines gather over the whole test.
 */
#include "core/services/sound_player.h"

#include <gtest/gtest.h>

#include "app/stepped_game.h"
#include "engine/world.h"
#include "puzzle/level.h"
#include "support/temp_dir.h"

namespace {

class SoundPlayerTest : public ::testing::Test {
 protected:
  SoundPlayerTest()
      : game(vajeh::GameOptions{dir.path(), VAJEH_SOURCE_DIR "/content", 5, std::nullopt}) {}
  size_t Players() { return game.world().FindComponents<vajeh::SoundPlayer>(true).size(); }
  // Stands before game because members are built in this order and destroyed in reverse: the game
  // is given dir.path() while it is built, and the folder outlasts it.
  TempDir dir;
  vajeh::SteppedGame game;
};

}  // namespace

TEST_F(SoundPlayerTest, OneInstanceSurvivesEveryLoadAndLaterCopiesGo) {
  game.world().LoadSceneNow("Levels");
  game.Step();
  ASSERT_EQ(Players(), 1u);
  vajeh::SoundPlayer* first = game.world().FindComponent<vajeh::SoundPlayer>();
  ASSERT_NE(first->audioSource.get(), nullptr);
  for (const char* scene : {"1", "Menu"}) {
    game.world().LoadSceneNow(scene);
    // Asked before the step too: the lookup has to give the surviving player right after the load,
    // not only once a frame has run.
    EXPECT_EQ(vajeh::FindSoundPlayer(game.world()), first) << scene;
    game.Step();
    EXPECT_EQ(Players(), 1u) << scene;
    EXPECT_EQ(game.world().FindComponent<vajeh::SoundPlayer>(), first) << scene;
  }
  EXPECT_FALSE(game.log().Contains("SoundPlayer not found in scene!"));
}

TEST_F(SoundPlayerTest, ClipsPlayAsOneShotsOnItsChannelAtTheMasterVolume) {
  game.world().LoadSceneNow("1");
  game.Step();
  auto* player = game.world().FindComponent<vajeh::SoundPlayer>();
  player->PlayLetterClick();
  player->PlayLetterClick();  // overlaps the first, never cuts it
  game.world().audio().SetMasterVolume(0);
  player->PlayWin();
  player->PlayButtonClick();
  EXPECT_EQ(player->audioSource->played(),
            (std::vector<std::string>{"letter_click", "letter_click", "win", "button_click"}));
  // Each shot keeps the volume it started with: both letter clicks came before SetMasterVolume(0)
  // and read 1, the later two read 0 yet still count as played.
  EXPECT_EQ(game.audioOutput().volumes, (std::vector<float>{1, 1, 0, 0}));

  player->win = {};
  player->PlayWin();
  EXPECT_EQ(player->audioSource->playCount(), 4) << "an absent clip plays nothing";
}

TEST_F(SoundPlayerTest, TwoCopiesInOneSceneBothGo) {
  engine::World& world = game.world();
  world.RegisterScene("Twins", [](engine::World& w) {
    w.Create("A").AddComponent<vajeh::SoundPlayer>();
    w.Create("B").AddComponent<vajeh::SoundPlayer>();
  });
  world.LoadSceneNow("Twins");
  game.Step();
  // Zero, not one: neither twin is kept as the survivor.
  EXPECT_EQ(Players(), 0u);
  EXPECT_EQ(vajeh::FindSoundPlayer(world), nullptr);
  EXPECT_TRUE(game.log().Contains("SoundPlayer not found in scene!"));
}

TEST_F(SoundPlayerTest, LevelWithoutAPlayerWarnsAndPlaysOnSilently) {
  engine::World& world = game.world();
  world.LoadSceneNow("1");
  // Take the player away before the level starts.
  world.RemoveNow(*world.persistentRoot().FindChild("SoundPlayer"));
  game.Step();
  // The level and each other controller of the scene that looks it up warn.
  int atStart = game.log().Count("SoundPlayer not found in scene!");
  // Only a lower bound, since the count depends on the scene's controllers; the click below is
  // measured against it and must add exactly one.
  EXPECT_GE(atStart, 1);
  auto* level = world.FindComponent<vajeh::Level>();
  level->OnLetterClicked(level->GetLettersParent()->child(0));
  EXPECT_EQ(game.log().Count("SoundPlayer not found in scene!"), atStart + 1)
      << "the placed letter looks it up too";
  EXPECT_TRUE(game.audioOutput().played.empty());
}
