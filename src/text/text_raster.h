#pragma once
// Draws a TextLayout into a pixel buffer the renderer can upload as a texture.

#include <cstdint>
#include <vector>

#include "text/text_layout.h"

namespace vajeh::text {

class FontSet;

// Straight (not premultiplied) alpha, bytes R,G,B,A per pixel, rows top to
// bottom without padding, straight alpha, blended over what lies below.
// Ink may reach outside the layout box (tall marks, descenders, overhangs), so
// the image is grown to hold it; (originX, originY) is where the layout's
// top-left corner lies in the image. Draw the image at labelTopLeft - origin.
struct RgbaImage {
  int width = 0, height = 0;
  int originX = 0, originY = 0;
  std::vector<uint8_t> pixels;

  bool Empty() const { return width == 0 || height == 0; }
};

// Plain glyphs are coverage tinted with the style colour; colour emoji, from
// the font or a picture, keep their own colours (only the style's alpha applies). Empty text gives
// an empty image. FreeType faces are sized per call: use from one thread.
RgbaImage RasterizeText(const FontSet& fonts, const TextLayout& layout, const TextStyle& style);

}  // namespace vajeh::text
