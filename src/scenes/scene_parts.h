#pragma once
// Small authoring helpers shared by the scene builders: placing rectangles,
// pictures, labels and buttons, and the scene's sound-effect player.

#include <string>

#include "core/ui_parts.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui.h"

namespace engine {
class World;
}

namespace vajeh {

// A screen filling the canvas, its first child the background picture.
engine::Object& CreateScreen(engine::World& world, const std::string& name);

engine::Picture& AddPicture(engine::Object& object, const char* artKey);
engine::Label& AddLabel(engine::Object& object, const std::string& text, float fontSize,
                        engine::Color color);
// A button with an accent picture and a centred label child named "Text".
engine::Button& AddTextButton(engine::World& world, engine::Object& object,
                              const std::string& text);

// The scene's copy of the sound-effect player with the three clips from the
// content folder's sounds/; only the first copy of a run stays.
void AddSoundPlayer(engine::World& world);

}  // namespace vajeh
