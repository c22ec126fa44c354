#include "scenes/animations.h"

#include <cmath>
#include <numbers>

#include "engine/object.h"

namespace vajeh {

engine::AnimationClip CloseFadeClip() {
  return {0.5f, [](engine::Object& curtain, float t) {
            if (!curtain.activeSelf()) curtain.SetActive(true);
            if (auto* picture = curtain.GetComponent<engine::Picture>()) picture->color.a = t;
          }};
}

engine::AnimationClip RotationWiggleClip() {
  return {0.8f, [](engine::Object& button, float t) {
            // Three swings under an envelope that is 0 at both ends.
            constexpr float kPeakDegrees = 14;
            float envelope = std::sin(std::numbers::pi_v<float> * t) * (1 - t);
            float angle =
                kPeakDegrees * 1.6f * envelope * std::sin(6 * std::numbers::pi_v<float> * t);
            button.rect.rotationZ = t >= 1 ? 0 : angle;
          }};
}

}  // namespace vajeh
