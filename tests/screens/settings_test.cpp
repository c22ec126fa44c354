/*
 * Checks that the settings panel turns the stored SoundState into a master volume, a pair of
 * toggles and a pair of tinted icons, and that its switch stores the player's choice. Tests set
 * the preference if they need one, open the menu and then call TurnOnSound or TurnOffSound.
 * ExpectShown compares the whole visible state at once, while the write and save counters separate
 * applying a state from storing it.
 */
#include "screens/settings.h"

#include <gtest/gtest.h>

#include "screen_fixture.h"

namespace vajeh {
namespace {

const engine::Color kGrey{130 / 255.0f, 130 / 255.0f, 130 / 255.0f, 1};
const engine::Color kWhite{1, 1, 1, 1};

class SettingsTest : public testing::ScreenTest {
 protected:
  void OpenMenu() {
    RegisterScenes({"Menu"}, [this](engine::World& w, const std::string&) {
      AddSoundPlayer(w);
      auto& s = w.Create("SettingsPanel").AddComponent<Settings>();
      s.toggleOn = &w.Create("ToggleOn", &s.object());
      s.toggleOff = &w.Create("ToggleOff", &s.object());
      s.soundOnIcon = &w.Create("SoundOn", &s.object());
      s.soundOnIcon->AddComponent<engine::Picture>();
      s.soundOffIcon = &w.Create("SoundOff", &s.object());
      s.soundOffIcon->AddComponent<engine::Picture>();
      settings = &s;
    });
    world.LoadSceneNow("Menu");
    Frame();
  }
  // The toggles and the icons are exact opposites: one toggle is active, and the icon of the
  // current state is white while the other is grey.
  void ExpectShown(bool isOn) {
    EXPECT_EQ(world.audio().masterVolume(), isOn ? 1.0f : 0.0f);
    EXPECT_EQ(settings->toggleOn->activeSelf(), isOn);
    EXPECT_EQ(settings->toggleOff->activeSelf(), !isOn);
    EXPECT_EQ(settings->soundOnIcon->GetComponent<engine::Picture>()->color, isOn ? kWhite : kGrey);
    EXPECT_EQ(settings->soundOffIcon->GetComponent<engine::Picture>()->color,
              isOn ? kGrey : kWhite);
  }
  engine::Ref<Settings> settings;
};

struct StoredCase {
  bool stored;
  // Used only when stored is true; otherwise the key is left out.
  int value;
  bool isOn;
};

class SettingsStartup : public SettingsTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(SettingsStartup, AppliesTheStoredStateWithoutWritingIt) {
  if (GetParam().stored) prefs.SetInt("SoundState", GetParam().value);
  world.audio().SetMasterVolume(GetParam().isOn ? 0.0f : 1.0f);  // the opposite, to see it change
  // Counted after the test's own SetInt, so any increase would come from the panel.
  const int writes = prefs.WriteCount();
  OpenMenu();
  ExpectShown(GetParam().isOn);
  EXPECT_EQ(prefs.WriteCount(), writes);
  EXPECT_EQ(prefs.HasKey("SoundState"), GetParam().stored);
  EXPECT_EQ(Clicks(), 0);
}

// A missing key means sound on, but of the stored values only 1 does: 2 counts as off.
INSTANTIATE_TEST_SUITE_P(SoundState, SettingsStartup,
                         ::testing::Values(StoredCase{false, 0, true}, StoredCase{true, 1, true},
                                           StoredCase{true, 0, false}, StoredCase{true, 2, false}));

TEST_F(SettingsTest, TheSwitchStoresSavesAndAppliesTheSound) {
  OpenMenu();
  const int saves = prefs.SaveCount();
  settings->TurnOffSound();
  ExpectShown(false);
  EXPECT_EQ(prefs.GetInt("SoundState", -1), 0);
  EXPECT_EQ(prefs.SaveCount(), saves + 1);
  // The click of the switch is heard at the volume before the change.
  ASSERT_EQ(audio.volumes.size(), 1u);
  EXPECT_EQ(audio.volumes[0], 1.0f);

  settings->TurnOnSound();
  settings->TurnOnSound();
  ExpectShown(true);
  EXPECT_EQ(prefs.GetInt("SoundState", -1), 1);
  // The second TurnOnSound changes nothing and still saves and clicks, so three calls give three
  // of each.
  EXPECT_EQ(prefs.SaveCount(), saves + 3);
  EXPECT_EQ(Clicks(), 3);
}

TEST_F(SettingsTest, SoundTurnedOffStaysOffAfterARestart) {
  OpenMenu();
  settings->TurnOffSound();
  engine::PreferenceStore reopened(temp / "prefs.txt", &log);
  EXPECT_EQ(reopened.GetInt("SoundState", -1), 0);
}

// There are no toggles, no off icon and no sound player, and the one icon has no Picture. The
// volume must still follow the stored state and the switch.
TEST_F(SettingsTest, MissingSwitchPartsAreSkipped) {
  RegisterScenes({"Menu"}, [this](engine::World& w, const std::string&) {
    auto& s = w.Create("SettingsPanel").AddComponent<Settings>();
    s.soundOnIcon = &w.Create("IconWithoutImage", &s.object());
    settings = &s;
  });
  prefs.SetInt("SoundState", 0);
  world.LoadSceneNow("Menu");
  Frame();
  EXPECT_EQ(world.audio().masterVolume(), 0.0f);
  settings->TurnOnSound();
  EXPECT_EQ(world.audio().masterVolume(), 1.0f);
}

}  // namespace
}  // namespace vajeh
