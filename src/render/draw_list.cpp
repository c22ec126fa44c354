#include "render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <numbers>
#include <string>

#include "core/art.h"
#include "core/pref_keys.h"
#include "engine/appearance.h"
#include "engine/object.h"
#include "engine/preferences.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "render/shown_digits.h"

namespace vajeh::render {
namespace {

// FNV-1a over the bytes that decide what a frame looks like.
struct Signature {
  std::uint64_t h = 1469598103934665603ull;
  void Bytes(const void* data, size_t n) {
    auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
  }
  void Float(float f) { Bytes(&f, sizeof f); }
  void Int(std::int64_t i) { Bytes(&i, sizeof i); }
  void Text(const std::string& s) {
    Int(static_cast<std::int64_t>(s.size()));
    Bytes(s.data(), s.size());
  }
  void Colour(const engine::Color& c) { Float(c.r), Float(c.g), Float(c.b), Float(c.a); }
};

using Drawn = DrawnThrough;

engine::Affine Translation(engine::Vec2 by) { return {1, 0, 0, 1, by.x, by.y}; }

Drawn Through(const Drawn& outer, const engine::Object& object,
              const engine::Appearance& appearance) {
  Drawn drawn = outer;
  engine::Vec2 centre = object.WorldCenter();
  engine::Vec2 shift = appearance.offset + (appearance.origin - centre) * appearance.originWeight;
  float radians = appearance.rotation * std::numbers::pi_v<float> / 180;
  float c = std::cos(radians) * appearance.scale, s = std::sin(radians) * appearance.scale;
  engine::Affine turn{c, s, -s, c, 0, 0};
  drawn.move = outer.move * Translation(centre + shift) * turn * Translation(centre * -1);
  drawn.opacity = outer.opacity * appearance.opacity;
  if (appearance.tint.a > outer.tint.a) drawn.tint = appearance.tint;
  return drawn;
}

engine::Color Through(engine::Color colour, const Drawn& drawn, bool tinted) {
  if (tinted) {
    float k = std::clamp(drawn.tint.a, 0.0f, 1.0f);
    colour.r += (drawn.tint.r - colour.r) * k;
    colour.g += (drawn.tint.g - colour.g) * k;
    colour.b += (drawn.tint.b - colour.b) * k;
  }
  colour.a *= drawn.opacity;
  return colour;
}

bool Place(const engine::Object& object, const CanvasView& view, const Drawn& drawn,
           DrawItem& item) {
  auto c = object.WorldCorners();  // bl, tl, tr, br in canvas units
  for (auto& corner : c) corner = drawn.move.Apply(corner);
  item.corners = {view.ToPixels(c[1]), view.ToPixels(c[2]), view.ToPixels(c[3]),
                  view.ToPixels(c[0])};
  engine::Vec2 across = item.corners[1] - item.corners[0], down = item.corners[3] - item.corners[0];
  item.width = std::hypot(across.x, across.y);
  item.height = std::hypot(down.x, down.y);
  if (!(item.width > 0.01f) || !(item.height > 0.01f)) return false;
  item.angle = std::atan2(across.y, across.x) * 180 / std::numbers::pi_v<float>;
  item.mirrored = across.x * down.y - across.y * down.x < 0;
  return true;
}

// Bitwise, so a kept copy passes only for what draws exactly the same (0 and
// -0, or two NaNs, count as changed: a needless redraw, never a missed one).
template <class T>
bool Same(const T& a, const T& b) {
  // Floats only, with no padding (asserted below): bit for bit is meant.
  // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison)
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}
static_assert(sizeof(engine::Rect) == 14 * sizeof(float), "a rectangle is floats only");
static_assert(sizeof(engine::Color) == 4 * sizeof(float), "a colour is floats only");

// The parts of an appearance that move, fade and tint, as one block of floats.
struct Pose {
  engine::Vec2 offset, origin;
  float originWeight = 0, scale = 1, rotation = 0, opacity = 1;
  engine::Color tint;
};
static_assert(sizeof(Pose) == 12 * sizeof(float), "a pose is floats only");

Pose PoseOf(const engine::Appearance& a) {
  return {a.offset, a.origin, a.originWeight, a.scale, a.rotation, a.opacity, a.tint};
}

int LabelFlags(const engine::Label& label) {
  return label.bold | label.rightToLeft << 1 | label.wrap << 2 | static_cast<int>(label.align) << 3;
}

// A button under a finger that is down on it: pressed in a little and
// shaded, so the player sees which button the lift will click.
const engine::Appearance& PressedLook() {
  static const engine::Appearance look = [] {
    engine::Appearance pressed;
    pressed.scale = 0.94f;
    pressed.tint = {0, 0, 0, 0.14f};
    return pressed;
  }();
  return look;
}

// One object's signature into the list's, in order.
std::uint64_t Mix(std::uint64_t list, std::uint64_t part) {
  list = (list ^ part) * 0x9e3779b97f4a7c15ull;
  return list ^ (list >> 29);
}

// The keyboard's focus ring, drawn over everything around the focused
// button, a little larger than it. Its signature; 0 when there is none.
std::uint64_t AddFocusRing(const engine::World& world, const CanvasView& view, DrawList& list) {
  const engine::Button* button = world.focus().ringed();
  if (!button) return 0;
  static const engine::Picture ring = [] {
    engine::Picture picture;
    picture.sprite = art::Builtin(art::kFocusRing);
    picture.raycastTarget = false;
    return picture;
  }();
  constexpr float kMargin = 12;  // canvas units
  DrawItem item;
  item.object = &button->object();
  item.picture = &ring;
  if (!Place(button->object(), view, {}, item)) return 0;
  // Grown along the rectangle's own sides, so a turned button gets a turned ring.
  const float grow = kMargin * view.scale;
  engine::Vec2 across = (item.corners[1] - item.corners[0]) * (1 / item.width);
  engine::Vec2 down = (item.corners[3] - item.corners[0]) * (1 / item.height);
  item.corners[0] = item.corners[0] - across * grow - down * grow;
  item.corners[1] = item.corners[1] + across * grow - down * grow;
  item.corners[2] = item.corners[2] + across * grow + down * grow;
  item.corners[3] = item.corners[3] - across * grow + down * grow;
  item.width += 2 * grow;
  item.height += 2 * grow;
  item.color = ShownColor(ring.color, list.look);
  Signature sig;
  for (auto& p : item.corners) sig.Float(p.x), sig.Float(p.y);
  sig.Int(3);
  list.items.push_back(item);
  return sig.h;
}

}  // namespace

// One object of the tree, in tree order, with copies of what its items were
// made from.
struct RetainedDrawList::Node {
  const engine::Object* object = nullptr;
  // The first of each kind on the object; components are never taken off,
  // so they stay while the tree's version does.
  const engine::Appearance* appearance = nullptr;
  const engine::Picture* picture = nullptr;
  const engine::Label* label = nullptr;
  std::uint32_t end = 0;    // one past the last node of its subtree
  std::uint32_t items = 0;  // its items in the list, from `Pass::cursor` on
  bool known = false;       // the copies below are what its items were made from
  bool hidden = false;      // neither it nor anything under it has items in the list
  bool posed = false;       // an enabled appearance
  bool pictured = false;    // an enabled picture
  bool labelled = false;    // an enabled label
  bool showsText = false;
  bool pressed = false;  // drawn pressed in under a finger
  // What a quiet frame compares first, together.
  engine::Rect rect;
  engine::Color pictureColor;
  float cornerRadius = 0;
  std::string path;
  Pose pose;
  engine::Color labelColor;
  float fontSize = 0;
  int labelFlags = 0;
  std::string text;
  std::string shownText;

  Drawn drawn;  // what its children are drawn through
  std::uint64_t signature = 0;

  bool SameAppearance(const engine::Appearance* a) const {
    if (!a) return !posed;
    return posed && Same(pose, PoseOf(*a)) && showsText == a->showsText &&
           shownText == a->shownText;
  }
  void KeepAppearance(const engine::Appearance* a) {
    posed = a != nullptr;
    if (!a) return;
    pose = PoseOf(*a);
    showsText = a->showsText;
    shownText = a->shownText;
  }
  bool SameContent() const {
    const bool withPicture = picture && picture->enabled();
    if (withPicture != pictured) return false;
    if (withPicture && !(Same(pictureColor, picture->color) &&
                         Same(cornerRadius, picture->cornerRadius) && path == picture->sprite.path))
      return false;
    const bool withLabel = label && label->enabled();
    if (withLabel != labelled) return false;
    return !withLabel || (Same(labelColor, label->color) && Same(fontSize, label->fontSize) &&
                          labelFlags == LabelFlags(*label) && text == label->text);
  }
  void KeepContent() {
    pictured = picture && picture->enabled();
    if (pictured) {
      pictureColor = picture->color;
      cornerRadius = picture->cornerRadius;
      path = picture->sprite.path;
    }
    labelled = label && label->enabled();
    if (labelled) {
      labelColor = label->color;
      fontSize = label->fontSize;
      labelFlags = LabelFlags(*label);
      text = label->text;
    }
  }
};

struct RetainedDrawList::Pass {
  const CanvasView& view;
  const ScreenLook& look;
  bool latinDigits = false;
  const engine::Object* pressed = nullptr;  // the pressed button's object
  size_t cursor = 0;                        // where the items of the node at hand begin
  std::uint64_t signature = 0;
};

RetainedDrawList::RetainedDrawList() = default;
RetainedDrawList::~RetainedDrawList() = default;

void RetainedDrawList::AddNodes(const engine::Object& object) {
  const auto index = static_cast<std::uint32_t>(nodes_.size());
  Node& node = nodes_.emplace_back();
  node.object = &object;
  node.appearance = object.GetComponent<engine::Appearance>();
  node.picture = object.GetComponent<engine::Picture>();
  node.label = object.GetComponent<engine::Label>();
  for (int i = 0; i < object.childCount(); ++i) AddNodes(object.child(i));
  nodes_[index].end = static_cast<std::uint32_t>(nodes_.size());
}

// Inactive subtrees and what an appearance fades out draw nothing.
void RetainedDrawList::Hide(std::uint32_t index, Pass& pass) {
  if (nodes_[index].hidden) return;
  size_t items = 0;
  for (std::uint32_t i = index; i < nodes_[index].end; ++i) {
    Node& node = nodes_[i];
    items += node.items;
    node.items = 0;
    node.known = false;
    node.hidden = true;
  }
  auto at = list_.items.begin() + static_cast<std::ptrdiff_t>(pass.cursor);
  list_.items.erase(at, at + static_cast<std::ptrdiff_t>(items));
}

void RetainedDrawList::Walk(std::uint32_t index, const Drawn& outer, bool forced, Pass& pass) {
  Node& node = nodes_[index];
  const engine::Object& object = *node.object;
  if (!object.activeSelf()) return Hide(index, pass);
  const engine::Appearance* appearance =
      node.appearance && node.appearance->enabled() ? node.appearance : nullptr;
  // Its place and look, and so those of everything under it.
  const bool pressed = &object == pass.pressed;
  const bool moved = forced || !node.known || !Same(node.rect, object.rect) ||
                     !node.SameAppearance(appearance) || pressed != node.pressed;
  if (moved) {
    node.rect = object.rect;
    node.KeepAppearance(appearance);
    node.pressed = pressed;
    node.drawn = appearance ? Through(outer, object, *appearance) : outer;
    if (pressed) node.drawn = Through(node.drawn, object, PressedLook());
  }
  if (!(node.drawn.opacity > 0)) return Hide(index, pass);
  node.hidden = false;
  if (moved || !node.SameContent()) {
    node.KeepContent();
    Redo(node, pass);
    ++redone_;
  }
  node.known = true;
  pass.cursor += node.items;
  if (node.items > 0) pass.signature = Mix(pass.signature, node.signature);
  for (std::uint32_t child = index + 1; child < node.end; child = nodes_[child].end)
    Walk(child, node.drawn, moved, pass);
}

// Within an object its picture, then its label.
void RetainedDrawList::Redo(Node& node, Pass& pass) {
  const engine::Object& object = *node.object;
  const ScreenLook& look = pass.look;
  const engine::Picture* picture = node.picture;
  const engine::Label* label = node.label;
  const std::string* text = label ? &label->text : nullptr;
  if (label && node.posed && node.showsText) text = &node.appearance->shownText;
  bool drawsPicture = picture && picture->enabled() && picture->color.a > 0;
  bool drawsLabel = label && label->enabled() && label->color.a > 0 && !text->empty();
  std::array<DrawItem, 2> made;
  std::uint32_t count = 0;
  Signature sig;
  if (drawsPicture || drawsLabel) {
    DrawItem placed;
    placed.object = &object;
    placed.opacity = node.drawn.opacity;
    if (Place(object, pass.view, node.drawn, placed)) {
      for (auto& p : placed.corners) sig.Float(p.x), sig.Float(p.y);
      sig.Float(node.drawn.opacity);
      if (drawsPicture) {
        DrawItem& item = made[count++];
        item = placed;
        item.picture = picture;
        item.color = Through(ShownColor(picture->color, look), node.drawn, true);
        sig.Int(1);
        sig.Text(picture->sprite.path);
        sig.Colour(item.color);
        sig.Float(picture->cornerRadius);
      }
      if (drawsLabel) {
        DrawItem& item = made[count++];
        item = placed;
        item.label = label;
        item.fontSize = label->fontSize * look.textScale;
        item.color = ShownColor(label->color, look);
        item.text = label->rightToLeft && !pass.latinDigits ? WithPersianDigits(*text) : *text;
        sig.Int(2);
        sig.Text(item.text);
        sig.Colour(item.color);
        sig.Float(item.fontSize);
        sig.Int(LabelFlags(*label));
      }
    }
  }
  // In the list in place of what it had there.
  auto& items = list_.items;
  const auto at = items.begin() + static_cast<std::ptrdiff_t>(pass.cursor);
  const std::uint32_t common = std::min(count, node.items);
  std::move(made.begin(), made.begin() + common, at);
  if (count < node.items)
    items.erase(at + count, at + node.items);
  else if (count > node.items)
    items.insert(at + node.items, std::make_move_iterator(made.begin() + node.items),
                 std::make_move_iterator(made.begin() + count));
  node.items = count;
  node.signature = sig.h;
}

const DrawList& RetainedDrawList::Collect(const engine::World& world, const CanvasView& view) {
  redone_ = 0;
  const ScreenLook look = ScreenLookOf(world);
  const engine::PreferenceStore* prefs = world.prefsIfAny();
  const bool latinDigits = prefs && prefs->GetInt(std::string(kLatinDigits)) == 1;
  const std::vector<engine::Object*> roots = world.Roots();
  if (world.treeVersion() != treeVersion_ ||
      !std::equal(roots.begin(), roots.end(), roots_.begin(), roots_.end())) {
    nodes_.clear();
    list_.items.clear();
    for (const engine::Object* root : roots) AddNodes(*root);
    treeVersion_ = world.treeVersion();
    roots_.assign(roots.begin(), roots.end());
  }
  const bool redoAll = !(view == view_) || look.textScale != textScale_ ||
                       look.highContrast != list_.look.highContrast ||
                       look.dark != list_.look.dark || latinDigits != latinDigits_ ||
                       !Same(survivorsRect_, world.persistentRoot().rect);
  view_ = view;
  textScale_ = look.textScale;
  latinDigits_ = latinDigits;
  survivorsRect_ = world.persistentRoot().rect;
  list_.look = look;

  Signature seed;
  seed.Int(view.outputWidth), seed.Int(view.outputHeight);
  seed.Int(look.highContrast);
  seed.Int(look.dark);
  const engine::Button* pressed = world.pointer().pressed();
  Pass pass{view, look, latinDigits, pressed ? &pressed->object() : nullptr, 0, seed.h};
  for (std::uint32_t root = 0; root < nodes_.size(); root = nodes_[root].end)
    Walk(root, Drawn{}, redoAll, pass);
  // Last frame's focus ring, if there was one, is all that follows.
  list_.items.erase(list_.items.begin() + static_cast<std::ptrdiff_t>(pass.cursor),
                    list_.items.end());
  if (std::uint64_t ring = AddFocusRing(world, view, list_))
    pass.signature = Mix(pass.signature, ring);
  list_.signature = pass.signature;
  return list_;
}

DrawList CollectDrawList(const engine::World& world, const CanvasView& view) {
  RetainedDrawList fresh;
  fresh.Collect(world, view);
  return std::move(fresh.list_);
}

}  // namespace vajeh::render
