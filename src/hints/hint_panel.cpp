/*
 * Swaps three item pictures at start when the scene's level number is below the highest unlocked
 * one.
 */
#include "hints/hint_panel.h"

#include <string>

#include "core/level_number.h"
#include "core/pref_keys.h"
#include "engine/preferences.h"
#include "engine/world.h"

namespace vajeh {

void HintPanel::Start() {
  std::optional<int> levelNumber = ParseLevelNumber(world().activeSceneName());
  int highest = world().prefs().GetInt(std::string(kHighestUnlockedLevel), 1);
  // With 3 as the highest unlocked level, level 2 gets the free pictures and level 3 keeps its
  // own.
  if (!levelNumber || *levelNumber >= highest) return;
  if (ImageItem1) ImageItem1->sprite = SpriteItem1_Free;
  if (ImageItem2) ImageItem2->sprite = SpriteItem2_Free;
  if (ImageItem3) ImageItem3->sprite = SpriteItem3_Free;
}

void HintPanel::RemapReferences(const engine::InstantiateMap& map) {
  map.Remap(ImageItem1);
  map.Remap(ImageItem2);
  map.Remap(ImageItem3);
}

}  // namespace vajeh
