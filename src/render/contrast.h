#pragma once
// How readable a label is on what lies behind it: the contrast ratio of WCAG
// 2 between the label's colour and the colour behind it, both as the
// renderer would show them in a palette.
#include <optional>

#include "render/pixel_image.h"
#include "render/screen_look.h"

namespace engine {
class World;
class Object;
}  // namespace engine

namespace vajeh::render {

// Text from this size up (canvas units) reads with 3:1; smaller text needs
// 4.5:1. The canvas is 1080 units across a phone screen about 411 CSS pixels
// wide, so 24 px, the large text of WCAG, is about 63 units.
inline constexpr float kLargeTextUnits = 63;

// From 1 (the same colour) to 21 (black on white); alpha is ignored.
double ContrastRatio(Rgba a, Rgba b);

// The colour shown behind the centre of `labelObject`'s rectangle once it is
// on screen: the canvas colour with every built-in picture that is drawn
// before the label and covers that point laid over it, each painted in
// `look`'s palette and tinted. Objects hidden now count as shown when they
// hold the label (a closed panel is checked as it looks when opened).
// Nothing when a picture file lies under the label: its colours are not the
// palette's.
std::optional<Rgba> BackdropOf(const engine::World& world, const engine::Object& labelObject,
                               const ScreenLook& look);

// The label's colour laid over `backdrop`.
Rgba ShownOver(const engine::Color& color, Rgba backdrop);

}  // namespace vajeh::render
