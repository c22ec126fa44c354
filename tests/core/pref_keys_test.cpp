/*
 * Pins the exact text of the keys built from a scene name, so that "12" gives UnlockedLevel_12 and
 * Hint_Level_12_RemovedIndexes.
 */
#include "core/pref_keys.h"

#include <gtest/gtest.h>

namespace vajeh {
namespace {

TEST(PrefKeys, PerLevelKeysAppendTheSceneName) {
  EXPECT_EQ(LettersKey("4"), "Letters_4");
  EXPECT_EQ(UnlockedLevelKey("12"), "UnlockedLevel_12");
  EXPECT_EQ(HintKey(kHintLevelPrefix, "12", kHintRemovedIndexes), "Hint_Level_12_RemovedIndexes");
  EXPECT_EQ(HintKey(kHintLevelPrefix, "3", kHintLetterSelectOpen), "Hint_Level_3_LetterSelectOpen");
}

}  // namespace
}  // namespace vajeh
