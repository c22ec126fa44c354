#include "screens/scene_transition.h"

#include "engine/log.h"
#include "engine/object.h"
#include "engine/world.h"

namespace vajeh {

engine::Animator* FindTransitionAnimator(const engine::World& world, MissingTransition missing) {
  engine::Object* transition = world.FindWithTag(kTransitionTag);
  if (transition) return transition->GetComponent<engine::Animator>();
  if (missing == MissingTransition::Warn)
    world.log().Warning("Transition object with tag 'Transition' not found!");
  return nullptr;
}

engine::Routine LoadSceneWithTransition(engine::World& world,
                                        engine::Ref<engine::Animator> transitionAnimator,
                                        std::string sceneName) {
  // The screen is on its way out: its focused button's ring would stay drawn
  // over the closing curtain.
  world.focus().Clear();
  if (transitionAnimator) {
    transitionAnimator->SetTrigger(kCloseTrigger);
    co_await engine::WaitSeconds(kTransitionSeconds);
  }
  world.LoadScene(sceneName);
}

}  // namespace vajeh
