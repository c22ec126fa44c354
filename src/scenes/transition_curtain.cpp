#include "scenes/transition_curtain.h"

#include "core/art.h"
#include "core/layer.h"
#include "engine/world.h"
#include "scenes/animations.h"
#include "scenes/scene_parts.h"
#include "screens/scene_transition.h"

namespace vajeh {

engine::Object& AddTransitionCurtain(engine::World& world) {
  engine::Object& curtain = world.Create("Transition");
  curtain.tag = kTransitionTag;
  curtain.sortOrder = SortOrder(Layer::Dialogs);
  Stretch(curtain);
  engine::Picture& picture = AddPicture(curtain, art::kFade);
  picture.color = art::kText;
  picture.color.a = 0;
  // Never in the way of a tap, even while it covers the screen.
  picture.raycastTarget = false;
  curtain.AddComponent<engine::Animator>().AddClip(kCloseTrigger, CloseFadeClip());
  return curtain;
}

}  // namespace vajeh
