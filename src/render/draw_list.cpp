#include "render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <cstring>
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

// What the appearances of an object's ancestors and its own do to it: canvas
// points from where the layout puts them to where they are drawn, and the
// colours.
struct Drawn {
  engine::Affine move;
  float opacity = 1;
  engine::Color tint{1, 1, 1, 0};
};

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

struct Walk {
  const CanvasView& view;
  bool latinDigits;
  const engine::Object* pressed;  // the pressed button's object
};

void Collect(const engine::Object& object, const Walk& walk, const Drawn& outer, DrawList& list,
             Signature& sig) {
  const CanvasView& view = walk.view;
  const ScreenLook& look = list.look;
  if (!object.activeSelf()) return;
  auto* appearance = object.GetComponent<engine::Appearance>();
  if (appearance && !appearance->enabled()) appearance = nullptr;
  Drawn drawn = appearance ? Through(outer, object, *appearance) : outer;
  if (&object == walk.pressed) drawn = Through(drawn, object, PressedLook());
  if (!(drawn.opacity > 0)) return;
  auto* picture = object.GetComponent<engine::Picture>();
  auto* label = object.GetComponent<engine::Label>();
  const std::string* text = label ? &label->text : nullptr;
  if (label && appearance && appearance->showsText) text = &appearance->shownText;
  bool drawsPicture = picture && picture->enabled() && picture->color.a > 0;
  bool drawsLabel = label && label->enabled() && label->color.a > 0 && !text->empty();
  if (drawsPicture || drawsLabel) {
    DrawItem placed;
    placed.object = &object;
    placed.opacity = drawn.opacity;
    if (Place(object, view, drawn, placed)) {
      for (auto& p : placed.corners) sig.Float(p.x), sig.Float(p.y);
      sig.Float(drawn.opacity);
      if (drawsPicture) {
        DrawItem item = placed;
        item.picture = picture;
        item.color = Through(ShownColor(picture->color, look), drawn, true);
        list.items.push_back(item);
        sig.Int(1);
        sig.Text(picture->sprite.path);
        sig.Colour(item.color);
        sig.Float(picture->cornerRadius);
      }
      if (drawsLabel) {
        DrawItem item = placed;
        item.label = label;
        item.fontSize = label->fontSize * look.textScale;
        item.color = ShownColor(label->color, look);
        item.text = label->rightToLeft && !walk.latinDigits ? WithPersianDigits(*text) : *text;
        sig.Int(2);
        sig.Text(item.text);
        list.items.push_back(std::move(item));
        sig.Colour(list.items.back().color);
        sig.Float(list.items.back().fontSize);
        sig.Int(label->bold | label->rightToLeft << 1 | label->wrap << 2 |
                static_cast<int>(label->align) << 3);
      }
    }
  }
  for (int i = 0; i < object.childCount(); ++i) Collect(object.child(i), walk, drawn, list, sig);
}

// The keyboard's focus ring, drawn over everything around the focused
// button, a little larger than it.
void AddFocusRing(const engine::World& world, const CanvasView& view, DrawList& list,
                  Signature& sig) {
  const engine::Button* button = world.focus().focused();
  if (!button) return;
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
  if (!Place(button->object(), view, {}, item)) return;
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
  for (auto& p : item.corners) sig.Float(p.x), sig.Float(p.y);
  sig.Int(3);
  list.items.push_back(item);
}

}  // namespace

DrawList CollectDrawList(const engine::World& world, const CanvasView& view) {
  DrawList list;
  Signature sig;
  sig.Int(view.outputWidth), sig.Int(view.outputHeight);
  list.look = ScreenLookOf(world);
  sig.Int(list.look.highContrast);
  const engine::PreferenceStore* prefs = world.prefsIfAny();
  const bool latinDigits = prefs && prefs->GetInt(std::string(kLatinDigits)) == 1;
  const engine::Button* pressed = world.pointer().pressed();
  const Walk walk{view, latinDigits, pressed ? &pressed->object() : nullptr};
  for (engine::Object* root : world.Roots()) Collect(*root, walk, {}, list, sig);
  AddFocusRing(world, view, list, sig);
  list.signature = sig.h;
  return list;
}

}  // namespace vajeh::render
