#pragma once
// What the level screen tells the scene's hint controller. The hint
// controller implements this; the level finds it by this type, and does
// without when the scene has none.

namespace vajeh {

class LevelHintHooks {
 public:
  virtual ~LevelHintHooks();
  // A player-placed letter went back to its letter button, whose pool
  // position (Level::PoolPosition: counted with no letter placed) is
  // `letterIndex`.
  virtual void OnLetterReturned(int letterIndex) = 0;
  // Forget every hint bought in the current level.
  virtual void ResetHints() = 0;
};

}  // namespace vajeh
