#pragma once
// A level scene authored in code from its level's data, on the 1080 x 1920
// canvas. Tree (names the game and the hints look for):
//   LevelScreen
//     Background, Clue, LevelPicture (picture left empty for the level art),
//     Answer (word rows), Letters (letter buttons "LetterButton" with a label
//     child "Text"), ClearButton, HintPanel (hidden), WinPanel (hidden:
//     Overlay, Panel, AnswerText, ReasonText, NextButton, LevelsButton),
//     Templates (hidden: Word, LetterEmpty, LetterFill tagged "LetterFill"),
//     Level (the Level controller and the keyboard controls)
//   SoundPlayer (its own root; survives loads)

#include "engine/object.h"

namespace engine {
class World;
}

namespace vajeh {

struct LevelData;

// Builds the level's scene into `world`; for use inside a scene builder.
// Returns the screen object "LevelScreen".
engine::Object& BuildLevelScene(engine::World& world, const LevelData& level);

}  // namespace vajeh
