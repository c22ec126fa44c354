#pragma once
// The win panel's share button: tells friends which level was solved and
// invites them to the game, without a word of the answer, its letters or its
// explanation.
#include <string>

#include "engine/component.h"

namespace vajeh {

class ShareWin : public engine::Cloneable<ShareWin, engine::Behaviour> {
 public:
  // Button click: hands the text to the world's sharing service.
  void Share();
};

// The text shared for a win of level `levelNumber` (0: not a level).
std::string ShareText(int levelNumber);

}  // namespace vajeh
