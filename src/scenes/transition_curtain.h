#pragma once
// The scene transition's curtain: a full-screen root object tagged
// "Transition", drawn above everything, clear while the scene plays and
// fading in on the trigger "Close".

#include "engine/object.h"

namespace engine {
class World;
}

namespace vajeh {

// Adds the curtain as a root of the scene being built; returns it.
engine::Object& AddTransitionCurtain(engine::World& world);

}  // namespace vajeh
