/*
 * Turns an art key, a pixel size and a palette into a finished image. PaintArt picks the painter
 * for the key and hands it a Canvas, and the painters build each picture from distance shapes
 * filled back to front, so the order of fills decides what stays visible. Proportions come from
 * the image's own size, with lower limits in pixels on many strokes and rims so small art stays
 * legible. A cache asks CachedArtSize first, then uses that same rounded size for both CachedArtId
 * and PaintArt; otherwise the name would not match the pixels kept under it.
 */
#include "render/art_painter.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "core/art.h"
#include "core/palette.h"

namespace vajeh::render {
namespace {

namespace s = shape;
constexpr float kPi = std::numbers::pi_v<float>;

// What a painter needs for one picture. It holds references to the image and the palette, so it
// must not outlive either; PaintArt makes one on its stack for each call.
struct Canvas {
  PixelImage& image;
  float w, h;
  float unit;
  float edge;    // height of the lower edge that gives tiles and buttons thickness
  float radius;  // requested corner radius, 0 for the art's own
  const ArtPalette& p;
  float Radius(float own) const { return radius > 0 ? radius : own; }
};

// A tile or button: the edge colour over the whole rectangle, the face over
// all but its lower `edge` pixels.
void Raised(Canvas& c, float radius, Rgba face, Rgba edgeColor) {
  FillSdf(c.image, s::RoundRect(0, 0, c.w, c.h, radius), edgeColor);
  // Filled second so that it hides all of the edge colour but the bottom band: at a height of 100
  // with an edge of 3, the face ends at 97. Swapping the two fills would bury the face.
  FillSdf(c.image, s::RoundRect(0, 0, c.w, c.h - c.edge, radius), face);
}

// A round (or pill-shaped) button with its lower edge; returns the face's
// centre and glyph size.
struct Face {
  float cx, cy, size;
};
Face RaisedDisc(Canvas& c, Rgba face, Rgba edgeColor) {
  float faceH = c.h - c.edge;
  // The radius comes from the face, not the whole canvas, so the face has fully round ends. At
  // 100x100 with an edge of 3 the face is 97 high, the radius 48.5 and the centre (50, 48.5);
  // glyphs placed on the returned centre sit in the middle of the face, not of the canvas.
  Raised(c, std::min(c.w, faceH) / 2, face, edgeColor);
  return {c.w / 2, faceH / 2, std::min(c.w, faceH)};
}
// The disc without a lower edge, so its centre is the canvas's own centre.
Face FlatDisc(Canvas& c, Rgba face) {
  FillSdf(c.image, s::RoundRect(0, 0, c.w, c.h, std::min(c.w, c.h) / 2), face);
  return {c.w / 2, c.h / 2, std::min(c.w, c.h)};
}

// Ten corners 36 degrees apart, alternating between the outer and inner radius. The first is at
// -90 degrees, which points up because y grows downwards.
s::Polygon Star(float cx, float cy, float outer, float inner) {
  s::Polygon p;
  for (int i = 0; i < 10; ++i) {
    float r = i % 2 == 0 ? outer : inner;
    float a = -kPi / 2 + static_cast<float>(i) * kPi / 5;
    p.xs.push_back(cx + r * std::cos(a));
    p.ys.push_back(cy + r * std::sin(a));
  }
  return p;
}

void Coin(PixelImage& image, float cx, float cy, float radius, const ArtPalette& p) {
  FillSdf(image, s::Circle(cx, cy, radius), p.coinRim);
  float face = radius * 0.84f;
  FillSdf(image, s::Circle(cx, cy, face), p.coinGold);
  // The shine is a disc less the same disc moved down and right, which leaves a sliver at the
  // upper left. Its farthest point is about 0.825 of the radius from the centre, just within the
  // face at 0.84; the Intersect below holds it off the rim if these factors grow.
  auto crescent = s::Subtract(s::Circle(cx - 0.12f * radius, cy - 0.12f * radius, face * 0.78f),
                              s::Circle(cx + 0.02f * radius, cy + 0.02f * radius, face * 0.78f));
  FillSdf(image, s::Intersect(crescent, s::Circle(cx, cy, face)), p.coinShine);
  float m = radius * 0.34f;
  s::Polygon mark{{cx, cx + m, cx, cx - m}, {cy - m, cy, cy + m, cy}};
  FillSdf(image, s::Outline(mark, std::max(1.0f, radius * 0.09f)), p.coinRim);
}

// The keyhole is painted over the body, not cut out of it, so `hole` has to be the colour the
// glyph stands on for it to look like an opening.
void LockGlyph(PixelImage& image, float cx, float cy, float size, Rgba color, Rgba hole) {
  float bodyW = size * 0.62f, bodyH = size * 0.46f;
  float bodyTop = cy - bodyH * 0.25f;
  float shackleR = bodyW * 0.32f, thick = size * 0.1f;
  // The shackle is the upper half of a ring: the half-plane `y - shackleCy` is negative, that is
  // inside, above the ring's centre.
  float shackleCy = bodyTop - shackleR * 0.35f;
  auto arc = s::Intersect(s::Outline(s::Circle(cx, shackleCy, shackleR + thick / 2), thick),
                          [=](float, float y) { return y - shackleCy; });
  FillSdf(image, arc, color);
  // The legs run one pixel into the body, which is filled after them, so no gap shows where they
  // meet.
  FillSdf(image, s::Segment(cx - shackleR, shackleCy, cx - shackleR, bodyTop + 1, thick), color);
  FillSdf(image, s::Segment(cx + shackleR, shackleCy, cx + shackleR, bodyTop + 1, thick), color);
  FillSdf(image,
          s::RoundRect(cx - bodyW / 2, bodyTop, cx + bodyW / 2, bodyTop + bodyH, size * 0.07f),
          color);
  float holeY = bodyTop + bodyH * 0.42f;
  FillSdf(image, s::Circle(cx, holeY, size * 0.06f), hole);
  FillSdf(image, s::Segment(cx, holeY, cx, holeY + size * 0.12f, size * 0.05f), hole);
}

// A small rounded letter tile drawn as an outline, for the hint icons.
void TileOutline(PixelImage& image, float cx, float cy, float side, float stroke, Rgba color) {
  FillSdf(image,
          s::Outline(s::RoundRect(cx - side / 2, cy - side / 2, cx + side / 2, cy + side / 2,
                                  side * 0.22f),
                     stroke),
          color);
}

void Cross(PixelImage& image, float cx, float cy, float half, float stroke, Rgba color) {
  FillSdf(image, s::Segment(cx - half, cy - half, cx + half, cy + half, stroke), color);
  FillSdf(image, s::Segment(cx - half, cy + half, cx + half, cy - half, stroke), color);
}

void Eye(PixelImage& image, float cx, float cy, float width, float stroke, Rgba color,
         Rgba pupilHole) {
  // The almond is where two equal circles, moved up and down by `off`, overlap. For a width of
  // 100, r is 62 and off is 40, so the eye reaches 22 above and below its centre and about 47 to
  // each side. The rectangle below keeps the outline within the width.
  float r = width * 0.62f, off = r - width * 0.22f;
  auto almond = s::Intersect(s::Circle(cx, cy - off, r), s::Circle(cx, cy + off, r));
  FillSdf(image,
          s::Intersect(s::Outline(almond, stroke),
                       s::RoundRect(cx - width / 2, cy - width, cx + width / 2, cy + width, 0)),
          color);
  FillSdf(image, s::Circle(cx, cy, width * 0.17f), color);
  // Painted in the colour behind the eye, as the keyhole is, so the caller passes the button's
  // face colour.
  FillSdf(image, s::Circle(cx, cy, width * 0.06f), pupilHole);
}

// `free` chooses the colours and `key` the glyph, independently, so the caller must pass a pair
// that agrees. A key that is neither a remove nor a reveal hint gets the row of three tiles.
void HintIcon(Canvas& c, std::string_view key, bool free) {
  const ArtPalette& p = c.p;
  Rgba face = free ? p.accent : p.hint;
  Face f = RaisedDisc(c, face, free ? p.accentDark : p.hintDark);
  float stroke = std::max(1.5f, f.size * 0.06f);
  if (key == art::kHintRemove || key == art::kHintRemoveFree) {
    TileOutline(c.image, f.cx, f.cy, f.size * 0.46f, stroke, p.onAccent);
    Cross(c.image, f.cx, f.cy, f.size * 0.14f, stroke, p.onAccent);
  } else if (key == art::kHintReveal || key == art::kHintRevealFree) {
    TileOutline(c.image, f.cx, f.cy, f.size * 0.54f, stroke, p.onAccent);
    Eye(c.image, f.cx, f.cy, f.size * 0.44f, stroke * 0.8f, p.onAccent, face);
  } else {
    // For a face of 100 the tiles are 22 wide with gaps of 5, centred at -27, 0 and 27 from the
    // middle: 76 across in all.
    float side = f.size * 0.22f, gap = f.size * 0.05f;
    for (int i = -1; i <= 1; ++i) {
      float x = f.cx + static_cast<float>(i) * (side + gap);
      FillSdf(
          c.image,
          s::RoundRect(x - side / 2, f.cy - side / 2, x + side / 2, f.cy + side / 2, side * 0.22f),
          p.onAccent);
    }
  }
}

// `half` is half the height; the tip and tail lie half of that to either side of cx, so the
// chevron is twice as tall as it is wide, before the stroke.
void Chevron(PixelImage& image, float cx, float cy, float half, float stroke, bool pointsLeft,
             Rgba color) {
  float tip = pointsLeft ? cx - half * 0.5f : cx + half * 0.5f;
  float tail = pointsLeft ? cx + half * 0.5f : cx - half * 0.5f;
  FillSdf(image, s::Segment(tail, cy - half, tip, cy, stroke), color);
  FillSdf(image, s::Segment(tip, cy, tail, cy + half, stroke), color);
}

void Speaker(PixelImage& image, float cx, float cy, float size, Rgba color) {
  // The body spans from 0.3 of the size left of cx to 0.02 right of it, which leaves the right
  // side free for the waves or the cross.
  float x0 = cx - size * 0.3f;
  s::Polygon body{
      {x0, x0 + size * 0.14f, x0 + size * 0.32f, x0 + size * 0.32f, x0 + size * 0.14f, x0},
      {cy - size * 0.12f, cy - size * 0.12f, cy - size * 0.28f, cy + size * 0.28f,
       cy + size * 0.12f, cy + size * 0.12f}};
  FillSdf(image, body, color);
}

void Gear(PixelImage& image, float cx, float cy, float size, Rgba color) {
  s::Polygon gear;
  int teeth = 8;
  float outer = size * 0.36f, inner = size * 0.27f;
  // Teeth are 45 degrees apart. Each adds four corners in rising angle, up from the inner radius,
  // across the top and down again; it ends about 21.4 degrees past its middle and the next starts
  // at about 23.6, so the outline never crosses itself.
  for (int i = 0; i < teeth; ++i) {
    float a = static_cast<float>(i * 2) * kPi / static_cast<float>(teeth);
    float half = kPi / static_cast<float>(teeth);
    std::array<std::pair<float, float>, 4> pts{{{a - half * 0.95f, inner},
                                                {a - half * 0.45f, outer},
                                                {a + half * 0.45f, outer},
                                                {a + half * 0.95f, inner}}};
    for (auto [angle, r] : pts) {
      gear.xs.push_back(cx + r * std::cos(angle));
      gear.ys.push_back(cy + r * std::sin(angle));
    }
  }
  // The hub is really cut out here, so the button's face shows through and no hole colour is
  // needed.
  FillSdf(image, s::Subtract(gear, s::Circle(cx, cy, size * 0.12f)), color);
}

// The screens' backdrop: one colour a row, mixed in integers, from the
// background at the top to the deep background at the bottom.
void Background(Canvas& c) {
  const int width = c.image.width, height = c.image.height;
  // At least 1, since an image one row high would otherwise divide by zero.
  int span = std::max(1, height - 1);
  auto mix = [span](int a, int b, int y) {
    // Adding half the divisor with the sign of the change rounds to nearest, as integer division
    // cuts towards zero. From 245 to 234 with a span of 10, row 5 gives (-110 - 10) / 20 = -6, so
    // 239; row 0 gives exactly 245 and row 10 exactly 234.
    return static_cast<uint8_t>(a + ((b - a) * 2 * y + (b > a ? span : -span)) / (2 * span));
  };
  for (int y = 0; y < height; ++y) {
    Rgba row{mix(c.p.background.r, c.p.backgroundDeep.r, y),
             mix(c.p.background.g, c.p.backgroundDeep.g, y),
             mix(c.p.background.b, c.p.backgroundDeep.b, y), 255};
    c.image.FillRow(y, 0, width, row);
  }
}

// An answer slot: a sunken cell inside a raised rim.
void AnswerSlot(Canvas& c) {
  float r = c.Radius(std::min(c.w, c.h) * 0.22f);
  Raised(c, r, c.p.answerSlotBorder, c.p.letterTileEdge);
  float b = std::max(1.0f, std::round(2 * c.unit));
  // Taking the rim's width off the radius as well keeps the rim even round the corners; the clamp
  // covers a rim wider than the radius.
  FillSdf(c.image, s::RoundRect(b, b, c.w - b, c.h - c.edge - b, std::max(0.0f, r - b)),
          c.p.answerSlot);
}

// Back: an arrow pointing right, the way back in a right-to-left screen.
void BackArrow(Canvas& c) {
  const ArtPalette& p = c.p;
  Face f = RaisedDisc(c, p.accent, p.accentDark);
  float stroke = std::max(2.0f, f.size * 0.09f), half = f.size * 0.2f;
  FillSdf(c.image, s::Segment(f.cx - half, f.cy, f.cx + half, f.cy, stroke), p.onAccent);
  // The head is set forward so that its tip nearly meets the shaft's end: with `half` at 20 the
  // shaft ends 20 right of the centre and the tip lies at 18.5.
  Chevron(c.image, f.cx + half * 0.5f, f.cy, half * 0.85f, stroke, false, p.onAccent);
}

// A switch: a pill with its knob at the end it is set to.
void Toggle(Canvas& c, bool on) {
  const ArtPalette& p = c.p;
  FillSdf(c.image, s::RoundRect(0, 0, c.w, c.h, c.h / 2), on ? p.accent : p.disabled);
  // The knob's centre is half the height from its end, so the amount taken off here is the margin
  // all round it: 4 pixels for a height of 40.
  float knobR = c.h / 2 - std::max(2.0f, c.h * 0.1f);
  float knobX = on ? c.w - c.h / 2 : c.h / 2;
  FillSdf(c.image, s::Circle(knobX, c.h / 2, knobR), p.onAccent);
}

// A dark band with a light one inside: seen on the cream screens, the white
// tiles and the dark buttons alike.
void FocusRing(Canvas& c) {
  float outer = std::max(2.0f, std::round(6 * c.unit));
  float inner = std::max(1.0f, std::round(3 * c.unit));
  float r = c.Radius(24 * c.unit);
  // The light band starts where the dark one's width ends, so the two touch: at unit 1, 6 dark
  // pixels and then 3 light. Nothing fills the middle.
  FillSdf(c.image, s::Outline(s::RoundRect(0, 0, c.w, c.h, r), outer), c.p.text);
  FillSdf(
      c.image,
      s::Outline(s::RoundRect(outer, outer, c.w - outer, c.h - outer, std::max(0.0f, r - outer)),
                 inner),
      c.p.letterTile);
}

// The sound switch's two icons.
void SoundIcon(Canvas& c, bool on) {
  const ArtPalette& p = c.p;
  // Both icons are coloured: the settings screen greys the one that does not
  // match the sound's state, so a grey muted icon would never look chosen.
  Face f = RaisedDisc(c, on ? p.accent : p.danger, on ? p.accentDark : p.dangerDark);
  Speaker(c.image, f.cx - f.size * 0.06f, f.cy, f.size, p.onAccent);
  float stroke = std::max(1.5f, f.size * 0.06f);
  if (on) {
    // Must match the centre given to Speaker above, so that the waves spread from the speaker.
    // Each wave is a ring cut to a wedge opening right: a point counts only when it is farther
    // right of x0 than it is above or below the centre.
    float x0 = f.cx - f.size * 0.06f;
    for (float r : {0.2f, 0.32f}) {
      auto wave = s::Intersect(
          s::Outline(s::Circle(x0, f.cy, f.size * r + stroke / 2), stroke), [=](float x, float y) {
            return std::max(x0 + f.size * 0.08f - x, std::fabs(y - f.cy) - (x - x0));
          });
      FillSdf(c.image, wave, p.onAccent);
    }
  } else {
    Cross(c.image, f.cx + f.size * 0.2f, f.cy, f.size * 0.08f, stroke, p.onAccent);
  }
}

// The speaker while it reads: the sound-on icon turned over (a light disc,
// the speaker and three waves in the accent colour), so it reads as lit.
void SpeakingIcon(Canvas& c) {
  const ArtPalette& p = c.p;
  Face f = RaisedDisc(c, p.onAccent, p.accent);
  Speaker(c.image, f.cx - f.size * 0.1f, f.cy, f.size, p.accentDark);
  float stroke = std::max(1.5f, f.size * 0.06f);
  // The speaker sits further left than in SoundIcon to make room for the third wave, whose middle
  // then reaches about 0.34 of the size right of the centre, inside the disc's 0.5.
  float x0 = f.cx - f.size * 0.1f;
  for (float r : {0.2f, 0.32f, 0.44f}) {
    auto wave = s::Intersect(
        s::Outline(s::Circle(x0, f.cy, f.size * r + stroke / 2), stroke), [=](float x, float y) {
          return std::max(x0 + f.size * 0.08f - x, std::fabs(y - f.cy) - (x - x0));
        });
    FillSdf(c.image, wave, p.accentDark);
  }
}

// The free-coin button: a coin with a plus badge, or a lock badge while the
// day's free coins are used up.
void FreeCoin(Canvas& c, bool locked) {
  const ArtPalette& p = c.p;
  Face f = RaisedDisc(c, locked ? p.disabled : p.accent, locked ? p.lock : p.accentDark);
  Coin(c.image, f.cx, f.cy, f.size * 0.3f, p);
  // The badge overlaps the coin's upper right and pokes past the round face into the canvas's
  // corner: it reaches 0.27 + 0.17 = 0.44 of the size sideways, short of the side at 0.5.
  float bx = f.cx + f.size * 0.27f, by = f.cy - f.size * 0.27f, br = f.size * 0.17f;
  if (locked) {
    FillSdf(c.image, s::Circle(bx, by, br), p.panel);
    LockGlyph(c.image, bx, by + br * 0.1f, br * 1.7f, p.lock, p.panel);
  } else {
    FillSdf(c.image, s::Circle(bx, by, br), p.onAccent);
    float stroke = std::max(1.5f, br * 0.32f);
    FillSdf(c.image, s::Segment(bx - br * 0.5f, by, bx + br * 0.5f, by, stroke), p.accent);
    FillSdf(c.image, s::Segment(bx, by - br * 0.5f, bx, by + br * 0.5f, stroke), p.accent);
  }
}

void Spinner(Canvas& c) {
  const ArtPalette& p = c.p;
  float side = std::min(c.w, c.h);
  float ring = side * 0.38f, dot = side * 0.09f;
  for (int i = 0; i < 8; ++i) {
    float a = -kPi / 2 + static_cast<float>(i) * kPi / 4;
    Rgba color = p.accent;
    // Opacity climbs clockwise from the top dot: 60, 87, 115 and so on to 255, which makes the
    // ring look like a trail. The multiplication comes before the division so the last dot is
    // fully opaque.
    color.a = static_cast<uint8_t>(60 + 195 * i / 7);
    FillSdf(c.image, s::Circle(c.w / 2 + ring * std::cos(a), c.h / 2 + ring * std::sin(a), dot),
            color);
  }
}

}  // namespace

// PaintArt refuses what this refuses, so a new key needs an entry in art::kAllKeys as well as a
// branch there.
bool IsBuiltinArt(std::string_view key) {
  if (key.empty()) return true;
  for (const char* k : art::kAllKeys)
    if (key == k) return true;
  return false;
}

// Asks ArtFlatColour, so the list of one-colour keys lives in one place. The default palette
// serves, as only the presence of a colour matters.
bool ArtStretches(std::string_view key) { return ArtFlatColour(key).has_value(); }

std::optional<Rgba> ArtFlatColour(std::string_view key, const ArtPalette& p) {
  if (key == art::kOverlay) return p.overlay;
  if (key == art::kFade) return p.background;
  // White in every palette, so the picture's tint alone decides the colour shown.
  if (key == art::kFill) return Rgba{255, 255, 255, 255};
  return std::nullopt;
}

ArtSize CachedArtSize(std::string_view key, ArtSize size) {
  // One size for every request, so each flat key needs a single small painting per palette.
  if (ArtStretches(key)) return {4, 4, 1, 0};
  // Each side is limited on its own, so 3000x1000 becomes 2048x1000 and the painting's proportions
  // can differ from the picture's.
  auto fit = [](int v) { return std::clamp(v, 1, 2048); };
  size.width = fit(size.width);
  size.height = fit(size.height);
  // Steps of 1/64 let nearly equal scales share a painting: 0.7 becomes 45/64, or 0.703125.
  size.unit = std::round(size.unit * 64) / 64;
  size.cornerRadius = std::round(size.cornerRadius);
  return size;
}

std::string CachedArtId(std::string_view key, const ArtSize& size, const ArtPalette& palette) {
  // std::to_string writes six decimals, just enough to write any multiple of 1/64 exactly, so
  // units rounded by CachedArtSize never share a name by accident. The plain shape at 100x50 gives
  // "|100x50|1.000000|0.000000".
  std::string id = std::string(key) + '|' + std::to_string(size.width) + 'x' +
                   std::to_string(size.height) + '|' + std::to_string(size.unit) + '|' +
                   std::to_string(size.cornerRadius);
  // Each palette paints its own art: a cache shared by two palettes would show
  // one palette's cards under the other's text after a switch.
  if (&palette == &palette::kHighContrastPalette)
    id += "|contrast";
  else if (&palette == &palette::kDarkPalette)
    id += "|dark";
  else if (&palette != &palette::kStandardPalette)
    id += "|other";
  // The palettes above are told apart by address, not by their colours, so even an exact copy of
  // the standard palette is named as another one. The standard palette adds nothing to the name.
  return id;
}

PixelImage PaintArt(std::string_view key, const ArtSize& size, const ArtPalette& p) {
  if (!IsBuiltinArt(key) || size.width <= 0 || size.height <= 0) return {};
  PixelImage image(size.width, size.height);
  float unit = size.unit > 0 ? size.unit : 1;
  Canvas c{image, static_cast<float>(size.width),       static_cast<float>(size.height),
           unit,  std::max(1.0f, std::round(3 * unit)), size.cornerRadius,
           p};
  float side = std::min(c.w, c.h);
  float uiRadius = c.Radius(18 * unit);
  auto fillAll = [&](Rgba color) { FillSdf(image, s::RoundRect(0, 0, c.w, c.h, 0), color); };

  if (key.empty()) {
    // Uses the requested radius as it is, not through Canvas::Radius, so here 0 means square
    // corners, with no rounding of its own.
    FillSdf(image, s::RoundRect(0, 0, c.w, c.h, size.cornerRadius), p.letterTile);
  } else if (key == art::kPanel) {
    FillSdf(image, s::RoundRect(0, 0, c.w, c.h, uiRadius), p.panelBorder);
    float b = std::max(1.0f, std::round(3 * unit));
    FillSdf(image, s::RoundRect(b, b, c.w - b, c.h - b, std::max(0.0f, uiRadius - b)), p.panel);
  } else if (auto flat = ArtFlatColour(key, p)) {
    fillAll(*flat);
  } else if (key == art::kBackground) {
    Background(c);
  } else if (key == art::kFocusRing) {
    FocusRing(c);
  } else if (key == art::kLetterTile) {
    Raised(c, c.Radius(side * 0.22f), p.letterTile, p.letterTileEdge);
  } else if (key == art::kPlacedLetter) {
    Raised(c, c.Radius(side * 0.22f), p.placedLetter, p.letterTileEdge);
  } else if (key == art::kAnswerSlot) {
    AnswerSlot(c);
  } else if (key == art::kButton) {
    Raised(c, uiRadius, p.accent, p.accentDark);
  } else if (key == art::kHintButton) {
    RaisedDisc(c, p.hint, p.hintDark);
  } else if (key == art::kLevelTile) {
    Raised(c, uiRadius, p.accentLight, p.accent);
  } else if (key == art::kLock) {
    Raised(c, uiRadius, p.lockedTile, p.disabled);
    // Centred on the face, above the lower edge, and given the tile's colour for its keyhole.
    LockGlyph(image, c.w / 2, (c.h - c.edge) / 2, std::min(c.w, c.h - c.edge) * 0.6f, p.lock,
              p.lockedTile);
  } else if (key == art::kCoin) {
    Coin(image, c.w / 2, c.h / 2, side / 2, p);
  } else if (key == art::kStarEmpty) {
    // The centre is set below the middle because a five-pointed star reaches less far down than
    // up: at 100x100 its top is at 3 and its lower points at about 93.5.
    FillSdf(image, Star(c.w / 2, c.h * 0.53f, side * 0.5f, side * 0.22f), p.starEmpty);
  } else if (key == art::kStarFilled) {
    auto star = Star(c.w / 2, c.h * 0.53f, side * 0.5f, side * 0.22f);
    FillSdf(image, star, p.starEdge);
    // A negative Grow shrinks the star, leaving a band of the edge colour at least 1.5 pixels wide
    // around it.
    FillSdf(image, s::Grow(star, -std::max(1.5f, side * 0.05f)), p.star);
  } else if (key == art::kHintRemove || key == art::kHintReveal || key == art::kHintAll) {
    HintIcon(c, key, false);
  } else if (key == art::kHintRemoveFree || key == art::kHintRevealFree ||
             key == art::kHintAllFree) {
    HintIcon(c, key, true);
  } else if (key == art::kDot) {
    FillSdf(image, s::Circle(c.w / 2, c.h / 2, side / 2), p.letterTile);
  } else if (key == art::kArrowNext || key == art::kArrowPrev) {
    Face f = RaisedDisc(c, p.accent, p.accentDark);
    // Persian reads right to left: "next" points left.
    Chevron(image, f.cx, f.cy, f.size * 0.2f, std::max(2.0f, f.size * 0.09f),
            key == art::kArrowNext, p.onAccent);
  } else if (key == art::kBack) {
    BackArrow(c);
  } else if (key == art::kClose) {
    Face f = FlatDisc(c, p.danger);
    Cross(image, f.cx, f.cy, f.size * 0.17f, std::max(2.0f, f.size * 0.09f), p.onAccent);
  } else if (key == art::kSoundOn || key == art::kSoundOff) {
    SoundIcon(c, key == art::kSoundOn);
  } else if (key == art::kSoundSpeaking) {
    SpeakingIcon(c);
  } else if (key == art::kToggleOn || key == art::kToggleOff) {
    Toggle(c, key == art::kToggleOn);
  } else if (key == art::kFreeCoin || key == art::kFreeCoinLock) {
    FreeCoin(c, key == art::kFreeCoinLock);
  } else if (key == art::kSettings) {
    Face f = RaisedDisc(c, p.accent, p.accentDark);
    Gear(image, f.cx, f.cy, f.size, p.onAccent);
  } else if (key == art::kSpinner) {
    Spinner(c);
  }
  return image;
}

}  // namespace vajeh::render
