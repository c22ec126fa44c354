// Draws Persian text with the game's text engine into a PNG, to look at
// shaping, bidi order, wrapping and emoji by eye.
// Usage: render-text OUT.png TEXT [SIZE_PX] [WRAP_WIDTH_PX] [left|center|right]

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "text/font_set.h"
#include "text/text_layout.h"
#include "text/text_raster.h"

#ifndef VAJEH_SOURCE_DIR
#define VAJEH_SOURCE_DIR "."
#endif

int main(int argc, char** argv) {
  using namespace vajeh::sdl;
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s OUT.png TEXT [SIZE_PX] [WRAP_WIDTH_PX] [left|center|right]\n",
                 argv[0]);
    return 2;
  }
  TextStyle style;
  style.sizePx = argc > 3 ? std::strtof(argv[3], nullptr) : 32.0f;
  style.wrapWidthPx = argc > 4 ? std::strtof(argv[4], nullptr) : 0.0f;
  const std::string align = argc > 5 ? argv[5] : "right";
  style.align = align == "left"     ? TextStyle::Align::Left
                : align == "center" ? TextStyle::Align::Center
                                    : TextStyle::Align::Right;
  style.r = 30, style.g = 30, style.b = 60;
  try {
    const char* root = std::getenv("VAJEH_SOURCE_DIR");
    FontSet fonts(FontPaths::Default(root ? root : VAJEH_SOURCE_DIR));
    const TextLayout layout = LayoutText(fonts, argv[2], style);
    const RgbaImage image = RasterizeText(fonts, layout, style);
    if (image.Empty()) {
      std::fprintf(stderr, "nothing to draw\n");
      return 1;
    }
    // A light background with the layout box outlined, so alignment shows.
    const int pad = 8;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(
        0, image.width + 2 * pad, image.height + 2 * pad, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 250, 248, 240, 255));
    SDL_Rect box{pad + image.originX, pad + image.originY, static_cast<int>(layout.width),
                 static_cast<int>(layout.height)};
    SDL_FillRect(out, &box, SDL_MapRGBA(out->format, 225, 235, 250, 255));
    SDL_Surface* text = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(image.pixels.data()), image.width, image.height, 32, image.width * 4,
        SDL_PIXELFORMAT_RGBA32);
    SDL_SetSurfaceBlendMode(text, SDL_BLENDMODE_BLEND);
    SDL_Rect at{pad, pad, image.width, image.height};
    SDL_BlitSurface(text, nullptr, out, &at);
    const int saved = IMG_SavePNG(out, argv[1]);
    SDL_FreeSurface(text);
    SDL_FreeSurface(out);
    if (saved != 0) {
      std::fprintf(stderr, "cannot write %s: %s\n", argv[1], IMG_GetError());
      return 1;
    }
    std::printf("%s: %dx%d, %zu lines\n", argv[1], image.width, image.height, layout.lines.size());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
