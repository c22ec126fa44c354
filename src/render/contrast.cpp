/*
 * Finds the colour behind a label by replaying the draw order at one point, the label's centre,
 * and measures the contrast of two colours. BackdropOf starts from the palette's background and
 * walks the world's roots depth first; built-in art covering the point is painted small, sampled,
 * tinted and blended over the colour so far, until the label is reached. The paintings stay in a
 * static map shared by all calls without a lock, so calls must not overlap.
 */
#include "render/contrast.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>

#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "render/art_painter.h"

namespace vajeh::render {
namespace {

// The art is painted at a quarter of its canvas size: enough to tell its
// face from its edge, cheap enough for every label of every screen.
constexpr float kProbeScale = 0.25f;

// Undoes the sRGB curve, so that luminance adds up light and not stored bytes: channel 128 gives
// about 0.216, not 0.5.
double Linear(uint8_t channel) {
  double c = channel / 255.0;
  return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(Rgba c) {
  return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}

uint8_t Channel(double v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 255.0))); }

Rgba Over(Rgba top, double alpha, Rgba under) {
  return {Channel(top.r * alpha + under.r * (1 - alpha)),
          Channel(top.g * alpha + under.g * (1 - alpha)),
          Channel(top.b * alpha + under.b * (1 - alpha)), 255};
}

// Climbs from the label to its root, so the label counts as holding itself.
bool HoldsOrIs(const engine::Object& object, const engine::Object& label) {
  for (const engine::Object* o = &label; o; o = o->parent())
    if (o == &object) return true;
  return false;
}

struct Walk {
  const engine::Object& label;
  const ScreenLook& look;
  engine::Vec2 point;
  Rgba colour;
  bool onFile = false;
  bool reached = false;
  // Art painted once per key, size and palette for every walk of the run.
  std::map<std::tuple<std::string, int, int, int, const ArtPalette*>, PixelImage>& painted;

  void Lay(const engine::Object& object) {
    auto* picture = object.GetComponent<engine::Picture>();
    if (!picture || !picture->enabled() || picture->color.a <= 0) return;
    auto corners = object.WorldCorners();  // bl, tl, tr, br
    float left = corners[0].x, bottom = corners[0].y, right = corners[2].x, top = corners[2].y;
    // Negated as a whole so that a NaN corner also rejects the picture.
    if (!(point.x >= left && point.x <= right && point.y >= bottom && point.y <= top)) return;
    const std::string& key = picture->sprite.path;
    if (!IsBuiltinArt(key)) {
      // The colour is left as it was: it only matters again if opaque art later covers the file
      // and clears this flag.
      onFile = true;
      return;
    }
    int w = std::max(1, static_cast<int>(std::lround((right - left) * kProbeScale)));
    int h = std::max(1, static_cast<int>(std::lround((top - bottom) * kProbeScale)));
    int radius = static_cast<int>(std::lround(picture->cornerRadius * kProbeScale));
    // The palette is keyed by address, so changing one in place would keep serving its old
    // paintings.
    auto id = std::make_tuple(key, w, h, radius, &look.palette());
    auto found = painted.find(id);
    if (found == painted.end())
      found = painted
                  .emplace(id, PaintArt(key, {w, h, kProbeScale, static_cast<float>(radius)},
                                        look.palette()))
                  .first;
    const PixelImage& art = found->second;
    if (art.Empty()) return;
    // The clamp catches the far edges: at 100 units wide w is 25, and a point on the right edge
    // gives 25, cut to 24.
    int x = std::clamp(static_cast<int>((point.x - left) * kProbeScale), 0, w - 1);
    int y = std::clamp(static_cast<int>((top - point.y) * kProbeScale), 0, h - 1);
    Rgba pixel = art.At(x, y);
    engine::Color tint = ShownColor(picture->color, look);
    Rgba tinted{Channel(static_cast<float>(pixel.r) * tint.r),
                Channel(static_cast<float>(pixel.g) * tint.g),
                Channel(static_cast<float>(pixel.b) * tint.b), 255};
    const double alpha = pixel.a / 255.0 * tint.a;
    colour = Over(tinted, alpha, colour);
    if (alpha >= 0.999) onFile = false;  // covers the picture file below
  }

  void Visit(const engine::Object& object) {
    if (reached) return;
    const bool holdsLabel = HoldsOrIs(object, label);
    if (!object.activeSelf() && !holdsLabel) return;
    Lay(object);
    if (&object == &label) {
      reached = true;  // its own picture lies under its text; its children over it
      return;
    }
    // Checking `reached` here stops the siblings at every level as the recursion unwinds, so
    // nothing drawn after the label is blended in.
    for (int i = 0; i < object.childCount() && !reached; ++i) Visit(object.child(i));
  }
};

}  // namespace

double ContrastRatio(Rgba a, Rgba b) {
  double la = Luminance(a), lb = Luminance(b);
  // The lighter colour goes on top, so the order of the arguments does not matter.
  if (la < lb) std::swap(la, lb);
  return (la + 0.05) / (lb + 0.05);
}

Rgba ShownOver(const engine::Color& color, Rgba backdrop) {
  Rgba text{Channel(color.r * 255), Channel(color.g * 255), Channel(color.b * 255), 255};
  return Over(text, std::clamp(color.a, 0.0f, 1.0f), backdrop);
}

std::optional<Rgba> BackdropOf(const engine::World& world, const engine::Object& labelObject,
                               const ScreenLook& look) {
  static std::map<std::tuple<std::string, int, int, int, const ArtPalette*>, PixelImage> painted;
  Walk walk{labelObject, look,   labelObject.WorldCenter(), look.palette().background, false,
            false,       painted};
  // A label outside these roots never sets `reached`, so the whole world would be laid over the
  // point.
  for (engine::Object* root : world.Roots()) walk.Visit(*root);
  if (walk.onFile) return std::nullopt;
  return walk.colour;
}

}  // namespace vajeh::render
