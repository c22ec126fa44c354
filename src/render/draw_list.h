#pragma once
// What a frame would draw: every shown picture and label of the world in tree
// order, placed in window pixels, and a signature of it all. The frame loop
// compares signatures to skip redrawing a screen that did not change.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/rect.h"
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

// What the appearances of an object and its ancestors do to it as drawn:
// canvas points moved from where the layout puts them, colours faded and
// tinted.
struct DrawnThrough {
  engine::Affine move;
  float opacity = 1;
  engine::Color tint{1, 1, 1, 0};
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

// The draw list kept from one frame to the next, for the frame loop. Each
// Collect brings it up to date with the world and returns it, equal item for
// item (and in signature) to what CollectDrawList would build: an object
// whose activation, rectangle, appearance, picture and label, and those of
// its ancestors, are as they were keeps its items, so a quiet screen costs a
// walk of comparisons and one changed label costs that label. A change in
// the tree's shape (objects created, removed or moved, components added),
// in the view or in the player's text size, palette or digits redoes it all.
// The list's items point at the world's objects: use it only until the
// world changes again.
class RetainedDrawList {
 public:
  RetainedDrawList();
  ~RetainedDrawList();
  RetainedDrawList(const RetainedDrawList&) = delete;
  RetainedDrawList& operator=(const RetainedDrawList&) = delete;

  const DrawList& Collect(const engine::World& world, const CanvasView& view);
  // How many objects the last Collect worked out again (the rest it kept).
  int redone() const { return redone_; }

 private:
  friend DrawList CollectDrawList(const engine::World& world, const CanvasView& view);
  struct Node;
  struct Pass;
  void AddNodes(const engine::Object& object);
  void Walk(std::uint32_t index, const DrawnThrough& outer, bool forced, Pass& pass);
  void Hide(std::uint32_t index, Pass& pass);
  void Redo(Node& node, Pass& pass);

  std::vector<Node> nodes_;
  DrawList list_;
  // What the whole list was made for.
  std::uint64_t treeVersion_ = 0;
  std::vector<const engine::Object*> roots_;
  engine::Rect survivorsRect_;  // the survivors' parent: their rectangles hang from it
  CanvasView view_;
  float textScale_ = 0;
  bool latinDigits_ = false;
  int redone_ = 0;
};

}  // namespace vajeh::render
