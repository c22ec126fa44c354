#include "scenes/transition_curtain.h"

#include "core/art.h"
#include "engine/world.h"
#include "scenes/scene_parts.h"
#include "screens/scene_transition.h"

namespace vajeh {

namespace {

constexpr int kCurtainSortOrder = 1000;

// Fades the curtain in over most of the 0.6 s wait, so the scene is covered
// before the next one appears.
engine::AnimationClip FadeInClip() {
  return engine::AnimationClip{0.5f, [](engine::Object& curtain, float t) {
                                 if (auto* picture = curtain.GetComponent<engine::Picture>()) picture->color.a = t;
                               }};
}

}  // namespace

engine::Object& AddTransitionCurtain(engine::World& world) {
  engine::Object& curtain = world.Create("Transition");
  curtain.tag = kTransitionTag;
  curtain.sortOrder = kCurtainSortOrder;
  Stretch(curtain);
  engine::Picture& picture = AddPicture(curtain, art::kFade);
  picture.color = art::kText;
  picture.color.a = 0;
  // Never in the way of a tap, even while it covers the screen.
  picture.raycastTarget = false;
  curtain.AddComponent<engine::Animator>().AddClip(kCloseTrigger, FadeInClip());
  return curtain;
}

}  // namespace vajeh
