#pragma once
// Inside the text engine only: one loaded font as FreeType (for rasterising)
// and HarfBuzz (for shaping) see it. Not for the renderer to include.

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <cstdint>
#include <filesystem>

namespace vajeh::text {

struct FontFace {
  std::filesystem::path path;
  FT_Face ftFace = nullptr;
  // Shapes with HarfBuzz's own OpenType functions at a scale of 64 units per
  // pixel (set per layout), so advances come out in 26.6 pixels unhinted.
  hb_font_t* hbFont = nullptr;
  int unitsPerEm = 0;
  // Colour bitmap font (CBDT): only fixed strikes, drawn with FT_LOAD_COLOR
  // and scaled to the wanted size.
  bool color = false;
  int strikeIndex = -1;
  float strikePpem = 0;

  bool HasChar(uint32_t codepoint) const;
};

}  // namespace vajeh::text
