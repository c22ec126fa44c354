#pragma once
// A translucent colour laid over pixels the way the desktop's software
// renderer fills a blended rectangle, so the shared drawing matches it.
#include <cstdint>

#include "core/rgba.h"

namespace vajeh::render {

// Lays `colour` over `count` R, G, B, A pixels from `pixels` on: each channel
// becomes kept * value / 255 + colour * alpha / 255, kept being 255 - alpha,
// both divisions cut.
void FillBlendedRow(uint8_t* pixels, int count, Rgba colour);

}  // namespace vajeh::render
