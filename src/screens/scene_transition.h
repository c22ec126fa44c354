#pragma once
// The one way the game changes scenes: the closing animation of the scene's
// transition object (tag "Transition", trigger "Close"), a 0.6 s wait, then
// the load by name. Each screen controller keeps its own `transitionAnimator`
// and runs the routine as one of its own timed routines, so a scene change
// still waiting dies with the scene that asked for it.

#include <string>

#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/ui.h"

namespace engine {
class World;
}

namespace vajeh {

inline constexpr const char* kTransitionTag = "Transition";
inline constexpr const char* kCloseTrigger = "Close";
inline constexpr float kTransitionSeconds = 0.6f;

enum class MissingTransition { Silent, Warn };

// The animator of the shown object tagged "Transition", null when that object
// has none. When there is no such object: null, and with Warn the warning
// "Transition object with tag 'Transition' not found!" is logged.
engine::Animator* FindTransitionAnimator(const engine::World& world, MissingTransition missing);

// With an animator: fires "Close", waits 0.6 s, then asks for sceneName.
// Without one: asks at once (the first pass of the routine). The load itself
// happens at the end of that frame (World::LoadScene). Every call is its own
// routine; nothing merges two requests. Start it with
// owner.StartRoutine(LoadSceneWithTransition(...)).
engine::Routine LoadSceneWithTransition(engine::World& world,
                                        engine::Ref<engine::Animator> transitionAnimator,
                                        std::string sceneName);

}  // namespace vajeh
