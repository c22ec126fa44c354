#pragma once
// The animation clips the scenes bind to the engine's triggers.
#include "engine/ui.h"

namespace vajeh {

// "Close": the scene transition's curtain. Fades the Picture on the animated
// object (a full-screen art::kFade curtain) from transparent to opaque in
// 0.5 s, showing it first if it was hidden, so the 0.6 s wait before the
// next scene loads ends on a covered screen.
engine::AnimationClip CloseFadeClip();

// "Rotation": the hint button's wiggle, a damped swing of rotationZ that
// settles back at exactly 0 after 0.8 s. With calm motion chosen
// ("ReduceMotion") the button instead fades down a little and back, without
// turning; the trigger's timing stays the same.
engine::AnimationClip RotationWiggleClip();

}  // namespace vajeh
