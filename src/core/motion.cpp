/*
 * Builds animation clips, each a length in seconds plus a function that sets drawing values on an
 * object's Appearance for a progress t running up to 1. Play registers a clip on the object's
 * Animator and starts it. The clips write absolute values instead of adding to the current ones,
 * so a step depends on t and the captured arguments alone. Nothing here resets fields that another
 * clip has written.
 */
#include "core/motion.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/object.h"

namespace vajeh::motion {

engine::Appearance& AppearanceOf(engine::Object& object) {
  if (auto* appearance = object.GetComponent<engine::Appearance>()) return *appearance;
  return object.AddComponent<engine::Appearance>();
}

void Play(engine::Object& object, const std::string& trigger, engine::AnimationClip clip) {
  // Called for its side effect: the component exists before the clip first runs.
  AppearanceOf(object);
  auto* animator = object.GetComponent<engine::Animator>();
  if (!animator) animator = &object.AddComponent<engine::Animator>();
  // The clip goes in before the trigger is set, because the trigger refers to it by name.
  animator->AddClip(trigger, std::move(clip));
  animator->SetTrigger(trigger);
}

float EaseOutCubic(float t) {
  // At t = 0.5, u is 0.5 and the result is 1 - 0.125 = 0.875.
  float u = 1 - t;
  return 1 - u * u * u;
}

float EaseOutBack(float t) {
  constexpr float kBack = 1.70158f;
  // u runs from -1 to 0, so the cubic term is negative and the square term positive. At t = 0.5
  // they give 1 - 0.338 + 0.425, about 1.09.
  float u = t - 1;
  return 1 + (kBack + 1) * u * u * u + kBack * u * u;
}

engine::AnimationClip Shake(float seconds, float amplitude) {
  return {seconds, [amplitude](engine::Object& object, float t) {
            // Squared, so the swing dies quickly: halfway through, an amplitude of 26 is down to
            // 6.5.
            float fade = (1 - t) * (1 - t);
            AppearanceOf(object).offset.x =
                t >= 1 ? 0 : amplitude * fade * std::sin(t * 7 * std::numbers::pi_v<float>);
          }};
}

engine::AnimationClip Flash(engine::Color colour, float seconds) {
  return {seconds, [colour](engine::Object& object, float t) {
            engine::Color tint = colour;
            // Full at once, then fading: the eye catches the change, not a ramp.
            tint.a = t >= 1 ? 0 : colour.a * (1 - t) * (1 - t);
            AppearanceOf(object).tint = tint;
          }};
}

engine::AnimationClip FlyFrom(engine::Vec2 from, float seconds) {
  return {seconds, [from](engine::Object& object, float t) {
            engine::Appearance& look = AppearanceOf(object);
            look.origin = from;
            // Weight 1 draws at `from` and 0 at the layout place; at t = 0.5 it is already down to
            // 0.125.
            look.originWeight = t >= 1 ? 0 : 1 - EaseOutCubic(t);
          }};
}

engine::AnimationClip PopIn(float seconds) {
  return {seconds, [](engine::Object& object, float t) {
            engine::Appearance& look = AppearanceOf(object);
            // Starts at 0.3, is about 1.06 at t = 0.5, and ends on exactly 1.
            look.scale = t >= 1 ? 1 : 0.3f + 0.7f * EaseOutBack(t);
            look.opacity = std::min(1.0f, t * 3);
          }};
}

engine::AnimationClip Pulse(float seconds) {
  return {seconds, [](engine::Object& object, float t) {
            // Half a sine wave, peaking at 1.15 when t = 0.5. The end is set to 1 outright, as the
            // sine of a float pi is not exactly zero.
            AppearanceOf(object).scale =
                t >= 1 ? 1 : 1 + 0.15f * std::sin(t * std::numbers::pi_v<float>);
          }};
}

engine::AnimationClip FadeIn(float seconds) {
  return {seconds, [](engine::Object& object, float t) { AppearanceOf(object).opacity = t; }};
}

engine::AnimationClip FadeOut(float seconds) {
  return {seconds, [](engine::Object& object, float t) {
            engine::Appearance& look = AppearanceOf(object);
            look.opacity = 1 - t;
            // Shrinks to 0.65 at t = 1, and the clip does not restore it.
            look.scale = 1 - 0.35f * EaseOutCubic(t);
          }};
}

engine::AnimationClip FlyTo(engine::Vec2 to, float seconds) {
  return {seconds, [to](engine::Object& object, float t) {
            engine::Appearance& look = AppearanceOf(object);
            look.origin = to;
            float eased = t * t * (3 - 2 * t);
            look.originWeight = eased;
            look.scale = 1 - 0.4f * eased;
            // Opaque until t = 0.7, then a straight fall: 0.5 at t = 0.85. The max stops it going
            // below zero.
            look.opacity = t < 0.7f ? 1 : std::max(0.0f, (1 - t) / 0.3f);
          }};
}

engine::AnimationClip CountUp(int from, int to, float seconds) {
  return {
      seconds, [from, to](engine::Object& object, float t) {
        engine::Appearance& look = AppearanceOf(object);
        // Switched off at t = 1, which hands the drawing back to the label's own text.
        look.showsText = t < 1;
        look.shownText = std::to_string(
            from + static_cast<int>(std::lround(static_cast<float>(to - from) * EaseOutCubic(t))));
      }};
}

engine::AnimationClip RiseIn(float distance, float seconds) {
  return {seconds, [distance](engine::Object& object, float t) {
            engine::Appearance& look = AppearanceOf(object);
            // From 320 the offset starts at -320 and is -40 at t = 0.5.
            look.offset.y = t >= 1 ? 0 : -distance * (1 - EaseOutCubic(t));
            look.opacity = std::min(1.0f, t * 2);
          }};
}

}  // namespace vajeh::motion
