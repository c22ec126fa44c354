#pragma once
// The hint panel's pictures: on a level won before (its number below
// "HighestUnlockedLevel", read as 1 when absent) the three item pictures
// switch to their free versions, matching the zero costs the Hint sets then.
// Decided once, when the panel first starts.
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/sprite.h"
#include "engine/ui.h"

namespace vajeh {

class HintPanel : public engine::Cloneable<HintPanel, engine::Behaviour> {
 public:
  engine::Ref<engine::Picture> ImageItem1;
  engine::Ref<engine::Picture> ImageItem2;
  engine::Ref<engine::Picture> ImageItem3;
  engine::Sprite SpriteItem1_Free;
  engine::Sprite SpriteItem2_Free;
  engine::Sprite SpriteItem3_Free;

  void Start() override;
  void RemapReferences(const engine::InstantiateMap& map) override;
};

}  // namespace vajeh
