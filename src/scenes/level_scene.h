#pragma once
// A level scene authored in code from its level's data, on the 1080 x 1920
// canvas. Tree (names the game and the hints look for):
//   LevelScreen
//     Background, Clue, Answer (word rows), Letters (letter buttons
//     "LetterButton" with a label child "Text"), ClearButton, HintPanel
//     (hidden), WinPanel (hidden: Overlay, Panel, Picture left empty for the
//     level art, AnswerText, ReasonText, NextButton, LevelsButton, ...),
//     Templates (hidden: Word, LetterEmpty, LetterFill tagged "LetterFill"),
//     Level (the Level controller and the keyboard controls)
//   SoundPlayer (its own root; survives loads)

#include "engine/object.h"
#include "engine/ui.h"

namespace engine {
class World;
}

namespace vajeh {

struct LevelData;
class Level;

// The parts of a level scene that the rest of the scene is bound to.
struct LevelScene {
  engine::Object& screen;  // "LevelScreen"
  Level& level;
  engine::Picture& picture;   // the level art on the win panel, left empty
  engine::Object& hintPanel;  // the empty holder the hint panel takes the place of
  engine::Object& winPanel;
  engine::Object& nextButton;    // on the win panel
  engine::Object& levelsButton;  // on the win panel
};

// Builds the level's scene into `world`; for use inside a scene builder.
LevelScene BuildLevelScene(engine::World& world, const LevelData& level);

}  // namespace vajeh
