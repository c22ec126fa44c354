#include "render/pixel_image.h"

namespace vajeh::sdl {

void PixelImage::Blend(int x, int y, Rgba color, float coverage) {
  uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
  float sa = color.a / 255.0f * coverage;
  float da = p[3] / 255.0f;
  float outA = sa + da * (1 - sa);
  if (outA <= 0) return;
  auto mix = [&](uint8_t s, uint8_t d) {
    return static_cast<uint8_t>(std::lround((s * sa + d * da * (1 - sa)) / outA));
  };
  p[0] = mix(color.r, p[0]);
  p[1] = mix(color.g, p[1]);
  p[2] = mix(color.b, p[2]);
  p[3] = static_cast<uint8_t>(std::lround(outA * 255));
}

}  // namespace vajeh::sdl
