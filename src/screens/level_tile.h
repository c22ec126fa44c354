#pragma once
// What a level-select tile says besides its picture, authored into the tile
// template so every copy carries it: the level's number (drawn in the
// player's digits), a star on a level already solved, and the current level
// (the highest unlocked) marked by its number in the accent colour. The
// level is the tile's place in the grid as it is made (the level select
// makes each one the grid's last child); a copy shown elsewhere (the page
// beside) keeps what its original found.
//
// An unlocked tile is scaled unevenly (0.75 x 0.6) by the level select; the
// number and the star are scaled back so they keep their own shape.

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui.h"

namespace vajeh {

class LevelTile : public engine::Cloneable<LevelTile, engine::Behaviour> {
 public:
  // Authored, each may be absent.
  engine::Ref<engine::Object> grid;        // the level select's grid the tiles are made in
  engine::Ref<engine::Object> numberPill;  // its picture turns accent on the current level
  engine::Ref<engine::Label> number;
  engine::Ref<engine::Object> solvedMark;
  // State: the level, 0 until the tile was made in the grid.
  int level = 0;

  void Awake() override;
  // The shapes, once the level select has unlocked and scaled its tiles.
  int ExecutionOrder() const override { return 10; }
  void OnEnable() override;
  void Start() override;
  void RemapReferences(const engine::InstantiateMap& map) override;

 private:
  void KeepShapes();
};

}  // namespace vajeh
