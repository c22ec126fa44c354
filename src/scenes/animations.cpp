/*
 * Each clip pairs a length in seconds with a stateless function that sets the object's look from
 * the progress t alone, so a skipped frame leaves no error behind.
 */
#include "scenes/animations.h"

#include <cmath>
#include <numbers>

#include "core/access_settings.h"
#include "engine/appearance.h"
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
            // Read on every call, so a change of the setting takes effect in the middle of a
            // wiggle.
            if (ReduceMotion(button.world())) {
              // Calm motion: the button dims a little and comes back, in place.
              auto* look = button.GetComponent<engine::Appearance>();
              if (!look) look = &button.AddComponent<engine::Appearance>();
              // Lowest at t = 0.5, where opacity is 0.55; the end is set to exactly 1 because the
              // float sine of pi is not quite 0.
              look->opacity = t >= 1 ? 1 : 1 - 0.45f * std::sin(std::numbers::pi_v<float> * t);
              // Clears any tilt left by a swing that the setting cut short.
              button.rect.rotationZ = 0;
              return;
            }
            // Three swings under an envelope that is 0 at both ends.
            constexpr float kPeakDegrees = 14;
            float envelope = std::sin(std::numbers::pi_v<float> * t) * (1 - t);
            // The envelope peaks near 0.58, so 1.6 lifts it to about 0.93 and the tilt stays under
            // kPeakDegrees: at t = 0.25 it is about -11.9 degrees.
            float angle =
                kPeakDegrees * 1.6f * envelope * std::sin(6 * std::numbers::pi_v<float> * t);
            button.rect.rotationZ = t >= 1 ? 0 : angle;
          }};
}

}  // namespace vajeh
