#pragma once
// How the player asked to see the screens: the text size and the palette.
// The drawing reads them from the preferences every frame, so a change in
// the settings shows at once on every screen, and a screen opens with them
// from its first frame.
#include "core/palette.h"
#include "engine/math.h"

namespace engine {
class World;
}

namespace vajeh::render {

struct ScreenLook {
  float textScale = 1;  // every label's size is multiplied by it
  bool highContrast = false;
  bool dark = false;  // the dark palette, unless high contrast was asked for
  const ArtPalette& palette() const {
    if (highContrast) return palette::kHighContrastPalette;
    return dark ? palette::kDarkPalette : palette::kStandardPalette;
  }
};

// The world's settings; the defaults in a world without preferences.
ScreenLook ScreenLookOf(const engine::World& world);

// A label's colour or a picture's tint as shown: in the high-contrast and
// dark palettes each colour of the game's palette becomes its counterpart
// there, and any other colour stays as it is.
engine::Color ShownColor(const engine::Color& authored, const ScreenLook& look);

}  // namespace vajeh::render
