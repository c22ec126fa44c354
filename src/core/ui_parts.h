#pragma once
// Placing screen objects when they are authored in code.
#include "engine/math.h"

namespace engine {
class Object;
}

namespace vajeh {

// Fills the parent's rectangle.
void Stretch(engine::Object& object);

// Anchors the object at one point of its parent (fractions), with its pivot,
// its offset from that point and its size.
void Place(engine::Object& object, engine::Vec2 anchor, engine::Vec2 pivot, engine::Vec2 position,
           engine::Vec2 size);

// The same with the pivot at the object's centre.
void Place(engine::Object& object, engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size);

}  // namespace vajeh
