#pragma once
// What a frame would draw: every shown picture and label of the world in tree
// order, placed in window pixels, and a signature of it all. The frame loop
// compares signatures to skip redrawing a screen that did not change.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math.h"
#include "render/canvas_view.h"
#include "render/screen_look.h"

namespace engine {
class World;
class Object;
struct Picture;
struct Label;
}  // namespace engine

namespace vajeh::render {

struct DrawItem {
  const engine::Object* object = nullptr;
  const engine::Picture* picture = nullptr;  // exactly one of picture and label is set
  const engine::Label* label = nullptr;
  std::string text;    // a label's text as drawn: its digits as the player reads them
  float fontSize = 0;  // a label's size as drawn, in canvas units, at the player's text size
  // The object's rectangle in window pixels: top-left, top-right, bottom-right,
  // bottom-left (clockwise on screen).
  std::array<engine::Vec2, 4> corners;
  float width = 0, height = 0;  // pixel size of the rectangle
  float angle = 0;              // degrees clockwise on screen
  bool mirrored = false;
  // A picture's tint as drawn (its own colour in the player's palette,
  // through the appearance of it and its ancestors); a label's text colour in
  // the player's palette. `opacity` is the appearance's
  // part alone, which a label's painted text takes at drawing.
  engine::Color color;
  float opacity = 1;
};

struct DrawList {
  std::vector<DrawItem> items;
  ScreenLook look;
  std::uint64_t signature = 0;
};

// Roots by draw order; within an object its picture, then its label, then its
// children. Inactive subtrees, disabled components, fully transparent colours,
// empty texts and empty rectangles draw nothing. Digits in right-to-left
// labels are drawn as Persian digits unless the player chose Latin ones;
// sizes and colours follow the player's text size and palette (ScreenLook).
// Each object's engine::Appearance moves, turns, scales, fades and tints it
// and its subtree as drawn, about the object's centre.
DrawList CollectDrawList(const engine::World& world, const CanvasView& view);

}  // namespace vajeh::render
