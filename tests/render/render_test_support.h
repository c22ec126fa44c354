#pragma once
// Helpers for tests that draw a world with the software renderer and probe
// the pixels inside rectangles the layout computed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

#include "engine/audio.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/world.h"
#include "render/canvas_view.h"
#include "render/frame_plan.h"
#include "render/label_painter.h"
#include "render/pixel_image.h"

namespace vajeh {
inline std::ostream& operator<<(std::ostream& os, Rgba c) {
  return os << "rgb(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
namespace render {
inline std::ostream& operator<<(std::ostream& os, const PixelRect& r) {
  return os << r.w << "x" << r.h << " at (" << r.x << "," << r.y << ")";
}
}  // namespace render
}  // namespace vajeh

namespace render_probe {

// The pixel at a point given as fractions of the object's rectangle
// (0,0 bottom-left, 1,1 top-right).
inline vajeh::render::Rgba Probe(const vajeh::render::PixelImage& image,
                                 const vajeh::render::CanvasView& view,
                                 const engine::Object& object, float fx, float fy) {
  auto c = object.WorldCorners();
  engine::Vec2 p = c[0] + (c[3] - c[0]) * fx + (c[1] - c[0]) * fy;
  engine::Vec2 px = view.ToPixels(p);
  return image.At(static_cast<int>(px.x), static_cast<int>(px.y));
}

inline bool Near(vajeh::render::Rgba a, vajeh::render::Rgba b, int tolerance = 6) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

// Pixels close to `ink` within the object's (unrotated) rectangle grown by
// `grow` pixels on every side.
inline int Ink(const vajeh::render::PixelImage& image, const vajeh::render::CanvasView& view,
               const engine::Object& object, vajeh::render::Rgba ink, float grow = 0) {
  auto c = object.WorldCorners();
  engine::Vec2 a = view.ToPixels(c[1]), b = view.ToPixels(c[3]);
  int count = 0;
  for (int y = std::max(0, int(a.y - grow)); y < std::min(image.height, int(b.y + grow)); ++y)
    for (int x = std::max(0, int(a.x - grow)); x < std::min(image.width, int(b.x + grow)); ++x)
      count += Near(image.At(x, y), ink, 40);
  return count;
}

}  // namespace render_probe

// Placeholder labels that count how many were painted.
struct CountingLabelPainter : vajeh::render::PlaceholderLabelPainter {
  int paints = 0;
  vajeh::render::LabelImage Paint(const vajeh::render::LabelLook& look) override {
    ++paints;
    return PlaceholderLabelPainter::Paint(look);
  }
};

// A bare world with a log and silent audio to build screens in.
class RenderTest : public ::testing::Test {
 protected:
  RenderTest()
      : world(engine::WorldServices{&log, nullptr, nullptr, nullptr, nullptr, nullptr, &audio}) {}
  engine::Log log;
  engine::SilentAudioOutput audio;
  engine::World world;
};
