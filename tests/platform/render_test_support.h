#pragma once
// Helpers for tests that draw a world with the software renderer and probe
// the pixels inside rectangles the layout computed.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/audio.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/world.h"
#include "platform/sdl/canvas_view.h"
#include "platform/sdl/pixel_image.h"

class RenderTest : public ::testing::Test {
 protected:
  RenderTest() : world(engine::WorldServices{&log, nullptr, nullptr, nullptr, nullptr, nullptr, &audio}) {}

  // The pixel at a point given as fractions of the object's rectangle
  // (0,0 bottom-left, 1,1 top-right).
  static vajeh::sdl::Rgba Probe(const vajeh::sdl::PixelImage& image, const vajeh::sdl::CanvasView& view,
                                const engine::Object& object, float fx, float fy) {
    auto c = object.WorldCorners();
    engine::Vec2 p = c[0] + (c[3] - c[0]) * fx + (c[1] - c[0]) * fy;
    engine::Vec2 px = view.ToPixels(p);
    return image.At(static_cast<int>(px.x), static_cast<int>(px.y));
  }
  static bool Near(vajeh::sdl::Rgba a, vajeh::sdl::Rgba b, int tolerance = 6) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
  }

  engine::Log log;
  engine::SilentAudioOutput audio;
  engine::World world;
};

namespace vajeh::sdl {
inline std::ostream& operator<<(std::ostream& os, Rgba c) {
  return os << "rgb(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
}  // namespace vajeh::sdl
