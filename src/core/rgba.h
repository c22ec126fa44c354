#pragma once
// A colour as the drawing stores it: 8 bits per channel, straight alpha.
#include <cstdint>

#include "engine/math.h"

namespace vajeh {

struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 255;
  static constexpr Rgba Hex(uint32_t rgb, uint8_t alpha = 255) {
    return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
            static_cast<uint8_t>(rgb), alpha};
  }
  bool operator==(const Rgba&) const = default;
};

// The same colour as labels and tints carry it (channels 0 to 1).
constexpr engine::Color ColorOf(Rgba c) {
  return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

}  // namespace vajeh
