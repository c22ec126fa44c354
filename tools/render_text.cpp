// Draws Persian text with the game's text engine into a PNG, to look at
// shaping, bidi order, wrapping and emoji by eye.
// Usage: render-text OUT.png TEXT [SIZE_PX] [WRAP_WIDTH_PX] [left|center|right]

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "render/pixel_image.h"
#include "render/png_file.h"
#include "text/font_set.h"
#include "text/text_layout.h"
#include "text/text_raster.h"

#ifndef VAJEH_SOURCE_DIR
#define VAJEH_SOURCE_DIR "."
#endif

// Returns 2 on too few arguments, 1 when nothing is drawn, the write fails or a standard exception
// is caught, and 0 once the PNG is written.
int main(int argc, char** argv) {
  using namespace vajeh::render;
  using namespace vajeh::text;
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s OUT.png TEXT [SIZE_PX] [WRAP_WIDTH_PX] [left|center|right]\n",
                 argv[0]);
    return 2;
  }
  TextStyle style;
  style.sizePx = argc > 3 ? std::strtof(argv[3], nullptr) : 32.0f;
  style.wrapWidthPx = argc > 4 ? std::strtof(argv[4], nullptr) : 0.0f;
  const std::string align = argc > 5 ? argv[5] : "right";
  // Any word other than left or center, even a misspelt one, gives right, which is also the
  // default.
  style.align = align == "left"     ? TextStyle::Align::Left
                : align == "center" ? TextStyle::Align::Center
                                    : TextStyle::Align::Right;
  style.r = 30, style.g = 30, style.b = 60;
  try {
    const char* root = std::getenv("VAJEH_SOURCE_DIR");
    // The environment variable, when set, wins over the path compiled in.
    FontSet fonts(FontPaths::Default(root ? root : VAJEH_SOURCE_DIR));
    const TextLayout layout = LayoutText(fonts, argv[2], style);
    const RgbaImage image = RasterizeText(fonts, layout, style);
    if (image.Empty()) {
      std::fprintf(stderr, "nothing to draw\n");
      return 1;
    }
    // A light background with the layout box outlined, so alignment shows.
    const int pad = 8;
    PixelImage out(image.width + 2 * pad, image.height + 2 * pad);
    // Clips the rectangle to the picture, so a box may start or end outside it: x0 = -3 with w =
    // 10 paints columns 0 to 6.
    auto fill = [&](int x0, int y0, int w, int h, Rgba c) {
      for (int y = std::max(0, y0); y < std::min(out.height, y0 + h); ++y)
        for (int x = std::max(0, x0); x < std::min(out.width, x0 + w); ++x) {
          uint8_t* p = &out.pixels[(static_cast<size_t>(y) * out.width + x) * 4];
          p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    };
    fill(0, 0, out.width, out.height, {250, 248, 240, 255});
    // The origin is relative to the text image, so adding pad moves the box by the same amount as
    // the text drawn below.
    fill(pad + image.originX, pad + image.originY, static_cast<int>(layout.width),
         static_cast<int>(layout.height), {225, 235, 250, 255});
    // The text, straight alpha, over the opaque background.
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x) {
        const uint8_t* s = &image.pixels[(static_cast<size_t>(y) * image.width + x) * 4];
        uint8_t* d = &out.pixels[(static_cast<size_t>(y + pad) * out.width + x + pad) * 4];
        // Source-over blend in integers: text 30 at alpha 128 over 225 gives (3840 + 28575) / 255
        // = 127. Only the three colours change; the alpha stays at the 255 the fills set.
        for (int c = 0; c < 3; ++c)
          d[c] = static_cast<uint8_t>((s[c] * s[3] + d[c] * (255 - s[3])) / 255);
      }
    std::string error;
    if (!WritePng(out, argv[1], error)) {
      std::fprintf(stderr, "cannot write %s: %s\n", argv[1], error.c_str());
      return 1;
    }
    // The size printed is the text image's, without the margin; the PNG is 16 pixels larger each
    // way.
    std::printf("%s: %dx%d, %zu lines\n", argv[1], image.width, image.height, layout.lines.size());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
