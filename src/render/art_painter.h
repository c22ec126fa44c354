#pragma once
// Paints the game's built-in art (the keys of core/art.h) into pixel images,
// in the palette, at the pixel size it will be shown at. A picture's tint
// multiplies these colours, so the art is authored with a white tint.
#include <optional>
#include <string>
#include <string_view>

#include "core/palette.h"
#include "render/pixel_image.h"

namespace vajeh::render {

// True for the keys of core/art.h (and the plain shape, an empty key).
bool IsBuiltinArt(std::string_view key);

// Art of one colour: painted small and stretched, so full-screen curtains
// cost a few pixels, not a screen's worth.
bool ArtStretches(std::string_view key);
// The one colour of such art (ArtStretches), which a renderer may fill in
// directly instead of stretching a texture; nullopt for any other key.
std::optional<Rgba> ArtFlatColour(std::string_view key,
                                  const ArtPalette& palette = palette::kStandardPalette);

struct ArtSize {
  int width = 0, height = 0;  // pixels
  float unit = 1;             // pixels per canvas unit: outlines and edges scale with it
  float cornerRadius = 0;     // pixels; 0 takes the art's own rounding
};

// The size art for `key` is painted and kept at when asked for `size`:
// sizes are rounded so a moving or slightly resized picture reuses its
// image, and above 2048 pixels a side the art is stretched rather than
// painted. `CachedArtId` names that painting, in its palette, for the
// caches of both drawings.
ArtSize CachedArtSize(std::string_view key, ArtSize size);
std::string CachedArtId(std::string_view key, const ArtSize& cachedSize,
                        const ArtPalette& palette = palette::kStandardPalette);

// The art for `key` at `size` in `palette`; the empty key is a white
// rectangle rounded by size.cornerRadius. An unknown key gives an empty image.
PixelImage PaintArt(std::string_view key, const ArtSize& size,
                    const ArtPalette& palette = palette::kStandardPalette);

}  // namespace vajeh::render
