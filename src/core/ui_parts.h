#pragma once
// Placing screen objects when they are authored in code.
#include "engine/math.h"

namespace engine {
class Object;
}

namespace vajeh {

// Points of a rectangle as fractions from its left and bottom edges, for
// anchors and pivots.
inline constexpr engine::Vec2 kCenter{0.5f, 0.5f};
inline constexpr engine::Vec2 kTop{0.5f, 1};
inline constexpr engine::Vec2 kBottom{0.5f, 0};
inline constexpr engine::Vec2 kTopLeft{0, 1};
inline constexpr engine::Vec2 kBottomRight{1, 0};
inline constexpr engine::Vec2 kBottomLeft{0, 0};

// Fills the parent's rectangle.
void Stretch(engine::Object& object);

// Anchors the object at one point of its parent (fractions), with its pivot,
// its offset from that point and its size.
void Place(engine::Object& object, engine::Vec2 anchor, engine::Vec2 pivot, engine::Vec2 position,
           engine::Vec2 size);

// The same with the pivot at the object's centre.
void Place(engine::Object& object, engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size);

}  // namespace vajeh
