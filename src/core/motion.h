#pragma once
// The game's small animations: each moves, scales or fades an object's
// engine::Appearance only, so it is drawing and never game state. An
// animation plays on the object's Animator (added when missing) under its
// own trigger; a new one on the same object takes over from the one playing.
//
// With reduce motion on, the screens ask for the quiet forms (QuietFadeIn
// and friends) in place of shakes, flights, pops and rises.

#include <string>

#include "engine/appearance.h"
#include "engine/math.h"
#include "engine/ui.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace vajeh::motion {

// The object's Appearance, added when it has none.
engine::Appearance& AppearanceOf(engine::Object& object);
// Plays `clip` on the object under `trigger`.
void Play(engine::Object& object, const std::string& trigger, engine::AnimationClip clip);

// Eases from 0 to 1, fast at first and settling softly.
float EaseOutCubic(float t);
// Overshoots a little past 1 before settling, like something set down firmly.
float EaseOutBack(float t);

// A short sideways shake that dies away (about 0.4 s), ending at rest.
engine::AnimationClip Shake(float seconds = 0.4f, float amplitude = 26);
// Tints the subtree's pictures with `colour` and lets the tint fade out.
engine::AnimationClip Flash(engine::Color colour, float seconds = 0.45f);
// Drawn from canvas point `from` to its place in the layout.
engine::AnimationClip FlyFrom(engine::Vec2 from, float seconds = 0.15f);
// Grows from small to its size with a little overshoot.
engine::AnimationClip PopIn(float seconds = 0.25f);
// Swells a little and settles back, to draw the eye.
engine::AnimationClip Pulse(float seconds = 0.35f);
// From transparent to opaque.
engine::AnimationClip FadeIn(float seconds = 0.2f);
// From opaque to transparent and small; the object stays (callers remove it).
engine::AnimationClip FadeOut(float seconds = 0.3f);
// Drawn from its place to canvas point `to`, fading as it arrives.
engine::AnimationClip FlyTo(engine::Vec2 to, float seconds = 0.5f);
// A label drawn counting from `from` to `to` (its own text, when done).
engine::AnimationClip CountUp(int from, int to, float seconds = 0.5f);
// Rises by `distance` canvas units into its place while it fades in.
engine::AnimationClip RiseIn(float distance = 320, float seconds = 0.3f);

}  // namespace vajeh::motion
