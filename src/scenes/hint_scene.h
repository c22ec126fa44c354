#pragma once
// The hint part of a level scene, added after the level screen is built:
//   HintButton   opens the level's hint panel; wiggles ("Rotation") every 30 s
//   HintPanel    (the level's hidden holder) gets its content: the three
//                items remove / reveal / reveal-all, each a picture with its
//                cost label and a button bound to the hint, and a close button
//   LetterSelectPanel  the letter picker (hidden), copying the answer rows
//   StartHint    a closable card telling about the hint button, shown on the
//                first level only
//   Hint         the hint controller, wired to all of the above
// The panel shown when coins are short is the scene's coin panel; without one
// the hints only show their alert.
#include "engine/object.h"

#include "scenes/level_scene.h"

namespace engine {
class World;
}

namespace vajeh {

class StartHint;

// The hint parts the rest of the scene is bound to.
struct HintScene {
  engine::Object& hintPanel;
  engine::Object& picker;  // "LetterSelectPanel"
  StartHint& start;
};

// For use inside a scene builder, after BuildLevelScene; the parts go under
// the level screen and the hint panel takes the place of its holder.
HintScene AddHintsToLevelScene(engine::World& world, const LevelScene& scene,
                               engine::Object* coinPanel);

}  // namespace vajeh
