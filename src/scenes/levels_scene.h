#pragma once
// The level-select scene, authored in code on the 1080 x 1920 canvas. Tree:
//   LevelsScreen
//     Background, Title ("مرحله‌ها"), BackButton,
//     levelsParent (grid of 3 x 4 per page; first child: the level-button
//       template "LevelButton" with the lock look),
//     dotsParent (one row; first child: the dot template "Dot"),
//     NextArrow (left: Persian pages run right to left), PrevArrow (right),
//     Levels (the Levels controller)
//   Transition (curtain, tagged "Transition")
//   SoundPlayer
// Also the win panel's way on, bound into a level scene.

#include "engine/object.h"

namespace engine {
class World;
}

namespace vajeh {

class Levels;

// Builds the level select into `world`; for use inside the "Levels" builder.
// Returns its controller.
Levels& BuildLevelsScene(engine::World& world);

// Adds a WinPanel controller to `winPanel` and binds the two buttons to
// NextLevel and GoToLevels.
void AddWinPanelNavigation(engine::Object& winPanel, engine::Object& nextButton,
                           engine::Object& levelsButton);

}  // namespace vajeh
