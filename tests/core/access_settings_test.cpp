/*
 * Checks how accessibility and colour settings are read from and written to a preference file in a
 * temporary directory. Raw SetInt and SetString calls produce values the setters would not write,
 * and the readers must fall back on them. Persistence is checked by opening another
 * PreferenceStore on the same path, which plays the part of the next run.
 */
#include "core/access_settings.h"

#include <gtest/gtest.h>

#include "core/pref_keys.h"
#include "engine/preferences.h"
#include "support/temp_dir.h"

namespace vajeh {
namespace {

// A switch is on only for the stored number 1. A plain non-zero test would fail on 2 and -1, and
// the text "1" must not be converted to a number.
TEST(AccessSettings, AbsentOrUnknownValuesReadAsTheDefaults) {
  TempDir dir;
  engine::PreferenceStore prefs(dir / "prefs.json", nullptr);
  EXPECT_FALSE(ReduceMotion(prefs));
  EXPECT_FALSE(HighContrast(prefs));
  EXPECT_FALSE(ReadClueAloud(prefs));
  EXPECT_EQ(TextSizeSetting(prefs), TextSize::Normal);

  // A hand-edited file: numbers the game never writes, and a text.
  prefs.SetInt(std::string(kReduceMotion), 2);
  prefs.SetInt(std::string(kHighContrast), -1);
  prefs.SetString(std::string(kReadClueAloud), "1");
  prefs.SetInt(std::string(kTextSize), 3);
  EXPECT_FALSE(ReduceMotion(prefs));
  EXPECT_FALSE(HighContrast(prefs));
  EXPECT_FALSE(ReadClueAloud(prefs));
  EXPECT_EQ(TextSizeSetting(prefs), TextSize::Normal);
}

// Dark colours: the device's own unless the player chose; a value the game
// never writes follows the device.
TEST(AccessSettings, ColoursFollowTheDeviceUnlessChosen) {
  TempDir dir;
  engine::PreferenceStore prefs(dir / "prefs.json", nullptr);
  struct Case {
    int stored;  // -1: absent
    bool deviceDark, dark;
  };
  // The choices 1 (light) and 2 (dark) are paired with the opposite device state, so passing means
  // the choice won. Absent, 0 and 7 give the device's answer.
  for (const Case& c : {Case{-1, false, false}, Case{-1, true, true}, Case{0, true, true},
                        Case{1, true, false}, Case{2, false, true}, Case{7, true, true}}) {
    if (c.stored < 0)
      prefs.DeleteKey(std::string(kColourScheme));
    else
      prefs.SetInt(std::string(kColourScheme), c.stored);
    EXPECT_EQ(DarkColours(prefs, c.deviceDark), c.dark) << c.stored << " " << c.deviceDark;
  }
  SetColourScheme(prefs, ColourScheme::Dark);
  // Opened while the first store is still alive, so the value must have reached the file in the
  // setter and not in a destructor.
  EXPECT_EQ(engine::PreferenceStore(dir / "prefs.json", nullptr).GetInt(std::string(kColourScheme)),
            2);
}

TEST(AccessSettings, EachSettingIsSavedAtOnceAndReadInTheNextRun) {
  TempDir dir;
  {
    engine::PreferenceStore prefs(dir / "prefs.json", nullptr);
    SetReduceMotion(prefs, true);
    SetHighContrast(prefs, true);
    SetReadClueAloud(prefs, true);
    SetTextSize(prefs, TextSize::Largest);
  }
  engine::PreferenceStore next(dir / "prefs.json", nullptr);
  EXPECT_TRUE(ReduceMotion(next));
  EXPECT_TRUE(HighContrast(next));
  EXPECT_TRUE(ReadClueAloud(next));
  EXPECT_EQ(TextSizeSetting(next), TextSize::Largest);
  EXPECT_EQ(next.GetInt(std::string(kReduceMotion)), 1);

  SetReduceMotion(next, false);
  // The store written to is still open here, unlike the scoped one above, which could have saved
  // on closing.
  EXPECT_FALSE(ReduceMotion(engine::PreferenceStore(dir / "prefs.json", nullptr)));
}

}  // namespace
}  // namespace vajeh
