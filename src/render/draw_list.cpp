#include "render/draw_list.h"

#include <cmath>
#include <cstring>
#include <numbers>
#include <string>

#include "core/pref_keys.h"
#include "engine/object.h"
#include "engine/preferences.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "render/shown_digits.h"

namespace vajeh::sdl {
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

bool Place(const engine::Object& object, const CanvasView& view, DrawItem& item) {
  auto c = object.WorldCorners();  // bl, tl, tr, br in canvas units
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

void Collect(const engine::Object& object, const CanvasView& view, bool latinDigits, DrawList& list,
             Signature& sig) {
  if (!object.activeSelf()) return;
  auto* picture = object.GetComponent<engine::Picture>();
  auto* label = object.GetComponent<engine::Label>();
  bool drawsPicture = picture && picture->enabled() && picture->color.a > 0;
  bool drawsLabel = label && label->enabled() && label->color.a > 0 && !label->text.empty();
  if (drawsPicture || drawsLabel) {
    DrawItem placed;
    placed.object = &object;
    if (Place(object, view, placed)) {
      for (auto& p : placed.corners) sig.Float(p.x), sig.Float(p.y);
      if (drawsPicture) {
        DrawItem item = placed;
        item.picture = picture;
        list.items.push_back(item);
        sig.Int(1);
        sig.Text(picture->sprite.path);
        sig.Colour(picture->color);
        sig.Float(picture->cornerRadius);
      }
      if (drawsLabel) {
        DrawItem item = placed;
        item.label = label;
        item.text =
            label->rightToLeft && !latinDigits ? WithPersianDigits(label->text) : label->text;
        sig.Int(2);
        sig.Text(item.text);
        list.items.push_back(std::move(item));
        sig.Colour(label->color);
        sig.Float(label->fontSize);
        sig.Int(label->bold | label->rightToLeft << 1 | label->wrap << 2 |
                static_cast<int>(label->align) << 3);
      }
    }
  }
  for (int i = 0; i < object.childCount(); ++i)
    Collect(object.child(i), view, latinDigits, list, sig);
}

}  // namespace

DrawList CollectDrawList(const engine::World& world, const CanvasView& view) {
  DrawList list;
  Signature sig;
  sig.Int(view.outputWidth), sig.Int(view.outputHeight);
  const engine::PreferenceStore* prefs = world.prefsIfAny();
  const bool latinDigits = prefs && prefs->GetInt(std::string(kLatinDigits)) == 1;
  for (engine::Object* root : world.Roots()) Collect(*root, view, latinDigits, list, sig);
  list.signature = sig.h;
  return list;
}

}  // namespace vajeh::sdl
