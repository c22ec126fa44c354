#include "screens/level_tile.h"

#include <string>

#include "core/art.h"
#include "core/pref_keys.h"
#include "engine/preferences.h"
#include "engine/world.h"

namespace vajeh {
namespace {

// Undoes the tile's own scale on a child, so it is drawn at its size.
void KeepShape(engine::Object* child) {
  if (!child || !child->parent()) return;
  const engine::Vec3 tile = child->parent()->rect.localScale;
  if (tile.x <= 0 || tile.y <= 0) return;
  child->rect.localScale = {1 / tile.x, 1 / tile.y, 1};
}

}  // namespace

void LevelTile::Awake() {
  // A copy shown elsewhere (the page beside) keeps what its original found.
  if (!grid || object().parent() != grid.get()) return;
  // Made as the grid's last child: its place is its level.
  level = object().siblingIndex() + 1;
  // Read as the level select reads it: no key means level 1 is open.
  const int highest = world().prefs().GetInt(std::string(kHighestUnlockedLevel), 1);
  const bool current = level == highest;
  if (number) {
    number->text = std::to_string(level);
    number->color = current ? art::kTextOnAccent : art::kText;
  }
  if (numberPill)
    if (auto* pill = numberPill->GetComponent<engine::Picture>())
      pill->sprite = art::Builtin(current ? art::kButton : art::kPanel);
  if (solvedMark) solvedMark->SetActive(level < highest);
}

void LevelTile::OnEnable() { KeepShapes(); }
void LevelTile::Start() { KeepShapes(); }

void LevelTile::KeepShapes() {
  KeepShape(numberPill.get());
  KeepShape(solvedMark.get());
}

void LevelTile::RemapReferences(const engine::InstantiateMap& map) {
  map.Remap(grid);
  map.Remap(numberPill);
  map.Remap(number);
  map.Remap(solvedMark);
}

}  // namespace vajeh
